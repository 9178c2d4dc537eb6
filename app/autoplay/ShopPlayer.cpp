/*
 * Shops on the weapons screen and then on the characters screen as a step machine, one step per
 * Act call. Each screen goes from Open to Value or Buy, as the policy says, then to Pick, to
 * Upgrade on the Buy route only, and to Close. A purchase spans several calls: Select brings up
 * the card, TapBuy pays, and CheckBought confirms ownership on a later call. fighter_ carries the
 * card to equip from step to step. Act returns false once both screens are done, until Reset
 * starts a new visit.
 */
#include "app/autoplay/ShopPlayer.h"

#include "app/autoplay/AutoplaySession.h"
#include "app/autoplay/LoadoutScore.h"
#include "app/autoplay/ScreenReading.h"
#include "menus/CharacterSelection.h"
#include "menus/ItemCell.h"
#include "menus/MenuController.h"
#include "menus/MenuScene.h"
#include "menus/WeaponSelection.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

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
    fighter_ = bought_ = nullptr;
    upgrades_ = 0;
    // Cleared here and not when a screen closes, so a decision to save made among the weapons also
    // holds back spending among the characters.
    saving_ = false;
}

ShopPlayer::Screen ShopPlayer::ScreenOf(const MenuSceneParts& m) const {
    Screen s;
    s.weapons = screen_ == 0;
    if (s.weapons) {
        // Without a controller the selection stays null, which Act takes as the end of shopping.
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

// Cards are found by the name of their game object, so that name has to match the one in the item
// records and in the stored preferences.
Button* ShopPlayer::CellNamed(const Screen& screen, const std::string& name) const {
    for (Button* b : screen.cells)
        if (b && b->gameObject().name() == name) return b;
    return nullptr;
}

// Relies on Act having checked the selection. An unreadable balance counts as 0, which leaves
// nothing with a price affordable.
long long ShopPlayer::CoinsShown(const Screen& screen) const {
    return ScreenReading::Number(screen.selection->coins.get()).value_or(0);
}

bool ShopPlayer::Select(AutoplaySession& s, const Screen& screen, Button* cell) {
    const ItemCell* selected = screen.selection->selectedCell.get();
    // True only if the card is already the selected one. Otherwise the tap uses up this call, and
    // the caller stays in its step and asks again. The null test stops a missing selection from
    // matching a button without an ItemCell.
    if (selected && selected == CellOf(cell)) return true;
    s.Tap(cell);
    return false;
}

bool ShopPlayer::Act(AutoplaySession& s, const MenuSceneParts& m) {
    if (screen_ >= 2) return false;
    const Screen screen = ScreenOf(m);
    if (!screen.selection) {
        // Ends the visit's shopping for both screens, not just this one.
        screen_ = 2;
        return false;
    }
    const bool open = screen.selection->gameObject().activeSelf();
    switch (step_) {
        case Step::Open:
            if (open) {
                // The item stored as equipped is the one to fight with until a purchase or the
                // best loadout replaces it.
                fighter_ = CellNamed(screen, screen.stored);
                step_ =
                    policy_.shopping == AutoplayPolicy::Shopping::Value ? Step::Value : Step::Buy;
            } else {
                s.Tap(screen.open);
            }
            return true;
        case Step::Value:
            StepValue(s, screen);
            return true;
        case Step::Buy:
            StepBuy(s, screen);
            return true;
        case Step::Pick:
            StepPick(s, screen);
            return true;
        case Step::Upgrade:
            StepUpgrade(s, screen);
            return true;
        case Step::Close:
            // Moves on only when the screen is seen closed, so the next one is not opened on top
            // of it.
            if (!open) {
                ++screen_;
                step_ = Step::Open;
                fighter_ = bought_ = nullptr;
                // The upgrade limit starts afresh on each screen: with a limit of 3, weapons and
                // characters can get 3 each.
                upgrades_ = 0;
            } else {
                s.Tap(screen.back);
            }
            return true;
    }
    return false;
}

bool ShopPlayer::CheckBought(AutoplaySession& s) {
    Button* done = bought_.get();
    if (!done) return true;
    // Cleared before the test, so one purchase is judged once.
    bought_ = nullptr;
    const ItemCell* cell = CellOf(done);
    if (!cell || !cell->Record().isOpened) {
        s.Fail("the buy button took the coins but " + Name(done) + " is not owned");
        return false;
    }
    // The newest item fights when it is no worse than the one fought with so far.
    const ItemCell* current = CellOf(fighter_.get());
    if (!current || cell->Record().quality >= current->Record().quality) fighter_ = done;
    return true;
}

// Both callers come here after Select returned true, so the card has an ItemCell and the buy
// button belongs to it.
bool ShopPlayer::TapBuy(AutoplaySession& s, const Screen& screen, Button* card) {
    const ItemRecord r = CellOf(card)->Record();
    const std::optional<long long> shown = ScreenReading::Number(screen.selection->buyCost.get());
    // A price that cannot be read also differs from the record's, so it fails here as well.
    if (!ScreenReading::Shown(screen.selection->buyBtn.get()) || shown != r.price) {
        s.Fail("the screen of " + Name(card) + " offers no buy button for its price " +
               std::to_string(r.price));
        return false;
    }
    if (!s.Tap(screen.buy)) return false;
    // Spending is entered as a negative amount: a price of 250 is expected to change the balance
    // by -250.
    s.Expect(-r.price, "buying " + Name(card));
    s.CountMenuCoins(-r.price, MenuCoins::Buying);
    s.CountPurchase(r.name);
    bought_ = card;
    return true;
}

bool ShopPlayer::TapUpgrade(AutoplaySession& s, const Screen& screen, long long price) {
    const ItemCell* selected = screen.selection->selectedCell.get();
    const std::string name = selected ? selected->gameObject().name() : std::string("?");
    if (!s.Tap(screen.upgrade)) return false;
    s.Expect(-price, "upgrading " + name);
    s.CountMenuCoins(-price, MenuCoins::Upgrading);
    // Counts only taps that went through, as both upgrade routes compare this with the policy's
    // limit.
    ++upgrades_;
    return true;
}

void ShopPlayer::StepValue(AutoplaySession& s, const Screen& screen) {
    if (!CheckBought(s)) return;
    ArmoryManager& armory = ArmoryManager::Instance();
    // Worked out anew on each call, since a purchase or an upgrade changes the best loadout and
    // with it the other gains. Once the upgrade limit is reached, only purchases are listed.
    const std::vector<LoadoutScore::Purchase> options = LoadoutScore::Purchases(
        armory.charactersData(), armory.weaponsData(), RankManager::Instance().Rank(), policy_.buy,
        policy_.upgrade && upgrades_ < policy_.upgradesPerVisit);
    // When the best value is of the other kind, this screen buys nothing more, which keeps the
    // coins for it.
    if (saving_ || options.empty() || options.front().weapon != screen.weapons) {
        step_ = Step::Pick;
        return;
    }
    const LoadoutScore::Purchase& best = options.front();
    const long long coins = CoinsShown(screen);
    // With 500 coins and a best option at 800, nothing cheaper is bought either.
    if (best.price > coins) {
        saving_ = true;  // for the best value, rather than spending on a worse one
        step_ = Step::Pick;
        return;
    }
    Button* card = CellNamed(screen, best.name);
    if (!card) {
        s.Fail("the screen has no card for " + best.name);
        return;
    }
    if (!Select(s, screen, card)) return;
    if (!best.upgrade) {
        TapBuy(s, screen, card);
        return;
    }
    const std::optional<long long> shown =
        ScreenReading::Number(screen.selection->upgradeCost.get());
    // The game's own upgrade price must equal the computed one before any coins are spent.
    if (!ScreenReading::Shown(screen.selection->upgradeBtn.get()) || shown != best.price) {
        s.Fail("the screen of " + best.name + " offers no upgrade for its price " +
               std::to_string(best.price));
        return;
    }
    TapUpgrade(s, screen, best.price);
}

void ShopPlayer::StepBuy(AutoplaySession& s, const Screen& screen) {
    // Leads on to Pick once ownership is confirmed, so this route buys at most one item per
    // screen.
    if (bought_) {
        if (CheckBought(s)) step_ = Step::Pick;
        return;
    }
    const long long coins = CoinsShown(screen);
    Button* target = nullptr;
    for (Button* b : screen.cells) {
        const ItemCell* cell = CellOf(b);
        if (!policy_.buy || !cell || !cell->IsUnlocked()) continue;
        const ItemRecord r = cell->Record();
        // Takes the first affordable item in card order, whatever its power.
        if (!r.isOpened && r.source == ItemSource::Rank && r.price <= coins) {
            target = b;
            break;
        }
    }
    if (!target) {
        step_ = Step::Pick;
        return;
    }
    if (Select(s, screen, target)) TapBuy(s, screen, target);
}

void ShopPlayer::StepPick(AutoplaySession& s, const Screen& screen) {
    Button* want = fighter_.get();
    if (policy_.loadout == AutoplayPolicy::Loadout::Best) {
        ArmoryManager& armory = ArmoryManager::Instance();
        const LoadoutScore::Loadout best =
            LoadoutScore::Best(armory.charactersData(), armory.weaponsData());
        // With nothing owned of one kind there is no best pair, and the current fighter stays.
        if (best.character && best.weapon)
            want = CellNamed(screen, screen.weapons ? best.weapon->name : best.character->name);
    }
    // With no card to pick the step passes at once. Otherwise it waits until the card is selected,
    // because the upgrade button acts on the selected item.
    if (!want || Select(s, screen, want)) {
        fighter_ = want;
        // The Value route has already weighed upgrades, so it goes straight to Close.
        step_ = policy_.shopping == AutoplayPolicy::Shopping::Value ? Step::Close : Step::Upgrade;
    }
}

void ShopPlayer::StepUpgrade(AutoplaySession& s, const Screen& screen) {
    const long long coins = CoinsShown(screen);
    const std::optional<long long> price =
        ScreenReading::Number(screen.selection->upgradeCost.get());
    // The step repeats, with price and balance read again each time, until one condition fails.
    // With 300 coins, an upgrade for 120 is bought; if the next costs 200, the 180 left do not
    // cover it and the screen closes.
    if (!policy_.upgrade || upgrades_ >= policy_.upgradesPerVisit ||
        !ScreenReading::Shown(screen.selection->upgradeBtn.get()) || !price || *price > coins) {
        step_ = Step::Close;
        return;
    }
    TapUpgrade(s, screen, *price);
}

}  // namespace ab
