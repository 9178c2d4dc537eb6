#include "CombatFixture.h"
#include "combat/ReusableFx.h"
#include "league/Zoning.h"
#include "platform/core/Time.h"

namespace ab::test {
namespace {

using BleedAndZoneTest = CombatTest;

// Steps frames and records (time, health lost) for every change of the victim's health.
std::vector<std::pair<float, float>> Watch(CombatTest& t, Player& victim, double seconds) {
    std::vector<std::pair<float, float>> ticks;
    float last = victim.Info->CurrentHealth;
    const double end = Time::timeAsDouble() + seconds;
    while (Time::timeAsDouble() < end) {
        t.Frames(1);
        if (victim.Info->CurrentHealth != last) {
            ticks.emplace_back(Time::time(), last - victim.Info->CurrentHealth);
            last = victim.Info->CurrentHealth;
        }
    }
    return ticks;
}

TEST_F(BleedAndZoneTest, ABleedOfSixtyTicksTenSixTimesHalfASecondApart) {
    Player* attacker = Spawn({0, 0, 0}, "Player");
    Player* victim = Spawn({3, 0, 0});
    Tune(*attacker);
    Tune(*victim);
    Run(1);
    victim->Bleed(attacker, 60);
    const auto ticks = Watch(*this, *victim, 4);
    ASSERT_EQ(ticks.size(), 6u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].second, 10);
        if (i > 0) {
            EXPECT_GT(ticks[i].first - ticks[i - 1].first, 0.5f);
            EXPECT_LT(ticks[i].first - ticks[i - 1].first, 0.52f);
        }
    }
    EXPECT_EQ(victim->dotAmount, 0);
    EXPECT_FALSE(victim->dotResponsible);
    EXPECT_EQ(victim->Info->BleedSurvive, 1);
    EXPECT_EQ(UiOf(*victim).damages.size(), 6u);  // the user's bleed shows its ticks
}

TEST_F(BleedAndZoneTest, ATinyBleedNeverEndsButHoldsOffRegeneration) {
    Player* victim = Spawn({3, 0, 0});
    Tune(*victim);
    victim->Info->Stats.Regeneration = 0.03f;
    victim->Info->TakeDamage(300);
    victim->Bleed(nullptr, 5);  // ticks of 5 / 6 = 0
    Run(5);
    EXPECT_EQ(victim->dotAmount, 5);
    EXPECT_EQ(victim->Info->CurrentHealth, 700);
}

// A bleed that kills gives its author the kill: coins, experience, the kill feed and a
// BleedKills point.
TEST_F(BleedAndZoneTest, AKillingBleedCreditsTheBleeder) {
    RecordingFlow* flow = AddFlow();
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);  // the user and one bot at once
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    ASSERT_EQ(Bots(*arena).size(), 1u);
    Player* bot = Bots(*arena).front();
    Tune(*user);
    Tune(*bot, 100, 25);
    Run(1);
    bot->Bleed(user, 60);
    Run(1.2);
    EXPECT_TRUE(bot->IsDead);
    EXPECT_EQ(user->Info->Kills, 1);
    EXPECT_EQ(user->Info->Coins, 25);
    EXPECT_EQ(user->Info->Xp, 1);
    EXPECT_EQ(user->Info->BleedKills, 1);
    EXPECT_EQ(bot->Info->BleedSurvive, 0);
    EXPECT_EQ(arena->KilledPlayers(), 1);
    ASSERT_EQ(flow->kills.size(), 1u);
    EXPECT_EQ(flow->kills[0].first, user->Info->nick);
    EXPECT_EQ(flow->streaks, std::vector<int>{0});  // told before the kill was counted
}

// The winner of a league stage dances out its last seconds on the field: a bleed it still
// carries ends with the win instead of killing it on its way to the bonus island (where a dead
// user could neither reach the portal nor be offered a revive).
TEST_F(BleedAndZoneTest, AStageWinnersBleedEndsWithTheWin) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);  // the user and one bot at a time, six bots in all
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    Tune(*user);
    for (int guard = 0; arena->KilledPlayers() < 5 && guard < 100; ++guard) {
        if (const std::vector<Player*> bots = Bots(*arena); !bots.empty()) bots.front()->Die(user);
        Run(0.25);
    }
    for (int guard = 0; Bots(*arena).empty() && guard < 100; ++guard)
        Run(0.25);  // the sixth appears once a corpse has gone back to the pool
    ASSERT_EQ(Bots(*arena).size(), 1u);
    Player* last = Bots(*arena).front();
    user->Info->CurrentHealth = 25;
    user->Bleed(last, 60);  // 10 a tick: dead after three ticks
    last->Die(user);
    Run(3);
    EXPECT_TRUE(user->IsDancig);
    EXPECT_FALSE(user->IsDead);
    EXPECT_EQ(user->dotAmount, 0);
}

