/*
 * Prepares the world a combat test runs in and fills it with arenas, combatants and abilities on
 * request. SetUp resets shared state, lays the navigation floor and then creates the registry,
 * from which Spawn draws characters and weapons. The building helpers create their objects in the
 * fixture's engine and hand back plain pointers for the test to adjust. The game mode, the league
 * singletons and the vibration device outlive a test, so TearDown resets them again.
 */
#include "CombatFixture.h"

#include <cmath>

#include "combat/Character.h"
#include "combat/ResourceManager.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "league/LeagueSettings.h"
#include "league/Zoning.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/physics/SphereCollider.h"
#include "profile/ArmoryManager.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"
#include "services/VibrationHandler.h"

namespace ab::test {

// The function-local static loads the content on the first call and later calls share it; each
// test still gets its own registry from it.
const CombatContent& CombatTest::Content() {
    static const std::shared_ptr<const CombatContent> content = CombatContent::Load(AB_DATA_DIR);
    return *content;
}

void CombatTest::SetUp() {
    ProfileTest::SetUp();
    LeagueManager::ResetInstance();
    ArenaController::mode = Mode::DeathMatch;
    VibrationHandler::SetDevice(nullptr);
    VibrationHandler::isOn = true;

    // The floor reaches 30 units from the origin each way, so the spawn ring at 8 and the island
    // at (24, 0, 24) both lie on it.
    NavMeshGeometry floor;
    floor.AddFloorRect(-kFloorHalf, -kFloorHalf, kFloorHalf, kFloorHalf);
    NavMeshBuildResult built = NavMeshBuilder::Build(floor);
    // A failed assertion returns from SetUp at once with registry still null, and GoogleTest then
    // skips the test body.
    ASSERT_TRUE(built.ok()) << built.error;
    ASSERT_TRUE(navigation.SetNavMesh(built.mesh));

    registry = Content().CreateResourceManager(engine);
    // Every combatant of these tests carries a UI that records what it was asked to show.
    std::shared_ptr<const Template> real = Content().combatant;
    // This replaces the template in the test's own registry. The recipe captures real by value,
    // which keeps the wrapped template alive, and UiOf dereferences the added RecordingUi without
    // a check.
    registry->characters =
        std::make_shared<RecipeTemplate>("Combatant", [real](Engine& e, Transform* parent) {
            GameObject* o = real->Instantiate(e, parent);
            o->AddComponent<RecordingUi>();
            return o;
        });
}

void CombatTest::TearDown() {
    LeagueManager::ResetInstance();
    ArenaController::mode = Mode::DeathMatch;
    // Tests install devices that write to their own locals, which are gone by now.
    VibrationHandler::SetDevice(nullptr);
    ProfileTest::TearDown();
}

ArenaSetting CombatTest::LeagueStage(int players) {
    ArenaSetting s;
    s.players = players;
    s.startLevel = 1;
    return s;
}

ArenaController* CombatTest::BuildArena(const ArenaOptions& o) {
    ArenaController::mode = o.mode;
    // The scope stays open until the arena and its parts are wired, and tests read the arena's
    // players right after the return without running a frame.
    Engine::BuildScope scope(engine);
    if (o.mode == Mode::League) {
        GameObject* settingsObject = engine.CreateObject("LeagueSettings");
        auto* settings = settingsObject->AddComponent<LeagueSettings>();
        LeagueSettings::Setting league;
        // The lists are filled through pointers into league, so this has to come before league is
        // copied three times below. With equal settings throughout, moving on to another arena
        // keeps the same stage.
        for (auto* zone : league.Settings())
            zone->assign(3, o.setting);
        settings->leagues.assign(3, league);
    }
    GameObject* arenaObject = engine.CreateObject("Arena");
    arenaObject->SetTag("ArenaManager");
    GameObject* spawns = engine.CreateObject("spawns", &arenaObject->transform());
    const int count = o.spawnAt.empty() ? o.spawnCount : static_cast<int>(o.spawnAt.size());
    for (int i = 0; i < count; ++i) {
        // With 16 points, i = 4 gives a quarter turn and so a point at about (0, 0, 8).
        const float a = 2.f * 3.14159265f * static_cast<float>(i) / static_cast<float>(count);
        GameObject* point = engine.CreateObject("spawn" + std::to_string(i), &spawns->transform());
        point->transform().SetPosition(
            o.spawnAt.empty() ? Vec3{kSpawnRing * std::cos(a), 0, kSpawnRing * std::sin(a)}
                              : o.spawnAt[static_cast<size_t>(i)]);
    }
    auto* arena = arenaObject->AddComponent<ArenaController>();
    arena->spawns = &spawns->transform();
    arena->botBrainFactory = [this](GameObject& bot) -> BotBrain* {
        CountingBrain* brain = bot.AddComponent<CountingBrain>();
        brainsAdded.push_back(brain);
        return brain;
    };
    if (o.zone) {
        GameObject* zoneObject = engine.CreateObject("Zone");
        auto* zoning = zoneObject->AddComponent<Zoning>();
        GameObject* safe = engine.CreateObject("safe", &zoneObject->transform());
        safe->SetLayer(Layers::kZone);
        auto* collider = safe->AddComponent<SphereCollider>(o.zoneRadius);
        collider->isTrigger = true;
        zoning->safeZone = &safe->transform();
        zoning->safeCollider = collider;
        arena->zoning = zoning;
    }
    if (o.island) {
        GameObject* islandObject = engine.CreateObject("Island");
        auto* island = islandObject->AddComponent<BonusIsland>();
        GameObject* spawn = engine.CreateObject("spawn", &islandObject->transform());
        spawn->transform().SetPosition(kIsland);
        island->spawn = &spawn->transform();
        arena->bonusIsland = island;
    }
    if (o.sensor)
        arena->zoningBotController = std::make_shared<RecipeTemplate>(
            "Sensor",
            [](Engine& e, Transform* parent) { return e.CreateObject("Sensor", parent); });
    return arena;
}

Player* CombatTest::Spawn(const Vec3& at, const std::string& tag, int level) {
    GameObject* o = registry->characters->Instantiate(engine);
    auto* p = o->GetComponent<Player>();
    const CharacterData& c = CharactersData::InitialData().data.front();
    const WeaponData& w = WeaponsData::InitialData().data.front();
    p->character->SetActiveModel(c.name);
    p->character->SetWeapon(registry->GetWeapon(w.name));
    auto info = std::make_shared<PlayerInfo>(level, c, w);
    // The object count grows with a spawn, so combatants made one after the other get different
    // nicks.
    info->nick = tag + std::to_string(engine.objectCount());
    info->spawn = at;
    info->tag = tag;
    p->Init(info, 1, 1, 1);
    return p;
}

// Works on the live record, so call it after Spawn. CurrentHealth is set along with Health because
// the tests measure damage from it. A test that wants one of these chances to strike sets it to 1
// afterwards.
void CombatTest::Tune(Player& p, int damage, int health) {
    PlayerInfo& i = *p.Info;
    i.Damage = damage;
    i.Health = health;
    i.CurrentHealth = static_cast<float>(health);
    i.CritChance = 0;
    i.BleedChance = 0;
    i.Vampirism = 0;
    i.Stats.EvadeChance = 0;
    i.Stats.Regeneration = 0;
}

void CombatTest::Place(Player& p, const Vec3& at, const Vec3& forward) {
    p.transform().SetPosition(at);
    if (p.Agent && p.Agent->isActiveAndEnabled()) p.Agent->Warp(at);
    p.transform().SetRotation(Mathf::LookRotation(forward));
}

// Returns a list of its own, so a caller may kill a bot while holding it.
std::vector<Player*> CombatTest::Bots(const ArenaController& arena) const {
    std::vector<Player*> bots;
    for (Player* p : arena.Players())
        if (!p->IsUser()) bots.push_back(p);
    return bots;
}

Ability* CombatTest::MakeAbility(float damage, std::initializer_list<ImpactMod> effects,
                                 Mechanics mechanic) {
    Engine::BuildScope scope(engine);
    GameObject* o = engine.CreateObject("ability");
    Ability* a = o->AddComponent<Ability>();
    a->damage = damage;
    a->mechanic = mechanic;
    // Each effect becomes a Modificator component of its own; an empty list leaves an ability that
    // has damage alone.
    for (const ImpactMod& m : effects)
        o->AddComponent<Modificator>(m.modification, m.value, m.duration);
    return a;
}

RecordingFlow* CombatTest::AddFlow() {
    GameObject* o = engine.CreateObject("GameController");
    o->SetTag("GameController");
    return o->AddComponent<RecordingFlow>();
}

}  // namespace ab::test
