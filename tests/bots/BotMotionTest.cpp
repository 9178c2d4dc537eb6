/*
 * Plays 45 simulated seconds of full arena scenes and measures how long a bot stays in one spot
 * while it has an opponent. The set-up registers the scenes with the real bot brain, and loading
 * one hands its controller back through the extend hook. The test then steps the engine frame by
 * frame and compares the longest standstill with the limit. Mode and league state are shared
 * beyond one test, so they are chosen before the scene loads and reset afterwards.
 */
#include <gtest/gtest.h>

#include <map>

#include "arena/ArenaContent.h"
#include "arena/ArenaSceneBuilder.h"
#include "bots/BotController.h"
#include "bots/ZoningBotController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "services/VibrationHandler.h"
#include "league/LeagueManager.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "profile/ProfileFixture.h"

namespace ab::test {
namespace {

// Whole arena scenes with real bots (the user stands where it was placed): over 45 s of
// play no living bot that has an opponent stays put, crowds and narrow gaps included.
class BotMotionTest : public ProfileTest {
protected:
    static constexpr float kStillDistance = 0.5f;  // world units: less counts as standing
    static constexpr double kMaxStillSeconds = 5.0;

    void SetUp() override {
        ProfileTest::SetUp();
        LeagueManager::ResetInstance();
        VibrationHandler::SetDevice(nullptr);
        // Loaded on the first set-up and reused by later tests in the same process.
        static const auto content = ArenaContent::Load(AB_DATA_DIR);
        ArenaSceneOptions options;
        options.botBrainFactory = [](GameObject& bot) -> BotBrain* {
            return bot.AddComponent<BotController>();
        };
        options.zoningBotController = ZoningBotController::CreateTemplate();
        options.extend = [this](Engine&, const ArenaScene& s) { arena = s.controller; };
        ArenaSceneBuilder::RegisterAll(engine.scenes(), content, options);
    }
    void TearDown() override {
        // The mode is static and would otherwise carry over from the league test into whatever
        // runs next.
        ArenaController::mode = Mode::DeathMatch;
        LeagueManager::ResetInstance();
        ProfileTest::TearDown();
    }

    // Runs `seconds` and returns the longest time one bot stood still while it had somebody
    // to walk to.
    double LongestStill(double seconds) {
        // One bot's current standstill: where it began, when it began, and the PlayerInfo it
        // belongs to.
        struct Watch {
            const PlayerInfo* life = nullptr;
            Vec3 anchor{0};
            double since = 0;
        };
        std::map<std::uint64_t, Watch> watches;  // by object id: creation order
        double longest = 0;
        for (double t = 0; t < seconds; t += kFrame) {
            engine.Step(kFrame);
            // The user counts too. With fewer than two alive there is nobody to walk to, and the
            // clocks restart below.
            int alive = 0;
            for (const Player* p : arena->Players())
                alive += !p->IsDead;
            for (const Player* p : arena->Players()) {
                Watch& w = watches[p->gameObject().id()];
                const Vec3 here = p->transform().position();
                if (p->IsUser()) continue;
                // Distance is taken from the anchor, not from the previous frame, so trembling
                // within 0.5 units still counts as standing, while two steps of 0.3 the same way
                // make 0.6 and restart the clock. A new watch has no life yet, so a bot's first
                // frame always sets its anchor.
                if (w.life != p->Info.get() || alive < 2 ||
                    Mathf::Distance(here, w.anchor) > kStillDistance) {
                    w = {p->Info.get(), here, t};
                    continue;
                }
                longest = std::max(longest, t - w.since);
            }
        }
        return longest;
    }

    static constexpr double kFrame = 1.0 / 60.0;
    // The engine is declared before the systems that take a reference to it, so it is built first
    // and destroyed last.
    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    ArenaController* arena = nullptr;
};

TEST_F(BotMotionTest, DeathMatchBotsNeverStandStill) {
    ArenaController::mode = Mode::DeathMatch;
    ASSERT_TRUE(engine.LoadScene("Arena_2_3"));
    ASSERT_NE(arena, nullptr);
    EXPECT_LT(LongestStill(45.0), kMaxStillSeconds);
    // A full death match starts with the user and 15 bots, 16 in all, so a higher count means
    // replacements came.
    EXPECT_GT(arena->PlayersSpawned(), 16) << "bots died and were replaced meanwhile";
}

TEST_F(BotMotionTest, LeagueBotsNeverStandStillAsTheZoneShrinks) {
    ArenaController::mode = Mode::League;
    // The zone is set and the battle prepared before the load, because the scene's name comes from
    // the league manager.
    LeagueManager::Instance().SetActiveZone(4);
    LeagueManager::Instance().PrepareForBattle();
    ASSERT_TRUE(engine.LoadScene(LeagueManager::Instance().ActiveArena()));
    ASSERT_NE(arena, nullptr);
    EXPECT_LT(LongestStill(45.0), kMaxStillSeconds);
}

}  // namespace
}  // namespace ab::test
