/*
 * Plays through the character and weapon screens as a player would and compares three views of
 * each action: the widgets, the singletons that hold coins, items and quests, and the stored
 * profile. A typical test prepares the profile, calls Build(), opens a screen, presses a card and
 * then a buy, upgrade or back button. Profile changes made directly must come before Build(), with
 * the manager that caches them reset, or the screens could show old values. Levels and ranks are
 * stored from zero and shown one higher, which explains many of the paired numbers.
 */
#include <gtest/gtest.h>

#include "combat/Character.h"
#include "combat/Weapon.h"
#include "menus/CharacterCell.h"
#include "menus/CharacterSelection.h"
#include "menus/MenuController.h"
#include "menus/MenuFixture.h"
#include "menus/NotEnoughCoins.h"
#include "menus/StatCell.h"
#include "menus/StatList.h"
#include "menus/WeaponCell.h"
#include "menus/WeaponSelection.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/QuestManager.h"
#include "profile/Stats.h"

namespace ab {
namespace {

// The accessors go through `parts`, which Build() fills, so they can be used only after it. They
// look the objects up on each call, so a second Build() leaves no old reference behind them.
class SelectionScreensTest : public test::MenuTest {
protected:
    MenuController& menu() { return *parts.controller; }
    CharacterSelection& characters() { return *menu().characterSelection; }
    WeaponSelection& weapons() { return *menu().weaponSelection; }
    // The card button of a catalogue item on its screen.
    Button* Card(const std::vector<Button*>& cards, const std::string& name) {
        // A card's object bears the catalogue name of its item. A miss is recorded as a failure
        // with that name before null is returned, so the log tells which card was absent.
        for (Button* b : cards)
            if (b->gameObject().name() == name) return b;
        ADD_FAILURE() << "no card " << name;
        return nullptr;
    }
    // Gives an empty string when no model is active, so a comparison with a character's name fails
    // instead of reading through null.
    std::string ShownModel() {
        GameObject* model = menu().currentCharacter->activeModel();
        return model ? model->name() : "";
    }
    static bool Shown(const GameObject* o) { return o && o->activeInHierarchy(); }
    // Serves references to components such as texts, by asking the object they sit on. Like the
    // overload above, it treats an unset reference as hidden and also counts a hidden parent, so a
    // control on a closed panel is not shown.
    template <typename T>
    static bool Shown(const Ref<T>& r) {
        return r && r->gameObject().activeInHierarchy();
    }
    bool ShortageShown() { return parts.notEnoughCoins->gameObject().activeSelf(); }
};

TEST_F(SelectionScreensTest, APreviewedCharacterIsReplacedByTheStoredOneOnClose) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    EXPECT_EQ(ShownModel(), "Warrior") << "the screen opens on the stored character";
    ASSERT_TRUE(Card(parts.characterCells, "Sheriff")->Press());  // reached but not owned
    EXPECT_EQ(ShownModel(), "Sheriff");
    ASSERT_TRUE(Card(parts.characterCells, "Golem")->Press());  // rank-locked
    EXPECT_EQ(ShownModel(), "Golem");
    // Neither of the two previewed characters is owned, so closing the screen must bring back the
    // stored one both on the stage and in the profile.
    ASSERT_TRUE(parts.charactersBack->Press());
    EXPECT_EQ(ShownModel(), "Warrior");
    EXPECT_EQ(prefs().GetCharacter(), "Warrior");
}

TEST_F(SelectionScreensTest, PickingAnOwnedItemThenBrowsingAnotherStoresTheOwnedOne) {
    Build();
    ASSERT_TRUE(parts.weapons->Press());
    ASSERT_TRUE(Card(parts.weaponCells, "Spear5")->Press());  // owned from the first launch
    ASSERT_TRUE(Card(parts.weaponCells, "Katana")->Press());  // rank-locked
    // rfind with position 0 matches only at the start, so this is a prefix test: the weapon
    // object's name may go on after "Katana".
    EXPECT_EQ(menu().currentCharacter->weapon()->gameObject().name().rfind("Katana", 0), 0u);
    ASSERT_TRUE(parts.weaponsBack->Press());
    // Katana was pressed last but is locked, so the last owned pick is the one that is kept.
    EXPECT_EQ(prefs().GetWeapon(), "Spear5");
    EXPECT_EQ(prefs().GetCharacter(), "Warrior") << "the weapon screen leaves the character";
    // Works out the expected damage from the records of the stored pair, so the check holds when
    // the balance values change.
    const Stats expected(*ArmoryManager::Instance().GetCharacterData("Warrior"),
                         *ArmoryManager::Instance().GetWeaponData("Spear5"));
    EXPECT_EQ(menu().statList->damageCell->valueField->text, std::to_string(expected.Damage))
        << "the stat list follows the stored weapon";
}

TEST_F(SelectionScreensTest, EveryItemStateShowsItsOverlaysAndControls) {
    // Rank 1 leaves Sheriff within reach and Knight, which needs rank 3, locked. RankManager is
    // reset so that it cannot go on with a rank it read earlier.
    prefs().SetRank(1);
    RankManager::ResetInstance();
    Build();
    ASSERT_TRUE(parts.characters->Press());
    struct Case {
        const char* name;
        bool locked, closed, buy, upgrade, unlockNote;
    };
    // The flags follow the order of the struct: locked, closed, buy, upgrade, unlockNote. An item
    // is never both locked and closed here, and being closed does not imply a buy button, as
    // Barbarian shows.
    const Case cases[] = {
        {"Warrior", false, false, false, true, false},    // owned
        {"Sheriff", false, true, true, false, false},     // closed, opened for coins
        {"Barbarian", false, true, false, false, false},  // closed, a daily reward
        {"Knight", true, false, false, false, true},      // rank-locked (rank 3)
        {"Admiral", false, false, false, true, false},    // owned from the first launch
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Button* card = Card(parts.characterCells, c.name);
        ASSERT_TRUE(card->Press());
        auto* cell = card->gameObject().GetComponent<CharacterCell>();
        EXPECT_EQ(Shown(cell->locked.get()), c.locked);
        EXPECT_EQ(Shown(cell->closed.get()), c.closed);
        // The selection mark follows the press whatever the item's state, so even a locked card
        // gets it.
        EXPECT_TRUE(Shown(cell->selection.get()));
        EXPECT_EQ(Shown(characters().buyBtn.get()), c.buy);
        EXPECT_EQ(Shown(characters().upgradeBtn.get()), c.upgrade);
        EXPECT_EQ(Shown(characters().requiredRank), c.unlockNote);
        EXPECT_FALSE(Shown(characters().maxLevel));
    }
    ASSERT_TRUE(Card(parts.characterCells, "Knight")->Press());
    // The stored requirement counts from zero: rank 3 in the record reads as rank 4, both in the
    // note and on the card.
    EXPECT_EQ(characters().requiredRank->text, "Unlocks at rank 4");
    EXPECT_EQ(Card(parts.characterCells, "Knight")
                  ->gameObject()
                  .GetComponent<CharacterCell>()
                  ->rankValue->text,
              "4");
}

TEST_F(SelectionScreensTest, BuyingTakesExactlyThePriceAndOneCoinShortOpensTheShortageDialog) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    ASSERT_TRUE(Card(parts.characterCells, "Sheriff")->Press());
    const int price = ArmoryManager::Instance().GetCharacterData("Sheriff")->price;
    // A fresh profile holds no coins, so this leaves the balance one short. With a price of 500 it
    // would be 499, and the refused purchase must leave all 499.
    CurrencyManager::Instance().AddCoins(price - 1, "reward", "test");
    ASSERT_TRUE(parts.buyCharacter->Press());
    EXPECT_TRUE(ShortageShown());
    EXPECT_EQ(CurrencyManager::Instance().Coins(), price - 1);
    EXPECT_FALSE(ArmoryManager::Instance().GetCharacterData("Sheriff")->isOpened);
    // The dialog has to be closed by hand, because the check after the second purchase reads its
    // active flag and would otherwise still see it open.
    parts.notEnoughCoins->Close();

