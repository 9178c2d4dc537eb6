#include <gtest/gtest.h>

#include "AbilityFixture.h"
#include "combat/Modificator.h"
#include "platform/physics/Rigidbody.h"

namespace ab::test {
namespace {

struct FlightCase {
    const char* name;
    bool piercing;
    float wallX;                 // 0: no wall
    std::vector<float> enemies;  // x of each, all created before the caster
    std::vector<int> hits;       // expected hits on each
    float stopMin, stopMax;      // where the projectile ends (x)
    friend void PrintTo(const FlightCase& c, std::ostream* os) { *os << c.name; }
};

class FlightTest : public AbilityTest, public ::testing::WithParamInterface<FlightCase> {};

// A projectile flying 10 units along +X in 0.5 s, 1 × damage per hit.
TEST_P(FlightTest, StopsOrFliesOnAsItShould) {
    const FlightCase& c = GetParam();
    std::vector<Player*> enemies;
    for (float x : c.enemies)
        enemies.push_back(Fighter({x, 0, 0}));
    if (c.wallX != 0) Wall(c.wallX);
    Player* caster = Fighter({0, 0, 0}, "Player");
    AbilityDefinition d = Definition(Mechanics::Range, 1.f, 0.5f);
    d.distance = 10;
    d.passThroughPlayers = c.piercing;
    Ability* a = Give(*caster, d);
    Frames(1);  // casts come from an animation event, inside a frame

    a->Cast();
    EXPECT_NE(a->transform().parent(), &caster->transform());  // out into the arena
    Run(0.6);
    const float x = a->transform().position().x;
    EXPECT_GE(x, c.stopMin);
    EXPECT_LE(x, c.stopMax);
    for (size_t i = 0; i < enemies.size(); ++i)
        EXPECT_EQ(Lost(*enemies[i]), 100.f * static_cast<float>(c.hits[i])) << "enemy " << i;
    EXPECT_EQ(Lost(*caster), 0.f);
    Run(0.5);  // the main effect's time is over: back to rest on the caster
    EXPECT_EQ(a->transform().parent(), &caster->transform());
    EXPECT_EQ(a->transform().localPosition(), Vec3{0});
    EXPECT_FALSE(a->mainFx->activeSelf());
}

INSTANTIATE_TEST_SUITE_P(
    Projectiles, FlightTest,
    ::testing::Values(
        // The first victim touches the caster, who comes later in the overlap's order.
        FlightCase{"StopsAtTheFirstCombatantItDamages", false, 0, {1.2f, 4.f}, {1, 0}, 0, 1.5f},
        FlightCase{"StopsAtAWall", false, 3, {6.f}, {0}, 1.5f, 3.f},
        FlightCase{"PiercesEachCombatantOnceAndFliesItsDistance",
                   true,
                   0,
                   {1.2f, 4.f, 7.f},
                   {1, 1, 1},
                   9.999f,
                   10.001f},
        FlightCase{"PiercingStillStopsAtAWall", true, 5, {3.f, 7.f}, {1, 0}, 3.5f, 5.f}),
    [](const auto& info) { return std::string(info.param.name); });

// An aura of 3 s ticks every 0.5 s: about 6 hits on whoever stands in it, none on its caster.
TEST_F(AbilityTest, AnAuraHitsWhoeverStandsInItTwiceASecond) {
    Player* near = Fighter({1, 0, 0});
    Player* far = Fighter({6, 0, 0});
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Aura, 0.1f, 3.f);
    d.range.radius = 2;
    Ability* a = Give(*caster, d);
    a->Cast();
    Run(4);
    EXPECT_EQ(Lost(*near), 60.f);  // 6 ticks of 10
    EXPECT_EQ(Lost(*far), 0.f);
    EXPECT_EQ(Lost(*caster), 0.f);
    EXPECT_EQ(a->HitFxShowing(), 0);
}

// A buff acting for 1 s lands its effects on the caster once per cast.
TEST_F(AbilityTest, ABuffAppliesItsEffectsOncePerCast) {
    Player* caster = Fighter({0, 0, 0});
    caster->Info->CurrentHealth = 5000;
    AbilityDefinition d = Definition(Mechanics::Buff, 0, 1.f);
    d.effects = {{Modification::Heal, 0.01f, 0}, {Modification::DamageDone, 1.5f, 10}};
    Ability* a = Give(*caster, d);
    a->Cast();
    Run(1.2);
    EXPECT_EQ(caster->Info->CurrentHealth, 5100.f);
    EXPECT_EQ(caster->abilitiesImpact->impactMods().size(), 1u);
    EXPECT_FLOAT_EQ(caster->abilitiesImpact->DamageDoneValue(), 1.5f);
    a->Cast();
    Run(1.2);
    EXPECT_EQ(caster->Info->CurrentHealth, 5200.f);
    EXPECT_FLOAT_EQ(caster->abilitiesImpact->DamageDoneValue(), 2.25f);
}

// Acting for 1 s (50 physics steps) a melee hits each combatant in reach once per cast.
TEST_F(AbilityTest, AMeleeHitsEachCombatantOncePerCastAndNeverItsCaster) {
    Player* a1 = Fighter({1.2f, 0, 0.4f});
    Player* a2 = Fighter({1.2f, 0, -0.4f});
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Melee, 1.f, 1.f);
    d.range.radius = 1.5f;
    Ability* a = Give(*caster, d);
    a->Cast();
    Run(1.6);
    EXPECT_EQ(Lost(*a1), 100.f);
    EXPECT_EQ(Lost(*a2), 100.f);
    EXPECT_EQ(Lost(*caster), 0.f);
    a->Cast();
    Run(1.6);
    EXPECT_EQ(Lost(*a1), 200.f);
    EXPECT_EQ(Lost(*a2), 200.f);
}