TEST_F(BleedAndZoneTest, ABleedKillByTheDeadCreditsTheKillButNoBleedKill) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user, 100, 10);
    Tune(*bot, 100, 10);
    Run(1);
    user->Bleed(bot, 60);
    bot->Bleed(user, 60);
    user->Die(nullptr);  // the user falls first; its bleed on the bot runs on
    Run(1);
    EXPECT_TRUE(bot->IsDead);
    EXPECT_EQ(user->Info->Kills, 1);
    EXPECT_EQ(user->Info->BleedKills, 0);
}

TEST_F(BleedAndZoneTest, OutsideTheZoneACombatantLosesThreePercentEveryHalfSecond) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    o.zone = true;
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user);
    Tune(*bot);
    Place(*user, {15, 0, 0});
    Place(*bot, {2, 0, 0});
    arena->SetActiveZoning(true);
    const auto ticks = Watch(*this, *user, 2.1);
    ASSERT_GE(ticks.size(), 4u);
    for (size_t i = 0; i < ticks.size(); ++i) {
        EXPECT_EQ(ticks[i].second, 30);
        if (i > 0) {
            EXPECT_NEAR(ticks[i].first - ticks[i - 1].first, 0.5f, 0.02f);
        }
    }
    EXPECT_EQ(bot->Info->CurrentHealth, 1000);  // inside
    EXPECT_EQ(UiOf(*user).damages.front().value, 30);
    EXPECT_TRUE(UiOf(*user).damages.front().isSelfDamage);

    arena->SetActiveZoning(false);
    Frames(1);
    EXPECT_FALSE(user->IsOutOfZone);
}

TEST_F(BleedAndZoneTest, TheBorderCountsAsInside) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    o.zone = true;
    o.zoneRadius = 10;
    ArenaController* arena = BuildArena(o);
    EXPECT_FALSE(arena->IsOutsideSafeZone({10, 0, 0}));
    EXPECT_FALSE(arena->IsOutsideSafeZone({0, 0, -10}));
    EXPECT_TRUE(arena->IsOutsideSafeZone({10.01f, 0, 0}));
}

TEST_F(BleedAndZoneTest, ZoneDamageIsAtLeastOneAndKillsWithoutAKiller) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    o.zone = true;
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user);
    Tune(*bot, 100, 20);  // 3 % of 20 rounds to 1
    bot->Info->CurrentHealth = 2;
    Place(*bot, {15, 0, 0});
    Place(*user, {0, 0, 0});
    arena->SetActiveZoning(true);
    Run(0.7);
    EXPECT_EQ(bot->Info->CurrentHealth, 1);
    Run(0.6);
    EXPECT_TRUE(bot->IsDead);
    EXPECT_EQ(user->Info->Kills, 0);
    EXPECT_EQ(arena->KilledPlayers(), 1);
}

TEST_F(BleedAndZoneTest, AStunnedCombatantKeepsItsZoneState) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    o.zone = true;
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    Tune(*user, 100, 100000);
    Place(*user, {15, 0, 0});
    arena->SetActiveZoning(true);
    Frames(2);
    ASSERT_TRUE(user->IsOutOfZone);
    Ability* stun = MakeAbility(0, {{Modification::Stun, 0, 2}});
    user->abilitiesImpact->ApplyModificator(nullptr, *stun->GetComponent<Modificator>(),
                                            Mechanics::Melee);
    Place(*user, {0, 0, 0});  // carried into the zone while stunned
    Frames(5);
    EXPECT_TRUE(user->IsOutOfZone);
    Run(2.2);
    EXPECT_FALSE(user->IsOutOfZone);
}

}  // namespace
}  // namespace ab::test