    // This coin makes the balance equal to the price, the smallest sum that buys, so the purchase
    // must end at exactly zero.
    CurrencyManager::Instance().AddCoins(1, "reward", "test");
    ASSERT_TRUE(parts.buyCharacter->Press());
    EXPECT_FALSE(ShortageShown());
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 0);
    EXPECT_TRUE(ArmoryManager::Instance().GetCharacterData("Sheriff")->isOpened);
    EXPECT_FALSE(Shown(characters().buyBtn.get()));
    EXPECT_TRUE(Shown(characters().upgradeBtn.get())) << "now owned: it can be upgraded";
    // Takes the last event, so the spending must be the final thing the purchase reports.
    const AnalyticsEvent& spend = analytics->events().back();
    EXPECT_EQ(*spend.Find("item_id"), AnalyticsEvent::Value{std::string("skin/Common_Sheriff")});

    // No card is pressed between the purchase and leaving, so the character stored here comes from
    // the purchase of the card already selected.
    ASSERT_TRUE(parts.charactersBack->Press());
    EXPECT_EQ(prefs().GetCharacter(), "Sheriff") << "the bought character was chosen";
}

TEST_F(SelectionScreensTest, AnUpgradeWithTooFewCoinsChangesNothing) {
    Build();
    ASSERT_TRUE(parts.weapons->Press());
    const WeaponData& sword = *ArmoryManager::Instance().GetWeaponData("Sword1");
    // One coin below the price of the first upgrade, the closest balance that must still be
    // refused.
    CurrencyManager::Instance().AddCoins(Stats::WeaponUpgradePrice(sword) - 1, "reward", "test");
    const int coins = CurrencyManager::Instance().Coins();
    // Counted after the coins are added, so whatever earning them may report is already included
    // and the comparison at the end covers the refused press alone.
    const size_t events = analytics->events().size();
    ASSERT_TRUE(parts.upgradeWeapon->Press());
    EXPECT_TRUE(ShortageShown());
    EXPECT_EQ(CurrencyManager::Instance().Coins(), coins);
    EXPECT_EQ(ArmoryManager::Instance().GetWeaponData("Sword1")->lvl, 0);
    EXPECT_EQ(QuestManager::Instance().QuestStats().weaponUpgrades, 0);
    EXPECT_EQ(analytics->events().size(), events);
}

