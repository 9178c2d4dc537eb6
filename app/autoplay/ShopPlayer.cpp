/*
 * Runs a state machine, one step per call of Act, over the weapon screen and then the character
 * screen. ScreenOf gathers the current screen's widgets afresh on each call, so the same steps
 * serve both. The path is Open, Buy, Pick, Upgrade, Close, and a tap's effect is looked for on a
 * later call, which is why fighter_, bought_ and upgrades_ outlive a frame. Reset must be called
 * before another visit can shop.
 */
#include "app/autoplay/ShopPlayer.h"

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/ScreenReading.h"
#include "menus/CharacterSelection.h"
#include "menus/ItemCell.h"
#include "menus/MenuController.h"
#include "menus/MenuScene.h"
#include "menus/WeaponSelection.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

// Null for a missing button as well as for one without an ItemCell, so callers need just one test.
ItemCell* CellOf(const Button* b) {
    return b ? b->GetComponent<ItemCell>() : nullptr;
}

std::string Name(const Button* b) {
    return b ? b->gameObject().name() : std::string("?");
}

}  // namespace

void ShopPlayer::Reset() {
    screen_ = 0;
    step_ = Step::Open;
    fighter_ = nullptr;
    bought_ = nullptr;
    upgrades_ = 0;
}

// The selection stays null without a menu controller; Act tests for that before any step uses it.
ShopPlayer::Screen ShopPlayer::ScreenOf(const MenuSceneParts& m) const {
    Screen s;
    if (screen_ == 0) {
        s.selection = m.controller ? m.controller->weaponSelection.get() : nullptr;
        s.open = m.weapons;
        s.back = m.weaponsBack;
        s.buy = m.buyWeapon;
        s.upgrade = m.upgradeWeapon;
        s.cells = m.weaponCells;
        s.stored = Preferences::Instance().GetWeapon();
    } else {
        s.selection = m.controller ? m.controller->characterSelection.get() : nullptr;
        s.open = m.characters;
        s.back = m.charactersBack;
        s.buy = m.buyCharacter;
        s.upgrade = m.upgradeCharacter;
        s.cells = m.characterCells;
        s.stored = Preferences::Instance().GetCharacter();
    }
    return s;
}

// A card is matched by the name of its game object, so stored item names and card names must
// agree.
Button* ShopPlayer::CellNamed(const Screen& screen, const std::string& name) const {
    for (Button* b : screen.cells)
        if (b && b->gameObject().name() == name) return b;
    return nullptr;
}

// True only once the screen itself reports the card as selected. False means a tap was tried and
// the caller has to come back on the next frame. The selection must not be null.
bool ShopPlayer::Select(AutoplaySession& s, const Screen& screen, Button* cell) {
    const ItemCell* selected = screen.selection->selectedCell.get();
    if (selected && selected == CellOf(cell)) return true;
    s.Tap(cell);
    return false;
}

bool ShopPlayer::Act(AutoplaySession& s, const MenuSceneParts& m) {
    if (screen_ >= 2) return false;
    const Screen screen = ScreenOf(m);
    // Without a selection screen the whole visit's shopping ends, whichever screen it was.
    if (!screen.selection) {
        screen_ = 2;
        return false;
    }
    const bool open = screen.selection->gameObject().activeSelf();
    switch (step_) {
        case Step::Open:
            // Open taps until the screen is really up, and only then looks up the stored item's
            // card.
            if (open) {
                fighter_ = CellNamed(screen, screen.stored);
                step_ = Step::Buy;
            } else {
                s.Tap(screen.open);
            }
            return true;
        case Step::Buy:
            StepBuy(s, screen);
            return true;
        case Step::Pick:
            // With no fighter there is no card to select, so the step passes at once.
            if (!fighter_ || Select(s, screen, fighter_.get())) step_ = Step::Upgrade;
            return true;
        case Step::Upgrade:
            StepUpgrade(s, screen);
            return true;
        case Step::Close:
            // The move to the next screen waits until this one is seen hidden. The cards and the
            // upgrade count are cleared so that the next screen starts with its own.
            if (!open) {
                ++screen_;
                step_ = Step::Open;
                fighter_ = bought_ = nullptr;
                upgrades_ = 0;
            } else {
                s.Tap(screen.back);
            }
            return true;
        case Step::Done:
            break;
    }
    return false;
}

void ShopPlayer::StepBuy(AutoplaySession& s, const Screen& screen) {
    // An unreadable balance counts as 0, so no card with a price above 0 is chosen.
    const long long coins = ScreenReading::Number(screen.selection->coins.get()).value_or(0);
    if (Button* done = bought_.get()) {
        // Bought last frame: the card is owned now; fight with it if it is no worse.
        const ItemCell* cell = CellOf(done);
        const ItemCell* current = CellOf(fighter_.get());
        if (!cell || !cell->Record().isOpened) {
            s.Fail("the buy button took the coins but " + Name(done) + " is not owned");
            return;
        }
        if (!current || cell->Record().quality >= current->Record().quality) fighter_ = done;
        step_ = Step::Pick;
        return;
    }
    Button* target = nullptr;
    // Takes the first match, not the cheapest: with 500 coins and unowned cards at 400 and then
    // 100, it picks the one at 400.
    for (Button* b : screen.cells) {
        const ItemCell* cell = CellOf(b);
        if (!cell || !cell->IsUnlocked()) continue;
        const ItemRecord r = cell->Record();
        if (!r.isOpened && r.source == ItemSource::Rank && r.price <= coins) {
            target = b;
            break;
        }
    }
    if (!target) {
        step_ = Step::Pick;
        return;
    }
    // Until the card is selected, each frame runs the search again and returns here.
    if (!Select(s, screen, target)) return;
    const long long price = CellOf(target)->Record().price;
    const std::optional<long long> shown = ScreenReading::Number(screen.selection->buyCost.get());
    // An unreadable price label is an empty optional, which never equals the price, so it fails as
    // well.
    if (!ScreenReading::Shown(screen.selection->buyBtn.get()) || shown != price) {
        s.Fail("the screen of " + Name(target) + " offers no buy button for its price " +
               std::to_string(price));
        return;
    }
    // The price is booked, as a negative amount, only after the tap went through. Setting bought_
    // sends the next call to the ownership check above and limits each screen to one purchase a
    // visit.
    if (!s.Tap(screen.buy)) return;
    s.Expect(-price, "buying " + Name(target));
    s.CountMenuCoins(-price);
    bought_ = target;
}

void ShopPlayer::StepUpgrade(AutoplaySession& s, const Screen& screen) {
    const long long coins = ScreenReading::Number(screen.selection->coins.get()).value_or(0);
    const std::optional<long long> price =
        ScreenReading::Number(screen.selection->upgradeCost.get());
    // The price is tested for presence before it is compared. With a limit of 3, the fourth call
    // that could upgrade closes the screen instead.
    if (upgrades_ >= kUpgradesPerVisit ||
        !ScreenReading::Shown(screen.selection->upgradeBtn.get()) || !price || *price > coins) {
        step_ = Step::Close;
        return;
    }
    if (!s.Tap(screen.upgrade)) return;
    // Books the price read before the tap, as the label may show the next level's price
    // afterwards.
    s.Expect(-*price, "upgrading " + Name(fighter_.get()));
    s.CountMenuCoins(-*price);
    ++upgrades_;
}

}  // namespace ab
