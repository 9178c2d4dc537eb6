/*
 * Checks the tables that turn account rank or league into a bot's scatter, and that started bots
 * take the value which fits the mode. Rank or league is set before the arena is built, because
 * building also runs the frame on which the bots start.
 */
#include "BotFixture.h"
#include "bots/BotSettings.h"
#include "league/LeagueManager.h"

namespace ab::test {
namespace {

TEST(BotSettingsTest, DispersionFallsWithTheAccountRankAndTheLeague) {
    using D = BotSettings::Dispersion;
    // The samples sit around the steps: the value drops at ranks 2, 5 and 12 and then stays at 4.
    const std::pair<int, int> byRank[] = {{0, 10}, {1, 10}, {2, 8},  {4, 8},
                                          {5, 6},  {11, 6}, {12, 4}, {40, 4}};
    for (auto [rank, value] : byRank)
        EXPECT_EQ(D::GetRankBasedValue(rank), value) << rank;
    const std::pair<int, int> byLeague[] = {{0, 7}, {1, 5}, {2, 3}, {3, 3}};
    for (auto [league, value] : byLeague)
        EXPECT_EQ(D::GetLeagueBasedValue(league), value) << league;
    EXPECT_EQ(BotSettings::LevelImprovementBaseOnKills, 5);
    EXPECT_EQ(BotSettings::EquipImprovementBaseOnKills, 10);
}

using BotStartTest = BotTest;

TEST_F(BotStartTest, ADeathMatchBotScattersByTheUsersRankAndHasNoSensor) {
    prefs().SetRank(12);
    // A sensor template is handed over on purpose, so its absence from the bots below is due to
    // the mode and not to a missing template.
    ArenaController* arena =
        Build(ArenaOptions{},
              std::make_shared<RecipeTemplate>("ZoningBotController", [](Engine& e, Transform* p) {
                  return e.CreateObject("ZoningBotController", p);
              }));
    ASSERT_EQ(Bots(*arena).size(), 15u);
    for (Player* bot : Bots(*arena)) {
        ASSERT_NE(BrainOf(*bot), nullptr);
        EXPECT_EQ(BrainOf(*bot)->dispersion, 4);
        EXPECT_EQ(BrainOf(*bot)->predefineAbilities.size(), 3u);
        EXPECT_EQ(bot->transform().Find("ZoningBotController"), nullptr);
    }
}

TEST_F(BotStartTest, ALeagueBotScattersByTheActiveLeague) {
    prefs().SetRank(0);  // the rank plays no part in league
    // Both leagues give 3, whereas rank 0 would give 10, so the result shows which table was used.
    for (int league : {2, 3}) {
        SCOPED_TRACE(league);
        LeagueManager::ResetInstance();
        LeagueManager::Instance().SetActiveLeague(league);
        ArenaController* arena = BuildDuel();
        ASSERT_EQ(Bots(*arena).size(), 1u);
        EXPECT_EQ(BrainOf(*Bots(*arena).front())->dispersion, 3);
        // Removes this arena, with a frame for it to take effect, before the next pass builds its
        // own.
        engine.Destroy(&arena->gameObject());
        Frames(1);
    }
}

}  // namespace
}  // namespace ab::test