TEST_F(SelectionScreensTest, UpgradingRaisesTheLevelCountsTheQuestAndReportsTheLevelReached) {
    // Puts Warrior at stored level 4, which the screen shows as "Level 5". The table is written
    // back whole, and ArmoryManager is reset so that it reads the changed record.
    CharactersData table = prefs().GetCharactersData();
    for (CharacterData& c : table.data)
        if (c.name == "Warrior") c.lvl = 4;
    prefs().SetCharactersData(table);
    ArmoryManager::ResetInstance();
    Build();
    ASSERT_TRUE(parts.characters->Press());
    EXPECT_EQ(characters().characterLevel->text, "Level 5");
    const CharacterData& warrior = *ArmoryManager::Instance().GetCharacterData("Warrior");
    // Computed before the press and kept as a number: the price depends on the record, whose level
    // is 5 afterwards, while the coins to add and the reported value belong to the step from level
    // 4.
    const int price = Stats::CharacterUpgradePrice(warrior);
    EXPECT_EQ(characters().upgradeCost->text, std::to_string(price));
    EXPECT_EQ(characters().upgradeValue->text,
              "+" + std::to_string(Stats::CharacterUpgradeHealthValue(warrior)));
    CurrencyManager::Instance().AddCoins(price, "reward", "test");
    ASSERT_TRUE(parts.upgradeCharacter->Press());
    EXPECT_EQ(ArmoryManager::Instance().GetCharacterData("Warrior")->lvl, 5);
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 0);
    EXPECT_EQ(QuestManager::Instance().QuestStats().characterUpgrades, 1);
    const AnalyticsEvent* upgrade = nullptr;
    const AnalyticsEvent* spend = nullptr;
    // Later events overwrite earlier ones, so each pointer ends on the last event of its name. A
    // currency event reported for the coins added above would thus give way to the one for the
    // upgrade.
    for (const AnalyticsEvent& e : analytics->events()) {
        if (e.name() == "item_upgrade") upgrade = &e;
        if (e.name() == "soft_currency") spend = &e;
    }
    ASSERT_NE(upgrade, nullptr);
    // The report uses the level as shown: stored level 5 is sent as 6, here and at the end of the
    // item_id below. The value is the price with a minus sign, since the coins leave the balance.
    EXPECT_EQ(*upgrade->Find("level"), AnalyticsEvent::Value{std::int32_t{6}});
    EXPECT_EQ(*upgrade->Find("name"), AnalyticsEvent::Value{std::string("Common_Warrior")});
    EXPECT_EQ(*upgrade->Find("value"), AnalyticsEvent::Value{std::int32_t{-price}});
    ASSERT_NE(spend, nullptr);
    EXPECT_EQ(*spend->Find("item_id"), AnalyticsEvent::Value{std::string("skin/Common_Warrior/6")});
    EXPECT_EQ(characters().characterLevel->text, "Level 6");
}

