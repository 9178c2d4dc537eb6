#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>
#include <memory>
#include <string>

#include "TamperingStore.h"
#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplayClock.h"
#include "app/autoplay/AutoplayFixture.h"
#include "app/autoplay/Autoplayer.h"
#include "battle_ui/GameResultController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "league/LeagueManager.h"
#include "platform/scene/Ref.h"
#include "platform/ui/Button.h"
#include "profile/RankManager.h"
#include "services/LanguageScope.h"

namespace ab {
namespace {

// Short autoplay runs on an in-memory profile, each with one fault put into the game: every
// check must notice its fault and stop the run with it, naming the battle; the run without a
// fault passes.
class AutoplayChecksTest : public test::AutoplayTest {
protected:
    void SetUp() override {
        test::AutoplayTest::SetUp();
        tampering = std::make_shared<test::TamperingStore>(store);
        Preferences::Bind(tampering);
        world = std::make_unique<GameWorld>(BattleContent::Load());
    }
    void TearDown() override {
        world.reset();
        test::AutoplayTest::TearDown();
    }

    // Plays `battles` short Death matches, running `fault` after every frame; the run's error,
    // or empty when it passed.
    std::string Play(int battles, const std::function<void(GameWorld&)>& fault = {},
                     double giveUpSeconds = 8) {
        AutoplayOptions options;
        options.battles = battles;
        options.giveUpSeconds = giveUpSeconds;
        Autoplayer player(*world, options, autoplayClock.get());
        // The fault runs only after a frame that returned true, so nothing is changed once the run
        // has ended.
        while (player.Frame())
            if (fault) fault(*world);
        const AutoplaySession& s = player.session();
        return s.failed() ? s.error() : std::string();
    }
    // The first living bot of the battle under way, or null.
    Player* Bot() {
        // There is no battle while the world is on another screen, such as the menu, so callers
        // must expect null on many frames.
        const BattleSceneParts* battle = world->battle();
        ArenaController* match = battle ? battle->arena.controller : nullptr;
        if (!match) return nullptr;
        for (Player* p : match->Players())
            if (p && p != match->Player() && !p->IsDead) return p;
        return nullptr;
    }

