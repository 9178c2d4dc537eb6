#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "app/BattleContent.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/XvfbDisplay.h"
#include "app/autoplay/AutoplayClock.h"
#include "app/autoplay/AutoplayFixture.h"
#include "app/autoplay/AutoplayReplays.h"
#include "app/autoplay/Autoplayer.h"
#include "app/replay/GameRecorder.h"
#include "app/replay/GameReplay.h"
#include "app/replay/InputFrameCodec.h"
#include "app/replay/ReplayFile.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "league/LeagueManager.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "services/LanguageScope.h"
#include "support/TempDir.h"

// The window's GL driver keeps some allocations until the process ends, from code it has
// unloaded by then: what the window's set-up allocates is left out of the leak check.
extern "C" __attribute__((weak)) void __lsan_disable();
extern "C" __attribute__((weak)) void __lsan_enable();

namespace ab {
namespace {

// Battles of the whole game played by autoplay while a recorder keeps them, then each played
// again from its replay in a fresh world: it must end with the summary it was recorded with.
class GameReplayTest : public test::AutoplayTest {
protected:
    static AutoplayOptions Options(int battles, AutoplayMode mode, double giveUp) {
        AutoplayOptions o;
        o.battles = battles;
        o.mode = mode;
        o.giveUpSeconds = giveUp;
        return o;
    }
    // Plays the battles again, each from the profile it began with; the replayed summaries.
    static std::vector<nlohmann::ordered_json> Replay(const std::vector<ReplayBattle>& battles) {
        std::vector<nlohmann::ordered_json> out;
        for (const ReplayBattle& b : battles) {
            const GameReplay::Result r = GameReplay::Play(b, {});
            EXPECT_TRUE(r.complete);
            EXPECT_TRUE(b.EndsWith(r.summary)) << "recorded " << b.summary.dump(1) << "\nreplayed "
                                               << ReplayBattle::Kept(r.summary).dump(1);
            out.push_back(r.summary);
        }
        return out;
    }
};

// A Death match ending in a revive (the ads close at once with their reward) and a league zone
// run that crosses the bonus island: its vendors, their videos and the portal to the next arena.
TEST_F(GameReplayTest, ADeathMatchWithARevivalAndAZoneRunOverTheIslandPlayTheSameAgain) {
    struct Case {
        AutoplayMode mode;
        double giveUp;
    };
    for (const Case& c : {Case{AutoplayMode::DeathMatch, 8}, Case{AutoplayMode::League, 45}}) {
        TearDown();
        SetUp();
        ASSERT_TRUE(prefs().SetRank(4));  // the League is open
        std::vector<ReplayBattle> battles;
        {
            GameWorld world(BattleContent::Load());
            GameRecorder recorder(world, "autoplay", true);
            Autoplayer player(world, Options(1, c.mode, c.giveUp), autoplayClock.get());
            ASSERT_TRUE(player.Run()) << player.session().error();
            battles = recorder.battles();
        }
        ASSERT_EQ(battles.size(), 1u);
        const nlohmann::ordered_json& s = battles[0].summary;
        if (c.mode == AutoplayMode::DeathMatch) {
            EXPECT_EQ(s["mode"], "deathmatch");
            EXPECT_TRUE(s["revived"]);
        } else {
            EXPECT_EQ(s["mode"], "league");
            EXPECT_GE(s["arenas"].size(), 2u) << "through the portal";
        }
        Replay(battles);
    }
}

// A window's frames are as long as the machine makes them and every one is drawn: a battle
// recorded so plays back headless at the recorded lengths to the same summary.
TEST_F(GameReplayTest, ABattleRecordedInAWindowPlaysBackHeadlessToTheSameSummary) {
    std::string why;
    const std::unique_ptr<XvfbDisplay> display = XvfbDisplay::Start(1280, 720, &why);
    ASSERT_NE(display, nullptr) << why;
    std::vector<ReplayBattle> battles;
    {
        GameWorld world(BattleContent::Load(),
                        {.adMode = DesktopAdMode::Fill, .dataFolder = {}, .rng = nullptr});
        // A small window keeps the software renderer quick; its driver's allocations are left
        // out of the leak check while it lives.
        if (__lsan_disable) __lsan_disable();
        WindowSettings settings;
        settings.width = 480;
        settings.height = 270;
        settings.vsync = false;
        std::unique_ptr<GameView> view = GameView::Open(world.engine(), settings, &why);
        ASSERT_NE(view, nullptr) << why;
        GameRecorder recorder(world, "window", true);
        Autoplayer player(world, Options(1, AutoplayMode::DeathMatch, 5), autoplayClock.get());
        // Frames of 14.9 to 18.4 ms in whole tenths of a millisecond, as the window steps them.
        const int ticks[] = {167, 149, 184, 171, 158, 166, 175};
        int frame = 0;
        player.frameLength = [&] { return ticks[frame++ % 7] * InputFrameCodec::kTick; };
        player.afterFrame = [&] { view->Present(); };
        const bool ran = player.Run();
        battles = recorder.battles();
        view.reset();
        if (__lsan_enable) __lsan_enable();
        ASSERT_TRUE(ran) << player.session().error();
    }
    ASSERT_EQ(battles.size(), 1u);
    Replay(battles);
}

// A check that stops the run inside a battle leaves that battle's replay, named, and it plays.
TEST_F(GameReplayTest, ARunStoppedInsideABattleLeavesThatBattlesReplay) {
    test::TempDir dir;
    std::optional<std::filesystem::path> written;
    {
        GameWorld world(BattleContent::Load());
        GameRecorder recorder(world, "autoplay", false);
        Autoplayer player(world, Options(1, AutoplayMode::DeathMatch, 8), autoplayClock.get());
        // A bot carried off the navigation mesh: the combatants' check stops the run.
        while (player.Frame())
            if (const BattleSceneParts* b = world.battle(); b && b->arena.controller)
                for (Player* p : b->arena.controller->Players())
                    if (p && p != b->arena.controller->Player() && !p->IsDead &&
                        Time::timeAsDouble() > 4.0)
                        p->transform().SetPosition(Vec3{500.f, 0.f, 500.f});
        ASSERT_TRUE(player.session().failed());
        written = AutoplayReplays::WriteFailure(recorder, std::nullopt, dir.path());
    }
    ASSERT_TRUE(written);
    EXPECT_EQ(written->filename(), "autoplay-stopped-in-battle-1.replay");
    const ReplayFile file = ReplayFile::Read(*written);
    ASSERT_EQ(file.battles.size(), 1u);
    EXPECT_EQ(file.battles[0].summary["result"], "unfinished");
    EXPECT_GT(file.battles[0].frameCount, 0u);
    // The bot was moved by hand, which a replay does not do: it plays, to its own end.
    EXPECT_NO_THROW(GameReplay::Play(file.battles[0], {}));
}

}  // namespace
}  // namespace ab
