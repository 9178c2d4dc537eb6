/*
 * Follows single blows from DealDamage to what they leave behind: the victim's health, the
 * attacker's DamageDone, bleeding, healing, the numbers shown, vibration and the push. MakeDuel
 * reduces two spawned combatants to fixed values, and a test then turns on the few chances or
 * modifiers it is about. A blow resolves inside the call, so results are read without running
 * frames, except where a modifier has to enter the victim's values or a body has to move.
 */
#include "CombatFixture.h"
#include "combat/ReusableFx.h"
#include "platform/physics/Rigidbody.h"
#include "services/VibrationHandler.h"

namespace ab::test {
namespace {

using DamagePipelineTest = CombatTest;

// An attacker at the origin facing +Z with 100 damage, and a victim just in front of it.
struct Duel {
    Player* attacker;
    Player* victim;
};

// Tunes both combatants, so chances set by a test must come afterwards or they would be zeroed.
// The victim's 100000 health outlasts the blows here and lets its loss be read off exactly. The
// positions given here replace those passed to Spawn.
Duel MakeDuel(CombatTest& t, Player* attacker, Player* victim) {
    CombatTest::Tune(*attacker, 100, 1000);
    CombatTest::Tune(*victim, 100, 100000);
    CombatTest::Place(*attacker, {0, 0, 0}, {0, 0, 1});
    CombatTest::Place(*victim, {0, 0, 1.2f}, {0, 0, -1});
    (void)t;
    return {attacker, victim};
}

struct HitCase {
    int combo;
    bool critical;
    bool damageRune;
    int expected;
};

class DamageTableTest : public CombatTest, public ::testing::WithParamInterface<HitCase> {};

TEST_P(DamageTableTest, ComboCriticalAndRuneMultiplyTheBase) {
    const HitCase& k = GetParam();
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Player"), Spawn({0, 0, 1.2f}));
    if (k.critical) d.attacker->Info->CritChance = 1;
    if (k.damageRune) d.attacker->ApplyRune(Rune::Type::Damage);
    d.attacker->DealDamage(k.combo);
    EXPECT_EQ(100000 - d.victim->Info->CurrentHealth, static_cast<float>(k.expected));
    EXPECT_EQ(d.attacker->Info->DamageDone, k.expected);
    // One entry: the bonuses are folded into a single number, not shown separately.
    ASSERT_EQ(UiOf(*d.victim).damages.size(), 1u);
    EXPECT_EQ(UiOf(*d.victim).damages[0].value, k.expected);
    EXPECT_EQ(UiOf(*d.victim).damages[0].isCritical, k.critical);
    EXPECT_FALSE(UiOf(*d.victim).damages[0].isSelfDamage);
}

// Each combo step adds 15 to the base of 100, and a critical and the rune each double the result:
// combo 2 gives 130, then 260 and 520, while combo 3 with the rune alone gives 145 × 2 = 290.
INSTANTIATE_TEST_SUITE_P(Hits, DamageTableTest,
                         ::testing::Values(HitCase{0, false, false, 100},
                                           HitCase{2, false, false, 130},
                                           HitCase{2, true, false, 260},
                                           HitCase{2, true, true, 520},
                                           HitCase{3, false, true, 290}));

TEST_F(DamagePipelineTest, DamageDoneCountsWhatTheVictimTook) {
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Player"), Spawn({0, 0, 1.2f}));
    Ability* weaken = MakeAbility(0, {{Modification::DamageTaken, 0.5f, 5}});
    // Applied directly, so the effect lands without a blow from the ability.
    d.victim->abilitiesImpact->ApplyModificator(d.attacker, *weaken->GetComponent<Modificator>(),
                                                Mechanics::Melee);
    d.victim->dmgMod = 1.5f;
    Frames(1);  // the multiplier enters the victim's products
    d.attacker->DealDamage(0);
    EXPECT_EQ(d.attacker->Info->DamageDone, 75);  // round(1.5 × 100 × 0.5)
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000 - 75);
}

TEST_F(DamagePipelineTest, OnlyCombatantsInFrontAreHitAndTheAttackerIsSpared) {
    Player* attacker = Spawn({0, 0, 0}, "Player");
    Player* front = Spawn({0, 0, 1.2f});
    Player* behind = Spawn({0, 0, -3});
    Tune(*attacker);
    Tune(*front, 100, 5000);
    Tune(*behind, 100, 5000);
    Place(*attacker, {0, 0, 0});
    // Off the axis by 0.5 at a depth of 1.5, about 18 degrees, so a victim need not be dead ahead
    // to be hit.
    Place(*front, {0.5f, 0, 1.5f});
    Place(*behind, {0, 0, -3});
    attacker->DealDamage(1);
    // 115 is combo 1: the base of 100 plus one step of 15.
    EXPECT_EQ(front->Info->CurrentHealth, 5000 - 115);
    EXPECT_EQ(behind->Info->CurrentHealth, 5000);
    EXPECT_EQ(attacker->Info->CurrentHealth, 1000);
}

// Evasion turns away blows and ability damage (and with it the ability's effects); a bleed and
// the zone's ticks still hurt.
TEST_F(DamagePipelineTest, EvasionBlocksHitsAndAbilitiesButNotBleedOrZone) {
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Player"), Spawn({0, 0, 1.2f}));
    d.victim->Info->Stats.EvadeChance = 1;
    d.attacker->Info->BleedChance = 1;
    d.attacker->DealDamage(0);
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000);
    EXPECT_EQ(d.victim->dotAmount, 0);                            // no bleed from an evaded blow
    EXPECT_EQ(UiOf(*d.victim).misses, std::vector<bool>{false});  // the user's blow missed

