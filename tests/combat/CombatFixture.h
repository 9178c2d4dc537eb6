#pragma once

#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "combat/AbilitiesImpact.h"
#include "combat/Ability.h"
#include "combat/ArenaController.h"
#include "combat/BattleFlowListener.h"
#include "combat/BotBrain.h"
#include "combat/CombatContent.h"
#include "combat/CombatantUi.h"
#include "combat/Modificator.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/ArenaSetting.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "profile/ProfileFixture.h"

namespace ab::test {

constexpr double kFrame = 1.0 / 60.0;

// What the combatant's floating UI was asked to show.
class RecordingUi : public Component, public CombatantUi {
public:
    struct Number {
        int value;
        bool isCritical;
        bool isSelfDamage;
    };
    int setups = 0, hides = 0;
    std::vector<Number> damages;
    std::vector<bool> misses;
    std::vector<int> heals;

    void Setup(PlayerInfo&) override { ++setups; }
    void Hide() override { ++hides; }
    void DisplayDamage(int v, bool crit, bool self) override { damages.push_back({v, crit, self}); }
    void DisplayMiss(bool self) override { misses.push_back(self); }
    void DisplayHeal(int v) override { heals.push_back(v); }
};

// A bot behaviour that only counts how often it was (re)started.
class CountingBrain : public BotBrain {
public:
    int inits = 0;
    void Init() override { ++inits; }
    void Start() override { Init(); }
};

// What the battle flow was told (a component on the object tagged "GameController").
class RecordingFlow : public Component, public BattleFlowListener {
public:
    std::vector<std::pair<std::string, std::string>> kills;  // who, whom
    std::vector<int> streaks;                                // who.Kills when told
    void ShowKill(const PlayerInfo& who, const PlayerInfo& whom) override {
        kills.emplace_back(who.nick, whom.nick);
    }
    void ShowStreak(const PlayerInfo& who) override { streaks.push_back(who.Kills); }
};

// A headless arena world: physics, navigation over a flat 60 x 60 floor, animation, a fresh
// profile (MemoryStore, fake clock, seeded generator), fresh league singletons, and a registry
// whose combatants carry a RecordingUi. Built arenas are children of "Arena" (tag
// "ArenaManager") with `spawnCount` spawn points on a circle of radius 8.
class CombatTest : public ProfileTest {
public:
    static constexpr float kFloorHalf = 30.f;
    static constexpr float kSpawnRing = 8.f;
    static inline const Vec3 kIsland{24, 0, 24};

    void SetUp() override;
    void TearDown() override;

    static const CombatContent& Content();

    struct ArenaOptions {
        Mode mode = Mode::DeathMatch;
        ArenaSetting setting;  // league: every stage of every league
        int spawnCount = 16;
        std::vector<Vec3> spawnAt;  // the spawn points instead of a ring of spawnCount
        bool zone = false;          // a safe zone of radius `zoneRadius` at the origin
        float zoneRadius = 10.f;
        bool island = false;  // a bonus island with its spawn at kIsland
        bool sensor = false;  // a zoningBotController sensor template
    };
    ArenaController* BuildArena(const ArenaOptions& options);
    static ArenaSetting LeagueStage(int players);

    // A combatant outside any arena (no match bookkeeping), tagged "Player" or "Bot".
    Player* Spawn(const Vec3& at, const std::string& tag = "Bot", int level = 1);
    // Predictable fighting values: damage, health, no crits, no evasion, no bleed, no vampirism.
    static void Tune(Player& p, int damage = 100, int health = 1000);
    static RecordingUi& UiOf(Player& p) { return *p.GetComponent<RecordingUi>(); }
    // Puts `p` at `at` looking along `forward` (agent warped, so navigation keeps it there).
    static void Place(Player& p, const Vec3& at, const Vec3& forward = Vec3{0, 0, 1});
    std::vector<Player*> Bots(const ArenaController& arena) const;
    // An ability object (not owned by anyone) with `damage` × the caster's Damage and effects.
    Ability* MakeAbility(float damage, std::initializer_list<ImpactMod> effects,
                         Mechanics mechanic = Mechanics::Melee);
    // The object tagged "GameController" with a RecordingFlow.
    RecordingFlow* AddFlow();

    void Run(double seconds) { engine.RunFor(seconds, kFrame); }
    void Frames(int n) { engine.RunFrames(n, kFrame); }

    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    ResourceManager* registry = nullptr;
    std::vector<CountingBrain*> brainsAdded;
};

}  // namespace ab::test
