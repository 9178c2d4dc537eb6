/*
 * Checks two battle panels driven directly by the tests: the stage flags and the notice that a new
 * zone has opened. Each test takes a panel from the freshly built screen, changes the shared
 * LeagueManager state where the panel reads it, calls Show, then advances simulated time to either
 * side of a deadline. Callbacks count their own calls, so a missing or repeated completion shows
 * in the number.
 */
#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "battle_ui/BattleHudBuilder.h"
#include "battle_ui/StageIndicator.h"
#include "battle_ui/ZoneCompletedController.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

class PanelsTest : public test::BattleUiTest {
protected:
    // The base set-up comes first because the screen is built into its engine; one frame then
    // passes before a test touches the panels.
    void SetUp() override {
        BattleUiTest::SetUp();
        hud = BattleHudBuilder::BuildScreen(engine);
        Frames(1);
    }
    LeagueManager& league() { return LeagueManager::Instance(); }
    BattleHudBuilder::Hud hud;
};

TEST_F(PanelsTest, StageFlagsShowTheArenasClearedInThisRunAndHideAfterTwoSeconds) {
    StageIndicator& stage = *hud.stageIndicator;
    ASSERT_EQ(stage.flags.size(), 3u);
    EXPECT_FALSE(stage.isShowing());
    league().PrepareForBattle();
    for (int cleared = 1; cleared <= 2; ++cleared) {
        league().NextStage();  // the user won the stage and stands on the island
        int hidden = 0;
        stage.Show([&] { ++hidden; });
        EXPECT_TRUE(stage.isShowing());
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(stage.flags[i]->activeSelf(), i < cleared) << i;
        // The two runs bracket the two-second limit: still showing at 1.9 s, gone at 2.1 s. The
        // later three seconds prove that the callback is not repeated.
        Run(1.9);
        EXPECT_TRUE(stage.isShowing());
        EXPECT_EQ(hidden, 0);
        Run(0.2);
        EXPECT_FALSE(stage.isShowing());
        EXPECT_EQ(hidden, 1);
        Run(3);
        EXPECT_EQ(hidden, 1);
    }
}

TEST_F(PanelsTest, TheZoneNoticeNamesTheZoneThatOpened) {
    const struct {
        int zone;
        const char* key;  // nullptr: the text stays as it was
    } cases[] = {{0, "shambles_opened"},
                 {1, "tundra_opened"},
                 {2, "desert_opened"},
                 {3, "dungeon_opened"},
                 {4, nullptr}};
    ZoneCompletedController& notice = *hud.zoneCompleted;
    for (const auto& c : cases) {
        // The text is reset on every pass, so zone 4, which has no key, must leave "before"
        // standing rather than the previous zone's name.
        notice.notice->text = "before";
        league().SetActiveZone(c.zone);
        notice.Show(nullptr);
        const std::string expected = c.key ? Localization::Instance().Translate(c.key) : "before";
        EXPECT_EQ(notice.notice->text, expected) << c.zone;
        notice.Close();
    }
    test::LanguageScope russian("RU");
    league().SetActiveZone(3);
    notice.Show(nullptr);
    EXPECT_EQ(notice.notice->text, "Открыта новая зона: Подземелье");
}

TEST_F(PanelsTest, TheZoneNoticeHoldsFadesAndClosesOnceWithItsCallback) {
    ZoneCompletedController& notice = *hud.zoneCompleted;
    int finished = 0;
    notice.Show([&] { ++finished; });
    Run(1.9);
    EXPECT_TRUE(notice.isShowing());
    EXPECT_FLOAT_EQ(notice.congratulation->color.a, 1.f);
    // 1.9 + 0.6 = 2.5 s, where alpha is near 0.5; the next 0.6 s reaches 3.1 s, past the end of
    // the fade.
    Run(0.6);  // half way through the fade
    EXPECT_NEAR(notice.congratulation->color.a, 0.5f, 0.05f);
    EXPECT_NEAR(notice.notice->color.a, 0.5f, 0.05f);
    EXPECT_EQ(notice.notice->color.r, 1.f);
    Run(0.6);
    EXPECT_FALSE(notice.isShowing());
    EXPECT_EQ(finished, 1);
    notice.Close();  // a late button press: nothing left to call
    EXPECT_EQ(finished, 1);

    // Adding 10 tells the callbacks apart: 1 + 10 = 11 only if the second ran once and the first
    // did not run again.
    notice.Show([&] { finished += 10; });
    EXPECT_FLOAT_EQ(notice.notice->color.a, 1.f) << "a second notice starts opaque";
    notice.Close();  // closed early by the result screen
    EXPECT_FALSE(notice.isShowing());
    EXPECT_EQ(finished, 11);
    Run(4);
    EXPECT_EQ(finished, 11) << "closing ended the fade";
}

}  // namespace
}  // namespace ab