    std::shared_ptr<test::TamperingStore> tampering;
    std::unique_ptr<GameWorld> world;
};

TEST_F(AutoplayChecksTest, ARunWithoutAFaultPassesAndStoresWhatItReports) {
    AutoplayOptions options;
    options.battles = 2;
    options.giveUpSeconds = 8;
    Autoplayer player(*world, options, autoplayClock.get());
    ASSERT_TRUE(player.Run()) << player.session().error();
    const auto& battles = player.session().battles();
    ASSERT_EQ(battles.size(), 2u);
    EXPECT_EQ(prefs().GetDeathMatchCount(), 2);
    EXPECT_EQ(battles.back().balance, prefs().GetCoins());
    // The profile counts ranks from zero and the report from one: a stored 0 is reported as 1.
    EXPECT_EQ(battles.back().rank, prefs().GetRank() + 1);
    EXPECT_NE(world->menu(), nullptr) << "the run ends home again";
}

// The rank reached after 19 (shown 20) unlocks nothing, so the rank-up window without rewards
// opens, with an OK button of its own: the run must close that one and go on.
TEST_F(AutoplayChecksTest, ARankUpThatUnlocksNothingIsClosedAndTheRunGoesOn) {
    constexpr int kRank = 18;  // the next one, 19, unlocks no item
    ASSERT_TRUE(prefs().SetRank(kRank));
    // One point short of the threshold, so the first experience paid raises the rank. Experience
    // takes a kill, which is why the kills are asserted before the rank is compared.
    ASSERT_TRUE(prefs().SetRankProgress(RankManager::ThresholdOf(kRank) - 1));
    AutoplayOptions options;
    options.battles = 1;
    options.giveUpSeconds = 40;  // long enough to kill
    Autoplayer player(*world, options, autoplayClock.get());
    ASSERT_TRUE(player.Run()) << player.session().error();
    ASSERT_GT(player.session().battles().front().kills, 0);
    EXPECT_GT(prefs().GetRank(), kRank);
}

// The tamper function gets a key and its integer value and returns the value to use in its place;
// it must hand back other keys' values unchanged.
struct StoreFault {
    const char* name;
    test::TamperingStore::Tamper tamper;
    const char* expected;  // in the error
};

TEST_F(AutoplayChecksTest, AFaultyPaymentStopsTheRunAtItsBattle) {
    // With the first fault a balance of 50 becomes 57, and the error has to name exactly that
    // difference of 7. Zero is left alone there, so an empty balance does not trip the check
    // before anything is paid.
    const StoreFault faults[] = {
        {"coins stored a little off",
         [](std::string_view key, std::int32_t v) { return key == "coins" && v > 0 ? v + 7 : v; },
         "7 unaccounted for"},
        {"coins stored below zero",
         [](std::string_view key, std::int32_t v) { return key == "coins" ? -1 : v; }, "negative"},
        {"rank experience stored a little off",
         [](std::string_view key, std::int32_t v) {
             return key == "rank_progress" && v > 0 ? v + 5 : v;
         },
         "rank experience"},
    };
    for (const StoreFault& f : faults) {
        SCOPED_TRACE(f.name);
        // The fixture is already set up when the loop begins, so each case first takes it down.
        // The new tampering store starts without the previous case's fault, and the last SetUp is
        // matched by the framework's own TearDown.
        TearDown();
        SetUp();
        // Set after SetUp, so the world is built on true values and only the run sees the fault.
        tampering->tamper = f.tamper;
        // Long enough for the first battle to kill, so that it pays coins and experience.
        const std::string error = Play(2, {}, 40);
        // Two battles were asked for, so naming battle 1 shows that the run stopped at the first
        // bad payment.
        EXPECT_NE(error.find("battle 1 (Arena_"), std::string::npos) << error;
        EXPECT_NE(error.find(f.expected), std::string::npos) << error;
    }
}

TEST_F(AutoplayChecksTest, ABadCombatantStopsTheRun) {
    struct Case {
        const char* name;
        std::function<void(Player&)> fault;
        const char* expected;
    };
    const float nan = std::numeric_limits<float>::quiet_NaN();
    // The second case needs a check of its own kind: ordered comparisons with NaN are false, so a
    // test for "too far away" would not catch it.
    const Case cases[] = {
        {"a bot off the mesh",
         [](Player& bot) {
             bot.transform().SetPosition(Vec3{500.f, 0.f, 500.f});
         },
         "off the navigation mesh"},
        {"a bot at no place", [nan](Player& bot) { bot.transform().SetPosition(Vec3{nan}); },
         "stands at (nan"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        TearDown();
        SetUp();
        // The bot is displaced again after every frame, so the game cannot walk it back before the
        // check looks. Frames without a living bot are left alone.
        const std::string error = Play(1, [&](GameWorld&) {
            if (Player* bot = Bot()) c.fault(*bot);
        });
        EXPECT_NE(error.find("battle 1 (Arena_"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST_F(AutoplayChecksTest, ABotThatStandsStillForTenSecondsStopsTheRun) {
    // The same bot is held across frames, since the check is about one bot staying in place. If it
    // dies, another is picked with its own spot and the wait starts over, which the limit of 60
    // seconds leaves room for.
    Ref<Player> held;
    Vec3 spot{0};
    const std::string error = Play(
        1,
        [&](GameWorld&) {
            if (!held || held->IsDead) {
                held = Bot();
                if (held) spot = held->transform().position();
            }
            if (Player* bot = held.get()) bot->transform().SetPosition(spot);
        },
        60);
    EXPECT_NE(error.find("battle 1 (Arena_"), std::string::npos) << error;
    EXPECT_NE(error.find("has stood still"), std::string::npos) << error;
}

TEST_F(AutoplayChecksTest, AScreenWhoseButtonDoesNothingStopsTheRunNamingIt) {
    // Switched off after every frame, so the button stays dead even if the game enables it when
    // the result opens.
    const std::string error = Play(1, [](GameWorld& w) {
        if (const BattleSceneParts* battle = w.battle())
            if (Button* home = battle->flow.result.home) home->interactable = false;
    });
    EXPECT_NE(error.find("battle 1 (Arena_"), std::string::npos) << error;
    // The leading parenthesis closes the one opened in "battle 1 (Arena_", so this text must
    // directly follow the battle's name.
    EXPECT_NE(error.find("): nothing moved on"), std::string::npos) << error;
    EXPECT_NE(error.find("Home is hidden or not interactable"), std::string::npos) << error;
}

}  // namespace
}  // namespace ab
