/*
 * Plays league stages in the fixture's arena and checks who takes part, what they start with and
 * how a stage ends, by clearing it or by the user's death. The arena is filled when BuildArena
 * returns, so starting counts are read at once, while replacements and announcements need Run to
 * pass their delays. Progress through arenas and zones is kept in the LeagueManager singleton, so
 * a test that needs a certain starting point sets it there before building.
 */
#include "CombatFixture.h"
#include "combat/Character.h"
#include "league/LeagueManager.h"
#include "league/Zoning.h"
#include "platform/navigation/NavMeshAgent.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab::test {
namespace {

using LeagueStageTest = CombatTest;

// Counts and a list instead of flags, so an announcement made twice shows up.
struct Outcomes {
    int revives = 0, stages = 0;
    std::vector<bool> results;
};

// The callbacks hold o by reference, so it has to live as long as the arena may call them.
void Listen(ArenaController& arena, Outcomes& o) {
    arena.ReviveAction = [&o] { ++o.revives; };
    arena.StageIndicationAction = [&o] { ++o.stages; };
    arena.ResultAction = [&o](bool win) { o.results.push_back(win); };
}

// Kills bots one at a time (each death frees an object the generator refills) until `deaths`
// have been counted.
void KillUntil(CombatTest& t, ArenaController& arena, int deaths) {
    // The guard ends the loop after 400 rounds, 100 simulated seconds, if no more bots come; the
    // caller's checks then see too few deaths.
    for (int guard = 0; arena.KilledPlayers() < deaths && guard < 400; ++guard) {
        // Fetched anew each round, since a death and a refill change who is there; an empty list
        // just means waiting another quarter second.
        const std::vector<Player*> bots = t.Bots(arena);
        if (!bots.empty()) bots.front()->Die(arena.Player());
        t.Run(0.25);
    }
}

struct PoolCase {
    int players;
    // How many may be in the arena at a time, the user included.
    int limit;
};

class LeaguePoolTest : public CombatTest, public ::testing::WithParamInterface<PoolCase> {};

TEST_P(LeaguePoolTest, AtMostPlayersMinusFiveExistAtOnce) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(GetParam().players);
    ArenaController* arena = BuildArena(o);
    EXPECT_EQ(arena->PlayersLimit(), GetParam().limit);
    EXPECT_EQ(arena->Players().size(), static_cast<size_t>(GetParam().limit));
    // Counts the whole stage, also those yet to appear: 12 are alive while 7 stand in the arena.
    EXPECT_EQ(arena->AlivePlayersCount(), GetParam().players);
}

// The limit is players - 5, capped at 16: 21 just reaches the cap, and 40 would give 35 but stays
// at 16.
INSTANTIATE_TEST_SUITE_P(Stages, LeaguePoolTest,
                         ::testing::Values(PoolCase{7, 2}, PoolCase{12, 7}, PoolCase{21, 16},
                                           PoolCase{40, 16}));

TEST_F(LeagueStageTest, WithSixPlayersOnlyTheUserTakesPart) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(6);
    ArenaController* arena = BuildArena(o);
    EXPECT_EQ(arena->Players().size(), 1u);
    EXPECT_TRUE(arena->Player());
    // Two seconds in which a bot could be added; the limit of 6 - 5 = 1 is already taken up by the
    // user.
    Run(2);
    EXPECT_EQ(arena->Players().size(), 1u);
}

TEST_F(LeagueStageTest, TheUserGetsTheStageModifiersAndBotsTheirLevelAndGear) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(12);
    o.setting.damageMod = 1.5f;
    o.setting.abilityDamageMod = 1.25f;
    o.setting.stunMod = 2.f;
    o.setting.startLevel = 4;
    o.setting.equipPoints = 5;
    o.setting.minQuality = Quality::Rare;
    o.setting.maxQuality = Quality::Epic;
    ArenaController* arena = BuildArena(o);
    Player* user = arena->Player();
    EXPECT_EQ(user->dmgMod, 1.5f);
    EXPECT_EQ(user->admgMod, 1.25f);
    EXPECT_EQ(user->stunMod, 2.f);
    for (Player* bot : Bots(*arena)) {
        EXPECT_EQ(bot->dmgMod, 1.f);
        EXPECT_EQ(bot->stunMod, 1.f);
        EXPECT_EQ(bot->Info->Level, 4);
        // The model shown bears the character's name, which leads back to that character's quality
        // and health.
        const std::string name = bot->character->activeModel()->name();
        const auto& characters = CharactersData::InitialData().data;
        const auto c = std::find_if(characters.begin(), characters.end(),
                                    [&](const CharacterData& d) { return d.name == name; });
        ASSERT_NE(c, characters.end());
        EXPECT_GE(c->quality, Quality::Rare);
        EXPECT_LE(c->quality, Quality::Epic);
        // The gear level of 2 decides the health here, not the bot's level of 4.
        EXPECT_EQ(bot->Info->Stats.Health, Stats::LevelValue(c->health, 2));  // 5 / 2
    }
}

TEST_F(LeagueStageTest, ACarriedRecordIsReusedWithANewSpawn) {
    auto carried = std::make_shared<PlayerInfo>(5, CharactersData::BuiltIn().data[2],
                                                WeaponsData::BuiltIn().data[3]);
    carried->tag = "Player";
    carried->nick = "Carried";
    carried->AbilitiesKeys = {};
    // Has to come before BuildArena, which already places the user with this record.
    LeagueManager::Instance().SetPlayerInfo(carried);
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    ArenaController* arena = BuildArena(o);
    EXPECT_EQ(arena->Player()->Info, carried);
    EXPECT_EQ(arena->Player()->Info->Level, 5);
    EXPECT_EQ(Bots(*arena).front()->Info->Level, 5);  // max(user level, startLevel)
    // The spawn points lie 8 units from the origin, so a zero here would mean that none was
    // assigned.
    EXPECT_NE(carried->spawn, Vec3{0});
}