    // Without the evasion this would cost 200 health and stun for 2 s; Impact returns false and
    // neither happens.
    Ability* slam = MakeAbility(2, {{Modification::Stun, 0, 2}});
    EXPECT_FALSE(d.victim->abilitiesImpact->Impact(d.attacker, *slam));
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000);
    EXPECT_EQ(d.victim->abilitiesImpact->Stun(), 0);

    // The bleed and its tick are called by hand, so no time has to pass. One tick takes a sixth of
    // the amount, 60 / 6 = 10.
    d.victim->Bleed(d.attacker, 60);
    d.victim->Dot();
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000 - 10);
    d.victim->ZoneDamage();
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000 - 10 - 3000);
}

TEST_F(DamagePipelineTest, AnInvulnerableVictimTakesNothingAndStartsNoBleed) {
    int vibrations = 0;
    VibrationHandler::SetDevice([&](int) { ++vibrations; });
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Player"), Spawn({0, 0, 1.2f}));
    d.victim->isUnbreakable = true;
    d.attacker->Info->BleedChance = 1;
    d.attacker->Info->Vampirism = 0.5f;
    // Half health leaves room for healing to show: vampirism of 0.5 on a blow of 100 would bring
    // it to 550.
    d.attacker->Info->CurrentHealth = 500;
    d.attacker->DealDamage(0);
    EXPECT_EQ(d.victim->TakeDamage(d.attacker, 100, false, true, Vec3{0}), 0);
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000);
    EXPECT_EQ(d.victim->dotAmount, 0);
    EXPECT_EQ(d.attacker->Info->CurrentHealth, 500);  // no vampirism either
    EXPECT_TRUE(UiOf(*d.victim).damages.empty());
    EXPECT_TRUE(UiOf(*d.victim).misses.empty());
    EXPECT_EQ(vibrations, 0);
}

