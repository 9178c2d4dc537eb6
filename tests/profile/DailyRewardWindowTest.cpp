/*
 * Builds the daily reward window on a canvas over a fresh profile and checks it through the parts
 * the builder returns. Tests put the reward day and timeline into the preferences before showing
 * the window, then compare the cells with what a player should see. Collecting is followed through
 * to the coins, the notifications and the manager's day, which all come from the state shared
 * through the base fixture.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/outside/RecordingNotificationService.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "profile/DailyRewardCell.h"
#include "profile/DailyRewardController.h"
#include "profile/DailyRewardPanel.h"
#include "profile/RewardPanelLook.h"
#include "services/LanguageScope.h"

namespace ab {
namespace {

class DailyRewardWindowTest : public test::ProfileTest {
protected:
    // The base set-up must come first: it binds the store that prefs() reads and writes. The
    // window is then built and one frame run before a test body starts.
    void SetUp() override {
        ProfileTest::SetUp();
        prefs().SetDeathMatchCount(1);
        GameObject* canvas = engine.CreateObject("Canvas");
        canvas->AddComponent<Canvas>();
        parts = DailyRewardPanel::Build(engine, &canvas->transform());
        engine.RunFrames(1);
    }
    // An empty reference counts as hidden; the null test must stay first, as it guards the call.
    static bool Visible(const Ref<GameObject>& o) { return o && o->activeSelf(); }

    // Members are built in this order and destroyed in reverse, so English is in force before the
    // window is built and until after the engine is gone.
    test::LanguageScope english{"EN"};
    Engine engine;
    DailyRewardPanel::Parts parts;
};

TEST_F(DailyRewardWindowTest, CellsShowTheirDaysRewardsAndMarks) {
    // The stored day counts from zero: 3 selects the cell "Day 4", and cells 0 to 2 are marked as
    // passed.
    prefs().SetRewardDay(3);
    // One entry a day: digits stand for an amount of coins, other text for the record name of a
    // character or weapon.
    prefs().SetRewardTimeline({"250", "Barbarian", "750", "Axe1", "1500"});
    parts.controller->Show();
    // A null quality or name means that its label must be inactive; a null amount only skips the
    // text comparison.
    struct Expect {
        const char* dayText;
        const char* kind;  // "coins", "character", "weapon"
        const char* amount;
        const char* quality;
        const char* name;     // as the player reads it
        const char* picture;  // the item's own
        Color frame;
        bool selected, passed;
    };
    // The shown name and the picture come from different sources: record "Axe1" reads "Great axe"
    // but keeps the picture "Items/Axe1".
    const Expect expected[] = {
        {"Day 1", "coins", "250", nullptr, nullptr, nullptr, RewardPanelLook::kCoinDay, false,
         true},
        {"Day 2", "character", nullptr, "Rare", "Barbarian", "Items/Barbarian",
         RewardPanelLook::kRare, false, true},
        {"Day 3", "coins", "750", nullptr, nullptr, nullptr, RewardPanelLook::kCoinDay, false,
         true},
        {"Day 4", "weapon", nullptr, "Epic", "Great axe", "Items/Axe1", RewardPanelLook::kEpic,
         true, false},
        {"Day 5", "coins", "1500", nullptr, nullptr, nullptr, RewardPanelLook::kCoinDay, false,
         false},
    };
    for (int day = 0; day < 5; ++day) {
        const DailyRewardCell& cell = *parts.cells[day];
        const Expect& e = expected[day];
        EXPECT_EQ(cell.dayText->text, e.dayText);
        EXPECT_EQ(Visible(cell.coins), std::string(e.kind) == "coins") << day;
        EXPECT_EQ(Visible(cell.character), std::string(e.kind) == "character") << day;
        EXPECT_EQ(Visible(cell.weapon), std::string(e.kind) == "weapon") << day;
        if (e.amount) {
            EXPECT_EQ(cell.coinsAmount->text, e.amount);
        }
        EXPECT_EQ(cell.qualityText->gameObject().activeSelf(), e.quality != nullptr) << day;
        if (e.quality) {
            EXPECT_EQ(cell.qualityText->text, e.quality);
        }
        EXPECT_EQ(cell.itemName->gameObject().activeSelf(), e.name != nullptr) << day;
        if (e.name) {
            EXPECT_EQ(cell.itemName->text, e.name);
            // Reached only for days 2 and 4, the ones with a name. Each kind has its own icon, so
            // the check must read the one belonging to that kind.
            const Image* picture =
                std::string(e.kind) == "weapon" ? cell.weaponIcon.get() : cell.characterIcon.get();
            ASSERT_TRUE(picture);
            EXPECT_EQ(picture->sprite, e.picture);
        }
        EXPECT_EQ(cell.qualityFrame->color, e.frame) << day;
        EXPECT_EQ(Visible(cell.selection), e.selected) << day;
        EXPECT_EQ(Visible(cell.passed), e.passed) << day;
    }
}

TEST_F(DailyRewardWindowTest, SetQualityNamesAndColoursEachQuality) {
    DailyRewardCell& cell = *parts.cells[0];
    const std::pair<Quality, const char*> cases[] = {{Quality::Common, "Common"},
                                                     {Quality::Rare, "Rare"},
                                                     {Quality::Epic, "Epic"},
                                                     {Quality::Legend, "Legendary"},
                                                     {static_cast<Quality>(9), "Common"}};
    // The last case, value 9, is no known quality and falls back to common. It follows Legend on
    // the same cell, so a call that merely ignored the value would leave "Legendary" behind and
    // fail.
    const Color colours[] = {cell.common, cell.rare, cell.epic, cell.legend, cell.common};
    for (int i = 0; i < 5; ++i) {
        cell.SetQuality(cases[i].first);
        EXPECT_EQ(cell.qualityText->text, cases[i].second);
        EXPECT_EQ(cell.qualityFrame->color, colours[i]);
    }
}

TEST_F(DailyRewardWindowTest, CollectGrantsTheDayOnceAndClosesTheWindow) {
    // Bound before the button is pressed, so that the two notifications sent on collecting land in
    // this recorder.
    auto notifications = std::make_shared<RecordingNotificationService>();
    NotificationsManager::Bind(notifications);
    clock->SetLocal({2026, 3, 5, 19, 0, 0});
    int closed = 0;
    parts.controller->onClosed = [&] { ++closed; };
    parts.controller->Show();
    ASSERT_TRUE(parts.collect->Press());
    EXPECT_FALSE(parts.controller->isShowing());
    // Counted before the window is opened again, so it covers the first closing alone.
    EXPECT_EQ(closed, 1);
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 250);
    EXPECT_EQ(notifications->sent().size(), 2u);

    // Shown again the same day (say, left open past midnight and reopened): nothing more.
    parts.controller->Show();
    EXPECT_TRUE(parts.cells[1]->selection->activeSelf()) << "the cells follow the new day";
    EXPECT_TRUE(parts.cells[0]->passed->activeSelf());
    // Called directly rather than through the button, so the refusal must come from the logic
    // behind it: coins stay at 250 and the day at 1, yet the window still closes.
    parts.controller->Collect();
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 250);
    EXPECT_EQ(DailyRewardManager::Instance().Day(), 1);
    EXPECT_FALSE(parts.controller->isShowing());
}

}  // namespace
}  // namespace ab