// A dash pushes its caster forward through an enemy, hitting it once; the body is kinematic
// again once the dash is over.
TEST_F(AbilityTest, ADashCarriesItsCasterAndHitsWhoIsInTheWayOnce) {
    Player* victim = Fighter({2.5f, 0, 0});
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Dash, 1.f, 0.4f);
    d.distance = 22;
    d.range.radius = 0.9f;
    d.effects = {{Modification::Stun, 0, 1.f}};
    Ability* a = Give(*caster, d);
    auto* body = caster->GetComponent<Rigidbody>();
    a->Cast();
    EXPECT_FALSE(body->isKinematic());
    Run(0.5);
    EXPECT_TRUE(body->isKinematic());
    EXPECT_GT(caster->transform().position().x, 1.5f);
    EXPECT_EQ(Lost(*victim), 100.f);
    EXPECT_GT(victim->abilitiesImpact->Stun(), 0.f);
    EXPECT_EQ(Lost(*caster), 0.f);
}

// An ability at rest does not act, even with acting time left (a main effect shorter than the
// ability is refused in content, but code can build one).
TEST_F(AbilityTest, AtRestNothingActs) {
    Player* near = Fighter({1, 0, 0});
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Aura, 0.1f, 3.f);
    d.range.radius = 2;
    d.mainFxDuration = 1;
    Ability* a = Give(*caster, d);
    a->Cast();
    Run(4);
    EXPECT_EQ(Lost(*near), 20.f);  // the ticks at 0 and 0.5 s only
}

// A projectile whose caster was removed mid-flight has nobody to rest on: it removes itself.
TEST_F(AbilityTest, AProjectileOutlivingItsCasterRemovesItself) {
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Range, 1.f, 0.5f);
    d.distance = 10;
    Ref<Ability> a = Give(*caster, d);
    Frames(1);
    a->Cast();
    Frames(5);
    engine.Destroy(&caster->gameObject());
    Frames(1);
    ASSERT_TRUE(a);  // out in the arena, not under the removed caster
    Run(1.2);
    EXPECT_FALSE(a);
}

}  // namespace
}  // namespace ab::test