TEST_F(SelectionScreensTest, TheLastUpgradeReachesThirtyAndHidesTheUpgradeButton) {
    WeaponsData table = prefs().GetWeaponsData();
    // Stored level 29 is one step below the top. It is already shown as "Level 30", yet the
    // maximum note must stay hidden until the stored level itself reaches 30.
    for (WeaponData& w : table.data)
        if (w.name == "Sword1") w.lvl = 29;
    prefs().SetWeaponsData(table);
    ArmoryManager::ResetInstance();
    Build();
    ASSERT_TRUE(parts.weapons->Press());
    EXPECT_EQ(weapons().weaponLevel->text, "Level 30");
    EXPECT_FALSE(Shown(weapons().maxLevel));
    CurrencyManager::Instance().AddCoins(
        Stats::WeaponUpgradePrice(*ArmoryManager::Instance().GetWeaponData("Sword1")), "reward",
        "test");
    ASSERT_TRUE(parts.upgradeWeapon->Press());
    EXPECT_EQ(ArmoryManager::Instance().GetWeaponData("Sword1")->lvl, 30);
    EXPECT_FALSE(Shown(weapons().upgradeBtn.get()));
    EXPECT_TRUE(Shown(weapons().maxLevel));
    // At the top the note gives the stored 30 without adding one, and the text for the next gain
    // is empty because no further step exists.
    EXPECT_EQ(weapons().maxLevel->text, "Max level 30");
    EXPECT_EQ(weapons().upgradeValue->text, "");
}

// A full disk: the purchase or upgrade is not stored, and nothing of it shows or is reported.
TEST_F(SelectionScreensTest, ABuyOrUpgradeThatCannotBeStoredChangesNothing) {
    struct Case {
        const char* what;
        bool weapon;
        const char* item;
    };
    // Enough coins for either operation, so a refusal can only come from the failed write and not
    // from a shortage.
    prefs().SetCoins(5000);
    Build();
    // Both cases run in one scene on the same profile, so the second also relies on the first
    // having left the 5000 coins in place.
    for (const Case& c : {Case{"buy", false, "Sheriff"}, Case{"upgrade", true, "Sword1"}}) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE((c.weapon ? parts.weapons : parts.characters)->Press());
        ASSERT_TRUE(Card(c.weapon ? parts.weaponCells : parts.characterCells, c.item)->Press());
        // Reduces either kind of item to one int, the level for a weapon and 0 or 1 for a
        // character's ownership. It asks the manager again on each call, so the later check sees
        // the current record.
        const auto state = [&] {
            ArmoryManager& armory = ArmoryManager::Instance();
            return c.weapon ? armory.GetWeaponData(c.item)->lvl
                            : int{armory.GetCharacterData(c.item)->isOpened};
        };
        const int before = state();
        const size_t events = analytics->events().size();
        // Writes fail only from the press to the end of the next frame. The screen and card are
        // opened before that, and the back button is pressed after it, so neither meets the
        // failure.
        store->SetFailWrites(true);
        ASSERT_TRUE((c.weapon ? parts.upgradeWeapon : parts.buyCharacter)->Press());
        Frames(1);
        store->SetFailWrites(false);
        // The balance is checked twice, in the manager that the screens use and in the profile,
        // because a failed write must not let the two drift apart.
        EXPECT_EQ(CurrencyManager::Instance().Coins(), 5000);
        EXPECT_EQ(prefs().GetCoins(), 5000);
        EXPECT_EQ(state(), before) << "the item as the screens read it";
        EXPECT_EQ(QuestManager::Instance().QuestStats().weaponUpgrades, 0);
        EXPECT_EQ(analytics->events().size(), events) << "no coins spent, nothing reported";
        EXPECT_EQ((c.weapon ? weapons().coins : characters().coins)->text, "5000");
        ASSERT_TRUE((c.weapon ? parts.weaponsBack : parts.charactersBack)->Press());
    }
    // The checks in the loop read the manager's own records. Dropping the instance makes it load
    // them again, which shows what the profile really holds.
    ArmoryManager::ResetInstance();
    EXPECT_FALSE(ArmoryManager::Instance().GetCharacterData("Sheriff")->isOpened);
    EXPECT_EQ(ArmoryManager::Instance().GetWeaponData("Sword1")->lvl, 0) << "as stored";
}