TEST_F(DamagePipelineTest, ALandedBlowHealsByVampirismBleedsAndVibrates) {
    std::vector<int> vibrations;
    VibrationHandler::SetDevice([&](int ms) { vibrations.push_back(ms); });
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Player"), Spawn({0, 0, 1.2f}));
    d.victim->dmgMod = 0.5f;  // vampirism reads the damage as sent, not as taken
    d.attacker->Info->Vampirism = 0.2f;
    d.attacker->Info->BleedChance = 1;
    d.attacker->Info->CurrentHealth = 500;
    d.attacker->DealDamage(0);
    // 0.2 of the 100 sent is 20; reading the halved 50 instead would heal 10.
    EXPECT_EQ(d.attacker->Info->CurrentHealth, 520);
    EXPECT_EQ(UiOf(*d.attacker).heals, std::vector<int>{20});
    EXPECT_TRUE(d.attacker->redUp->isActive());
    // The bleed too holds the 100 sent, and a tick is a sixth of it with the fraction dropped, 16.
    EXPECT_EQ(d.victim->dotAmount, 100);
    EXPECT_EQ(d.victim->dotTick, 16);
    EXPECT_EQ(d.victim->dotResponsible.get(), d.attacker);
    EXPECT_TRUE(d.victim->blood->isActive());
    EXPECT_EQ(vibrations, std::vector<int>{VibrationHandler::kDealDamageMilliseconds});

    // The one entry counted below is from the first blow; the second adds none while isOn is
    // false.
    VibrationHandler::isOn = false;
    d.attacker->DealDamage(0);
    EXPECT_EQ(vibrations.size(), 1u);
}

// Who hits whom, with vibration on or off, and what the user feels.
struct FeltCase {
    // Becomes part of the test's name through the generator below, so it must be unique and hold
    // no spaces.
    const char* name;
    const char* attacker;
    const char* victim;
    bool on;
    // Pulse lengths in milliseconds, in order; empty when the user feels nothing.
    std::vector<int> felt;
};

class VibrationTest : public CombatTest, public ::testing::WithParamInterface<FeltCase> {};

TEST_P(VibrationTest, TheUserFeelsTheBlowsItDealsAndTakesWhileVibrationIsOn) {
    const FeltCase& c = GetParam();
    std::vector<int> felt;
    VibrationHandler::SetDevice([&](int ms) { felt.push_back(ms); });
    VibrationHandler::isOn = c.on;
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, c.attacker), Spawn({0, 0, 1.2f}, c.victim));
    d.attacker->DealDamage(0);
    EXPECT_EQ(felt, c.felt);
}

constexpr int kDeal = VibrationHandler::kDealDamageMilliseconds;
constexpr int kTake = VibrationHandler::kTakeDamageMilliseconds;
INSTANTIATE_TEST_SUITE_P(Cases, VibrationTest,
                         ::testing::Values(FeltCase{"UserHits", "Player", "Bot", true, {kDeal}},
                                           FeltCase{"UserIsHit", "Bot", "Player", true, {kTake}},
                                           FeltCase{"BotsFight", "Bot", "Bot", true, {}},
                                           FeltCase{"OffHitting", "Player", "Bot", false, {}},
                                           FeltCase{"OffHit", "Bot", "Player", false, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(DamagePipelineTest, BotFightsShowNoNumbers) {
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Bot"), Spawn({0, 0, 1.2f}, "Bot"));
    d.attacker->DealDamage(0);
    EXPECT_EQ(d.victim->Info->CurrentHealth, 100000 - 100);
    EXPECT_TRUE(UiOf(*d.victim).damages.empty());
    // An evaded blow involving the user records a miss; between two bots neither a miss nor a
    // number is shown.
    d.victim->Info->Stats.EvadeChance = 1;
    d.attacker->DealDamage(0);
    EXPECT_TRUE(UiOf(*d.victim).misses.empty());
}

TEST_F(DamagePipelineTest, AHitPushesTheVictimBackAndItsBodySettles) {
    Duel d = MakeDuel(*this, Spawn({0, 0, 0}, "Player"), Spawn({0, 0, 1.2f}));
    const Vec3 before = d.victim->transform().position();
    d.attacker->DealDamage(0);
    // Thirty frames are enough for the push to play out and the body to be kinematic. The bounds
    // below are loose, since the exact distance comes out of the simulation.
    Run(0.5);
    const Vec3 after = d.victim->transform().position();
    EXPECT_GT(after.z - before.z, 0.3f);  // away from the attacker
    EXPECT_LT(std::abs(after.x - before.x), 0.1f);
    EXPECT_TRUE(d.victim->GetComponent<Rigidbody>()->isKinematic());
}

}  // namespace
}  // namespace ab::test