// A stage of 12: the safe zone starts once all 12 have appeared; after 11 deaths with the user
// alive the stage is cleared, the user dances and 2 s later stands on the bonus island.
TEST_F(LeagueStageTest, AStageOfTwelveEndsAfterElevenDeathsOnTheIsland) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(12);
    o.zone = true;
    o.island = true;
    ArenaController* arena = BuildArena(o);
    Outcomes out;
    Listen(*arena, out);
    Tune(*arena->Player());
    KillUntil(*this, *arena, 10);
    Run(4);  // the twelfth appears
    EXPECT_EQ(arena->PlayersSpawned(), 12);
    // Of the 7 combatant objects 2 are alive, the user and the last bot, and the other 5 wait.
    EXPECT_EQ(arena->PoolSize(), 5u);  // no thirteenth
    EXPECT_TRUE(arena->ActiveZoning());
    EXPECT_TRUE(arena->Zoning()->isActive);
    EXPECT_EQ(arena->AlivePlayersCount(), 2);
    EXPECT_FALSE(arena->RoundIsOver());

    // The loop runs just a quarter of a second after this last death, so the checks before
    // Run(2.1) see the dance and not yet the move to the island.
    KillUntil(*this, *arena, 11);
    EXPECT_TRUE(arena->completionTriggered());
    Player* user = arena->Player();
    EXPECT_TRUE(user->IsDancig);
    EXPECT_TRUE(user->isUnbreakable);
    EXPECT_FALSE(arena->ActiveZoning());
    EXPECT_FALSE(arena->Zoning()->isActive);
    EXPECT_EQ(LeagueManager::Instance().ActiveArenaIndex(), 1);
    Run(2.1);
    EXPECT_EQ(out.stages, 1);
    EXPECT_TRUE(out.results.empty());
    EXPECT_FALSE(arena->Zoning()->gameObject().activeSelf());
    EXPECT_LT(Mathf::Distance(user->transform().position(), kIsland), 0.5f);
    Run(3);
    EXPECT_EQ(out.stages, 1);  // once per scene
    EXPECT_EQ(LeagueManager::Instance().ActiveArenaIndex(), 1);
}

TEST_F(LeagueStageTest, ClearingTheZonesLastArenaIsAWin) {
    // The arena index goes from 0 to 2, the last of the three stages BuildArena puts in a zone.
    LeagueManager::Instance().NextStage();
    LeagueManager::Instance().NextStage();  // now in the zone's third arena
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(7);
    ArenaController* arena = BuildArena(o);
    Outcomes out;
    Listen(*arena, out);
    KillUntil(*this, *arena, 6);
    Run(2.1);
    EXPECT_EQ(out.results, std::vector<bool>{true});
    EXPECT_EQ(out.stages, 0);
    EXPECT_EQ(LeagueManager::Instance().ZonePassed(), 1);
}

// The user's death is announced once, 2 s later; a revive lowers the death count, brings the
// user back where it fell with full health and 2 s of invulnerability, and the match goes on.
TEST_F(LeagueStageTest, TheUsersDeathOffersAReviveThatLowersTheCount) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(12);
    ArenaController* arena = BuildArena(o);
    Outcomes out;
    Listen(*arena, out);
    Player* user = arena->Player();
    Tune(*user);
    const Vec3 fell = user->transform().position();
    user->Die(Bots(*arena).front());
    EXPECT_EQ(arena->KilledPlayers(), 1);
    // 1.9 s and then 0.2 s bracket the 2 s delay; the further 3 s show that the offer is not
    // repeated.
    Run(1.9);
    EXPECT_EQ(out.revives, 0);
    Run(0.2);
    EXPECT_EQ(out.revives, 1);
    Run(3);
    EXPECT_EQ(out.revives, 1);

    arena->Revive();
    arena->ResetCompletionTrigger();
    EXPECT_TRUE(arena->Revived());
    EXPECT_EQ(arena->KilledPlayers(), 0);
    EXPECT_EQ(arena->AlivePlayersCount(), 12);
    EXPECT_FALSE(user->IsDead);
    EXPECT_EQ(user->Info->CurrentHealth, 1000);
    EXPECT_NE(std::find(arena->Players().begin(), arena->Players().end(), user),
              arena->Players().end());
    Frames(1);
    EXPECT_LT(Mathf::Distance(user->transform().position(), fell), 0.5f);

    arena->Revive();  // the user is alive: nothing to undo
    // A second revive that counted blindly would bring this to -1.
    EXPECT_EQ(arena->KilledPlayers(), 0);
    Run(1);
    EXPECT_FALSE(arena->completionTriggered());
}

TEST_F(LeagueStageTest, EveryLeagueBotCarriesOneVoidBorderSensor) {
    ArenaOptions o;
    o.mode = Mode::League;
    o.setting = LeagueStage(9);
    o.sensor = true;
    ArenaController* arena = BuildArena(o);
    Player* bot = Bots(*arena).front();
    EXPECT_TRUE(bot->transform().Find("Sensor"));
    EXPECT_FALSE(arena->Player()->transform().Find("Sensor"));
    bot->Die(arena->Player());
    Run(3.7);
    // Unless the bot is back, the count below would prove nothing, because it is the second
    // placement that could add another sensor.
    ASSERT_FALSE(bot->IsDead);  // placed again
    int sensors = 0;
    for (Transform* child : bot->transform().children())
        if (child->gameObject().name() == "Sensor") ++sensors;
    EXPECT_EQ(sensors, 1);
}

}  // namespace
}  // namespace ab::test