TEST_F(SelectionScreensTest, ThePerkPanelShowsTheRecordsPerksAndHidesTheOthers) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    ASSERT_TRUE(Card(parts.characterCells, "Warrior")->Press());  // no perks
    // A row that is missing and a row that is switched off both count as not shown. Only the row's
    // own flag is read, not that of its parents.
    const auto perkShown = [&](const std::string& label) {
        Transform* cell = characters().perksPanel->transform().Find(label);
        return cell && cell->gameObject().activeSelf();
    };
    EXPECT_TRUE(perkShown("stat_health"));
    EXPECT_TRUE(perkShown("stat_move_speed"));
    EXPECT_FALSE(perkShown("stat_regen"));
    EXPECT_FALSE(perkShown("stat_evasion"));
    // The same panel is filled again for another character, so rows hidden for Warrior have to
    // come back.
    ASSERT_TRUE(Card(parts.characterCells, "DeathKnight")->Press());  // evasion 0.05, regen 0.05
    EXPECT_TRUE(perkShown("stat_regen"));
    EXPECT_TRUE(perkShown("stat_evasion"));
}

TEST_F(SelectionScreensTest, AVideoFromTheShortageDialogPaysAndClosesIt) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    ASSERT_TRUE(Card(parts.characterCells, "Sheriff")->Press());
    ASSERT_TRUE(parts.buyCharacter->Press());
    ASSERT_TRUE(ShortageShown());
    ASSERT_TRUE(parts.watchVideo->Press());
    Frames(2);  // without an ad service the waiting panel succeeds at once
    // The balance was zero before the video, which is also why the purchase opened the dialog, so
    // it must now equal the reward exactly.
    EXPECT_EQ(CurrencyManager::Instance().Coins(), NotEnoughCoins::kRewardCoins);
    EXPECT_FALSE(ShortageShown());
    EXPECT_FALSE(ArmoryManager::Instance().GetCharacterData("Sheriff")->isOpened)
        << "the video pays coins, it buys nothing";
}

TEST_F(SelectionScreensTest, RestingTheMouseOnAPerkShowsWhatItDoes) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    Frames(1);
    Transform* perk = characters().perksPanel->transform().Find("stat_health");
    ASSERT_NE(perk, nullptr);
    Transform* details = perk->Find("Details");
    ASSERT_NE(details, nullptr);
    EXPECT_FALSE(details->gameObject().activeSelf());
    // The rectangle is optional, so it is asserted before its centre is used as the mouse
    // position.
    const auto rect = perk->gameObject().GetComponent<RectTransform>()->ScreenRect();
    ASSERT_TRUE(rect);
    input.state().SetHoverPosition(rect->center());
    Frames(1);
    EXPECT_TRUE(details->gameObject().activeSelf());
    // A point near the corner of the screen, away from the perk. The details vanish on the next
    // frame, with no waiting time as after a tap.
    input.state().SetHoverPosition(Vec2{2.f, 2.f});
    Frames(1);
    EXPECT_FALSE(details->gameObject().activeSelf());
}

TEST_F(SelectionScreensTest, TheKeyboardFocusOnACardShowsItsTooltipAndEnterPicksIt) {
    Build();
    ASSERT_TRUE(parts.characters->Press());
    Frames(1);
    Button* warrior = Card(parts.characterCells, "Warrior");
    Button* sheriff = Card(parts.characterCells, "Sheriff");
    Transform* warriorTip = warrior->transform().Find("Details");
    Transform* sheriffTip = sheriff->transform().Find("Details");
    ASSERT_TRUE(warriorTip && sheriffTip);
    input.state().TapKey(Key::Right);  // shows where the focus is: the first card
    Frames(1);
    EXPECT_TRUE(warriorTip->gameObject().activeSelf());
    // The second press moves the focus to the neighbouring card, and its tooltip replaces the
    // first instead of joining it.
    input.state().TapKey(Key::Right);
    Frames(1);
    EXPECT_FALSE(warriorTip->gameObject().activeSelf());
    EXPECT_TRUE(sheriffTip->gameObject().activeSelf());
    EXPECT_EQ(sheriffTip->Find("Text")->gameObject().GetComponent<Text>()->text, "Move speed 5.5");
    // Enter presses the focused card, so the preview changes just as it does when the card's
    // button is pressed directly.
    input.state().TapKey(Key::Enter);
    Frames(1);
    EXPECT_EQ(ShownModel(), "Sheriff");
}

}  // namespace
}  // namespace ab
