#include <algorithm>
#include <set>

#include "CombatFixture.h"
#include "combat/Character.h"
#include "combat/CharacterSounds.h"
#include "combat/Weapon.h"
#include "league/LeagueManager.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Clock.h"
#include "platform/core/Rng.h"
#include "platform/render/Camera.h"
#include "profile/ArmoryManager.h"
#include "profile/CharactersData.h"
#include "profile/Preferences.h"
#include "profile/WeaponsData.h"
#include "services/AudioManager.h"

namespace ab::test {
namespace {

using ArenaControllerTest = CombatTest;

// Kills every living bot (by the user) and waits until the generator has refilled the field.
void KillBots(CombatTest& t, ArenaController& arena) {
    for (Player* bot : t.Bots(arena))
        bot->Die(arena.Player());
}

GameObject* AddCamera(Engine& engine, const Vec3& at, const Vec3& forward) {
    GameObject* o = engine.CreateObject("camera");
    o->SetTag("MainCamera");
    o->AddComponent<Camera>();
    o->transform().SetPositionAndRotation(at, Mathf::LookRotation(forward));
    return o;
}

TEST_F(ArenaControllerTest, ADeathMatchStartsWithTheUserAndFifteenBots) {
    prefs().SetNick("Hero");
    prefs().SetCharacter("Knight");
    prefs().SetWeapon("Katana");
    ArenaController* arena = BuildArena({});
    ASSERT_TRUE(arena->Player());
    EXPECT_EQ(arena->PlayersLimit(), 16);
    EXPECT_EQ(arena->Players().size(), 16u);
    EXPECT_EQ(arena->PoolSize(), 0u);
    EXPECT_EQ(arena->PlayersSpawned(), 16);
    EXPECT_EQ(arena->AlivePlayersCount(), 16);
    EXPECT_EQ(brainsAdded.size(), 15u);

    Player* user = arena->Player();
    EXPECT_TRUE(user->IsUser());
    EXPECT_EQ(user->Info->nick, "Hero");
    EXPECT_EQ(user->Info->Level, 1);
    EXPECT_EQ(user->character->activeModel()->name(), "Knight");
    EXPECT_EQ(user->character->weapon()->name, "Katana");
    EXPECT_EQ(user->character->animator()->controller(), user->character->weapon()->controller());
    EXPECT_EQ(LeagueManager::Instance().PlayerInfo(), user->Info);  // carried in both modes
    EXPECT_EQ(user->dmgMod, 1.f);

    // Every bot stands on its own spawn point; the user's point is nobody else's.
    std::set<std::string> nicks;
    std::set<std::pair<int, int>> points;
    for (Player* p : arena->Players()) {
        nicks.insert(p->Info->nick);
        const Vec3 at = p->Info->spawn;
        points.insert(
            {static_cast<int>(std::round(at.x * 10)), static_cast<int>(std::round(at.z * 10))});
        if (!p->IsUser()) {
            EXPECT_EQ(p->gameObject().tag(), "Bot");
            EXPECT_TRUE(p->GetComponent<CountingBrain>());
        }
    }
    EXPECT_EQ(nicks.size(), 16u);
    EXPECT_EQ(points.size(), 16u);
    EXPECT_EQ(arena->RoundIsOver(), false);
}

// The user starts where it has room: on the spawn point farthest from the nearest point a
// starting bot takes (the first points in order, the user's left out); equally roomy points
// share the draw, and no bot starts on the user's point.
TEST_F(ArenaControllerTest, TheUserStartsOnTheRoomiestSpawnPoint) {
    ArenaOptions o;
    for (int i = 0; i < 15; ++i)  // a row 8 m apart: where the bots start
        o.spawnAt.push_back(Vec3{8.f * static_cast<float>(i), 0, 0});
    o.spawnAt.push_back(Vec3{-30, 0, 0});  // 30 m from the row
    o.spawnAt.push_back(Vec3{142, 0, 0});  // 30 m from it at the other end
    o.spawnAt.push_back(Vec3{56, 0, 20});  // beside the row: 20 m
    std::set<float> starts;
    for (int field = 0; field < 8; ++field) {
        Rng::Shared().Seed(static_cast<std::uint32_t>(200 + field));
        ArenaController* arena = BuildArena(o);
        const Vec3 at = arena->Player()->Info->spawn;
        starts.insert(at.x);
        for (Player* bot : Bots(*arena)) {
            EXPECT_LE(bot->Info->spawn.x, 112.f + 1e-3f);
            EXPECT_EQ(bot->Info->spawn.z, 0.f);
        }
        engine.Destroy(&arena->gameObject());
        Frames(1);
    }
    EXPECT_EQ(starts, (std::set<float>{-30.f, 142.f})) << "both ends, never the row or its side";
}

// Colours come from the palette, repeats allowed among bots, but no bot ever wears the user's:
// the user's ring stays its own through many fields and refills.
TEST_F(ArenaControllerTest, NoBotWearsTheUsersColour) {
    int bots = 0;
    for (int field = 0; field < 4; ++field) {
        SCOPED_TRACE(field);
        Rng::Shared().Seed(static_cast<std::uint32_t>(100 + field));
        ArenaController* arena = BuildArena({});
        const Color mine = arena->Player()->Info->color;
        EXPECT_NE(std::find(arena->colors.begin(), arena->colors.end(), mine), arena->colors.end());
        for (int round = 0; round < 2; ++round) {  // the first field, then a partial refill
            for (Player* bot : Bots(*arena)) {
                EXPECT_NE(bot->Info->color, mine);
                ++bots;
            }
            KillBots(*this, *arena);
            Run(6);
        }
        engine.Destroy(&arena->gameObject());
        Frames(1);
    }
    EXPECT_GT(bots, 4 * 15);
}

TEST_F(ArenaControllerTest, TheSceneStartIsStampedAndDeathMatchNeverEndsByKills) {
    ArenaController* arena = BuildArena({});
    Frames(1);
    EXPECT_EQ(arena->StartTime(), Clock::Current().UnixSeconds());
    for (int round = 0; round < 2; ++round) {
        KillBots(*this, *arena);
        Run(11);  // 3 s to sink, then one bot every 0.5 s
        EXPECT_EQ(arena->PoolSize(), 0u);
    }
    EXPECT_EQ(arena->KilledPlayers(), 30);
    EXPECT_EQ(arena->AlivePlayersCount(), 16);
    EXPECT_FALSE(arena->RoundIsOver());
    EXPECT_FALSE(arena->completionTriggered());
}

// After 23 kills of the user, a new bot's gear is 2 levels higher (every 10 kills) and it has 4
// more levels (every 5 kills) than level L - 1.
TEST_F(ArenaControllerTest, DeathMatchBotsGrowWithTheUsersKills) {
    ArenaController* arena = BuildArena({});
    Player* user = arena->Player();
    user->Info->Kills = 23;
    user->Info->Level = 6;
    Player* victim = Bots(*arena).front();
    victim->Die(nullptr);
    Run(3.6);
    ASSERT_EQ(arena->PoolSize(), 0u);
    Player* fresh = arena->Players().back();
    EXPECT_EQ(fresh, victim);  // the same object, placed again
    EXPECT_EQ(fresh->Info->Level, 5 + 4);
    const std::string characterName = fresh->character->activeModel()->name();
    const std::string weaponName = fresh->character->weapon()->name;
    const auto& characters = CharactersData::InitialData().data;
    const auto& weapons = WeaponsData::InitialData().data;
    const auto c = std::find_if(characters.begin(), characters.end(),
                                [&](const CharacterData& d) { return d.name == characterName; });
    const auto w = std::find_if(weapons.begin(), weapons.end(),
                                [&](const WeaponData& d) { return d.name == weaponName; });
    ASSERT_NE(c, characters.end());
    ASSERT_NE(w, weapons.end());
    EXPECT_EQ(fresh->Info->Stats.Health, Stats::LevelValue(c->health, 2));
    EXPECT_EQ(fresh->Info->Stats.Damage, Stats::LevelValue(w->damage, 2));
    EXPECT_EQ(fresh->Info->Health, Stats::LevelValue(c->health, 2) + 30 * 8);
    EXPECT_EQ(fresh->Info->AvailableUpgrades, 8);
    // The shared catalogue tables stay as authored.
    EXPECT_EQ(c->lvl, 0);
    EXPECT_EQ(w->lvl, 0);
}

TEST_F(ArenaControllerTest, DeathMatchBotGearStaysWithinTheUsersRankBand) {
    ArenaController* arena = BuildArena({});
    const Quality characterBand = ArmoryManager::Instance().GetMinCharacterQuality();
    const Quality weaponBand = ArmoryManager::Instance().GetMinWeaponQuality();
    for (Player* bot : Bots(*arena)) {
        const std::string name = bot->character->activeModel()->name();
        const CharacterData* c = ArmoryManager::Instance().GetCharacterData(name);
        ASSERT_TRUE(c);
        EXPECT_LE(c->quality, characterBand);
        const WeaponData* w =
            ArmoryManager::Instance().GetWeaponData(bot->character->weapon()->name);
        ASSERT_TRUE(w);
        EXPECT_LE(w->quality, weaponBand);
    }
}

TEST_F(ArenaControllerTest, AReusedBotObjectIsReinitialisedNotGivenASecondBrain) {
    ArenaController* arena = BuildArena({});
    Frames(1);  // the brains start
    Player* bot = Bots(*arena).front();
    CountingBrain* brain = bot->GetComponent<CountingBrain>();
    ASSERT_EQ(brain->inits, 1);
    bot->Die(arena->Player());
    Run(3.6);
    ASSERT_TRUE(bot->gameObject().activeSelf());
    EXPECT_FALSE(bot->IsDead);
    EXPECT_EQ(bot->gameObject().GetComponents<BotBrain>().size(), 1u);
    EXPECT_EQ(brain->inits, 2);
    EXPECT_EQ(brainsAdded.size(), 15u);
}

TEST_F(ArenaControllerTest, ASpawnPointOnScreenIsSkipped) {
    ArenaController* arena = BuildArena({});
    EXPECT_FALSE(arena->IsSpawnOnScreen({8, 0, 0}));  // no camera: nothing is on screen
    GameObject* camera = AddCamera(engine, {0, 1, 0}, {1, 0, 0});
    EXPECT_TRUE(arena->IsSpawnOnScreen({8, 0, 0}));
    EXPECT_FALSE(arena->IsSpawnOnScreen({-8, 0, 0}));  // behind
    EXPECT_FALSE(arena->IsSpawnOnScreen({8, 0, 20}));  // beside the view

    // Seen from above, every point is on screen: no bot comes back.
    camera->transform().SetPositionAndRotation({0, 30, 0},
                                               Mathf::LookRotation({0, -1, 0}, {0, 0, 1}));
    KillBots(*this, *arena);
    Run(6);
    EXPECT_EQ(arena->PoolSize(), 15u);

    // Looking along +X: only the points behind and beside the camera are used.
    camera->transform().SetPositionAndRotation({0, 1, 0}, Mathf::LookRotation({1, 0, 0}));
    Run(8);
    EXPECT_LT(arena->PoolSize(), 15u);
    for (Player* bot : Bots(*arena))
        EXPECT_FALSE(arena->IsSpawnOnScreen(bot->Info->spawn));
}

TEST_F(ArenaControllerTest, StopRemovesTheBotsAndEndsGeneration) {
    ArenaController* arena = BuildArena({});
    Player* victim = Bots(*arena).front();
    victim->Die(arena->Player());
    arena->Stop();
    Frames(1);
    ASSERT_EQ(arena->Players().size(), 1u);
    EXPECT_EQ(arena->Players().front(), arena->Player());
    Run(5);
    EXPECT_EQ(arena->Players().size(), 1u);
    EXPECT_TRUE(arena->Player());
}

TEST_F(ArenaControllerTest, TheUserNeverGoesBackToThePool) {
    ArenaController* arena = BuildArena({});
    Player* user = arena->Player();
    user->Die(Bots(*arena).front());
    arena->BackToPool(user);
    Run(3);
    EXPECT_TRUE(user->gameObject().activeSelf());
    EXPECT_EQ(arena->PoolSize(), 0u);
    EXPECT_EQ(Bots(*arena).front()->Info->Kills, 1);
}

TEST_F(ArenaControllerTest, AStoredSelectionMissingFromTheCatalogueStillPlaces) {
    prefs().SetCharacter("Nobody");
    prefs().SetWeapon("Stick");
    ArenaController* arena = BuildArena({});
    Player* user = arena->Player();
    ASSERT_TRUE(user);
    EXPECT_TRUE(user->character->weapon());
    EXPECT_GT(user->Info->Health, 0);
}

// An empty stored catalogue used to leave the spawner taking the first record of an empty list.
TEST_F(ArenaControllerTest, AnEmptyStoredCatalogueStillPlacesTheUserFromTheBuiltInTable) {
    for (const char* key : {"characters_data", "weapons_data"})
        store->SetString(key, R"({"data":[]})");
    for (const char* key : {"characters_version", "weapons_version"})
        store->SetString(key, Preferences::ApplicationVersion());
    prefs().SetCharacter("Nobody");
    ArenaController* arena = BuildArena({});
    Player* user = arena->Player();
    ASSERT_TRUE(user);
    EXPECT_EQ(user->Info->Health, CharactersData::BuiltIn().data.front().health);
    EXPECT_EQ(user->character->weapon()->name, "Sword1");
    EXPECT_EQ(arena->Players().size(), 16u);
}

// The user's sounds come from the user's source, the bots' from theirs: a swing, then one hit
// sound per victim that took damage; each on its own player under its combatant.
TEST_F(ArenaControllerTest, CombatantSoundsTellTheUserFromTheBots) {
    GameObject* audioObject = engine.CreateObject("AudioManager");
    auto* audio = audioObject->AddComponent<AudioManager>();
    const auto clip = [](const char* name) {
        return std::make_shared<AudioClip>(name, 1000, std::vector<float>(200, 0.1f));
    };
    audio->weaponSwing = {clip("swing")};
    audio->weaponHit = {clip("hit")};
    audio->steps = {clip("step")};
    ArenaController* arena = BuildArena({});
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user);
    Tune(*bot);
    Place(*user, {20, 0, 20}, {0, 0, 1});
    Place(*bot, {20, 0, 21.2f}, {0, 0, -1});
    user->Hit(0);
    bot->Info->Stats.EvadeChance = 1;
    user->Hit(0);
    bot->Step();
    // "PlayerAudioSource" or "BotAudioSource" copies under a combatant, with their clips.
    const auto sounds = [](Player& p) {
        std::vector<std::pair<std::string, std::string>> out;
        for (Transform* child : p.transform().children())
            if (auto* s = child->gameObject().GetComponent<AudioSource>(); s && s->clip)
                out.emplace_back(child->gameObject().name(), s->clip->name());
        return out;
    };
    using Played = std::vector<std::pair<std::string, std::string>>;
    EXPECT_EQ(sounds(*user), (Played{{"PlayerAudioSource", "swing"},
                                     {"PlayerAudioSource", "hit"},
                                     {"PlayerAudioSource", "swing"}}));
    EXPECT_EQ(sounds(*bot), (Played{{"BotAudioSource", "step"}}));
    Run(0.35);  // the 0.2 s clips and their 0.1 s tail are over
    EXPECT_TRUE(sounds(*user).empty());

    AudioManager::isSoundsOn = false;
    user->Hit(0);
    bot->Step();
    AudioManager::isSoundsOn = true;
    EXPECT_TRUE(sounds(*user).empty());
    EXPECT_TRUE(sounds(*bot).empty());
}

}  // namespace
}  // namespace ab::test
