/*
 * Checks how timed multipliers, stuns, ability damage and cooldowns act on a combatant as
 * simulated frames pass. Effects enter by three routes: Apply hands modificators straight to the
 * target, Impact sends a whole ability from a caster, and SelfImpact gives a caster its own buffs.
 * The results are read from AbilitiesImpact, and, once a frame has run, from the agent's speed and
 * the animator's parameters. The last tests go through UseAbility, which queues an ability until
 * the cast animation releases it.
 */
#include "CombatFixture.h"
#include "combat/Character.h"
#include "combat/ReusableFx.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"

namespace ab::test {
namespace {

using StatusEffectsTest = CombatTest;

// Goes around Impact, so a test can put on the effects alone and leave the caster null. One
// ability may carry several Modificator components, and each is applied in turn.
void Apply(Player& target, Player* caster, Ability& ability) {
    for (Modificator* m : ability.gameObject().GetComponents<Modificator>())
        target.abilitiesImpact->ApplyModificator(caster, *m, ability.mechanic);
}

// Effects of one kind multiply: two slows of 0.5 give 0.5 × 0.5 = 0.25. A kind that nothing
// modifies, here DamageTaken, stays at the neutral 1.
TEST_F(StatusEffectsTest, MultipliersStackAndExpireOneFrameLate) {
    Player* p = Spawn({0, 0, 0});
    Ability* slow = MakeAbility(0, {{Modification::MoveSpeed, 0.5f, 0.5f}});
    Ability* longSlow = MakeAbility(0, {{Modification::MoveSpeed, 0.5f, 2.f}});
    Ability* weak = MakeAbility(
        0, {{Modification::DamageDone, 0.8f, 1.f}, {Modification::AttackSpeed, 1.5f, 1.f}});
    Apply(*p, nullptr, *slow);
    Apply(*p, nullptr, *longSlow);
    Apply(*p, nullptr, *weak);
    Frames(1);
    const AbilitiesImpact& s = *p->abilitiesImpact;
    EXPECT_FLOAT_EQ(s.MoveSpeedValue(), 0.25f);
    EXPECT_FLOAT_EQ(s.DamageDoneValue(), 0.8f);
    EXPECT_FLOAT_EQ(s.AttackSpeedValue(), 1.5f);
    EXPECT_FLOAT_EQ(s.DamageTakenValue(), 1.f);
    EXPECT_FLOAT_EQ(p->character->animator()->GetFloat("AttackSpeed"), p->Info->AttackSpeed * 1.5f);

    // The short slow runs out in its 30th frame (still applied there) and is dropped in the
    // 31st.
    int framesAtQuarter = 1;
    // The count starts at 1 for the frame already run above. The bounds of 30 to 32 leave room for
    // rounding in the summed frame times, and the limit of 100 ends the loop if the slow never
    // expires.
    while (s.MoveSpeedValue() == 0.25f && framesAtQuarter < 100) {
        Frames(1);
        ++framesAtQuarter;
    }
    EXPECT_GE(framesAtQuarter, 30);
    EXPECT_LE(framesAtQuarter, 32);
    EXPECT_FLOAT_EQ(s.MoveSpeedValue(), 0.5f);
    // Four modificators went in and one ran out; the long slow, the damage and the attack speed
    // effects are left.
    EXPECT_EQ(s.impactMods().size(), 3u);
    // About 0.5 s has passed, so two more seconds outlast the 2 s slow as well as the 1 s effects.
    Run(2);
    EXPECT_FLOAT_EQ(s.MoveSpeedValue(), 1.f);
    EXPECT_TRUE(s.impactMods().empty());
}

// The target's stunMod scales the duration: 2 s × 1.5 = 3 s. After one second about 2 s are left,
// and the new stun of 1 s × 1.5 sets the time to 1.5 s, neither adding to the rest nor keeping the
// longer of the two.
TEST_F(StatusEffectsTest, AStunIsReplacedAndScaledByStunMod) {
    Player* p = Spawn({0, 0, 0}, "Player");
    p->stunMod = 1.5f;
    Ability* two = MakeAbility(0, {{Modification::Stun, 0, 2.f}});
    Ability* one = MakeAbility(0, {{Modification::Stun, 0, 1.f}});
    Apply(*p, nullptr, *two);
    EXPECT_FLOAT_EQ(p->abilitiesImpact->Stun(), 3.f);
    Run(1);
    EXPECT_NEAR(p->abilitiesImpact->Stun(), 2.f, 0.02f);
    Apply(*p, nullptr, *one);  // a shorter stun replaces the longer one
    EXPECT_FLOAT_EQ(p->abilitiesImpact->Stun(), 1.5f);
    EXPECT_FALSE(p->UseAttack());
    // The refused attack above needs no frame, but the agent's speed, the animator flag and the
    // stun effect are checked only after one has run.
    Frames(1);
    EXPECT_EQ(p->Agent->speed, 0.f);
    EXPECT_TRUE(p->character->animator()->GetBool("IsStun"));
    EXPECT_TRUE(p->stunned->isActive());

    // In the frame the stun drops to or below zero, attacks still fail; from the next, they
    // work.
    while (p->abilitiesImpact->Stun() > 0)
        Frames(1);
    EXPECT_FALSE(p->UseAttack());
    Frames(1);
    // Compared exactly: a timer that overshot below zero has to come back to 0, not keep a small
    // negative rest.
    EXPECT_EQ(p->abilitiesImpact->Stun(), 0.f);
    EXPECT_TRUE(p->UseAttack());
    EXPECT_GT(p->Agent->speed, 0.f);
}

// The ability has a damage multiple of 0 and carries only a stun. A certain evade and the
// unbreakable flag do not stop it, while Impact returns false for the caster itself and leaves it
// unstunned.
TEST_F(StatusEffectsTest, AnEffectOnlyStunReachesEvenInvulnerableTargetsButNotItsCaster) {
    Player* caster = Spawn({0, 0, 0});
    Player* evasive = Spawn({3, 0, 0});
    Player* guarded = Spawn({-3, 0, 0});
    evasive->Info->Stats.EvadeChance = 1;
    guarded->isUnbreakable = true;
    Ability* slam = MakeAbility(0, {{Modification::Stun, 0, 2.f}});
    EXPECT_TRUE(evasive->abilitiesImpact->Impact(caster, *slam));
    EXPECT_TRUE(guarded->abilitiesImpact->Impact(caster, *slam));
    EXPECT_FALSE(caster->abilitiesImpact->Impact(caster, *slam));
    EXPECT_FLOAT_EQ(evasive->abilitiesImpact->Stun(), 2.f);
    EXPECT_FLOAT_EQ(guarded->abilitiesImpact->Stun(), 2.f);
    EXPECT_EQ(caster->abilitiesImpact->Stun(), 0.f);
}

// The base is 1.5 × 80 = 120. Neither the certain critical chance nor the damage rune raises it,
// and the target's admgMod of 0.5 then cuts the health lost to 60.
TEST_F(StatusEffectsTest, AbilityDamageIsAMultipleOfTheCastersDamageAndNeverCritical) {
    Player* caster = Spawn({0, 0, 0}, "Player");
    Player* target = Spawn({3, 0, 0});
    Tune(*caster, 80, 1000);
    Tune(*target, 100, 5000);
    caster->Info->CritChance = 1;
    caster->ApplyRune(Rune::Type::Damage);
    target->admgMod = 0.5f;
    target->dmgMod = 3.f;  // only hits use it
    Ability* drain = MakeAbility(
        1.5f, {{Modification::Vampirism, 0.5f, 0}, {Modification::DamageOverTime, 0, 0}});
    // Well below the 1000 maximum, so the vampirism heal of 0.5 × 120 = 60 shows in full.
    caster->Info->CurrentHealth = 100;
    EXPECT_TRUE(target->abilitiesImpact->Impact(caster, *drain));
    EXPECT_EQ(target->abilitiesImpact->damage(), 120);
    EXPECT_EQ(target->Info->CurrentHealth, 5000 - 60);
    EXPECT_FALSE(UiOf(*target).damages.back().isCritical);
    EXPECT_EQ(caster->Info->CurrentHealth, 160);  // half of the computed 120, not of 60 taken
    // Damage over time also takes the computed 120, before admgMod, and remembers who caused it.
    EXPECT_EQ(target->dotAmount, 120);
    EXPECT_EQ(target->dotResponsible.get(), caster);
}

TEST_F(StatusEffectsTest, BuffsOfTheCasterAreReplacedAndRunOut) {
    Player* caster = Spawn({0, 0, 0});
    Tune(*caster, 100, 1000);
    caster->Info->CurrentHealth = 500;
    Ability* cry = MakeAbility(0,
                               {{Modification::CriticalChance, 0.3f, 1.f},
                                {Modification::Vampirism, 0.2f, 1.f},
                                {Modification::Heal, 0.1f, 0},
                                {Modification::Stun, 0, 5.f}},
                               Mechanics::Buff);
    // The heal is a share of maximum health: 0.1 × 1000 = 100, so 500 becomes 600. The 5 s stun in
    // the list is there to show that SelfImpact passes it over.
    caster->abilitiesImpact->SelfImpact(*cry);
    EXPECT_FLOAT_EQ(caster->abilitiesImpact->CritValue(), 0.3f);
    EXPECT_FLOAT_EQ(caster->abilitiesImpact->VampirismValue(), 0.2f);
    EXPECT_EQ(caster->Info->CurrentHealth, 600);
    EXPECT_EQ(caster->abilitiesImpact->Stun(), 0.f);  // never on oneself
    Run(1.1);
    EXPECT_EQ(caster->abilitiesImpact->CritValue(), 0.f);
    EXPECT_EQ(caster->abilitiesImpact->VampirismValue(), 0.f);
}

TEST_F(StatusEffectsTest, SpeedFollowsSlowsAndTheHasteRuneAndIsCapped) {
    Player* p = Spawn({0, 0, 0});
    p->Info->MoveSpeed = 4;
    Ability* slow = MakeAbility(0, {{Modification::MoveSpeed, 0.5f, 5.f}});
    Apply(*p, nullptr, *slow);
    p->ApplyRune(Rune::Type::Haste);
    Frames(1);
    EXPECT_FLOAT_EQ(p->Agent->speed, 4.f);  // 4 × 0.5 × 2
    // The animator gets a fifth of the agent's speed: 4 / 5 = 0.8 here, and 10 / 5 = 2 at the cap.
    EXPECT_FLOAT_EQ(p->character->animator()->GetFloat("MoveSpeed"), 0.8f);
    // High enough to stay over the cap of 10 in both later checks: 12 × 2 = 24 with haste, and
    // plain 12 once the rune has ended after 8.1 s in all.
    p->Info->MoveSpeed = 12;
    Run(5.1);  // the slow ends, the haste (8 s) still runs
    EXPECT_FLOAT_EQ(p->Agent->speed, 10.f);
    EXPECT_FLOAT_EQ(p->character->animator()->GetFloat("MoveSpeed"), 2.f);
    Run(3);
    EXPECT_FALSE(p->hasteRune->isActive());
    EXPECT_FLOAT_EQ(p->Agent->speed, 10.f);
}

// An ability used at time 0 with a 10 s cooldown: its fill falls from 1 to 0 over 10 s, and the
// other owned abilities are locked for 0.5 s.
TEST_F(StatusEffectsTest, UsingAnAbilityStartsItsCooldownAndTheGlobalLockOut) {
    Player* p = Spawn({0, 0, 0});
    // The order of the calls matters, since UseAbility and AbilityCooldown take the index in
    // Abilities: fireball is 0, charge 1 and cry 2.
    auto ability = [&](float cooldown, const char* key) {
        Ability* a = MakeAbility(0, {});
        a->cooldown = cooldown;
        a->animationTrigger = key;
        a->descriptionKey = key;
        a->Init(p);
        p->Abilities.push_back(a);
        return a;
    };
    Ability* fireball = ability(10, "ability_fireball");
    Ability* charge = ability(4, "ability_charge");
    Ability* cry = ability(0, "ability_battle_cry");
    EXPECT_EQ(&fireball->transform().parent()->gameObject(), &p->gameObject());

    p->UseAbility(0);
    EXPECT_FLOAT_EQ(p->AbilityCooldown(0), 1.f);
    EXPECT_FLOAT_EQ(p->AbilityCooldown(1), 1.f);  // the 0.5 s lock-out shows full
    EXPECT_EQ(p->AbilityCooldown(2), 0.f);        // no cooldown: never locked, never NaN
    EXPECT_EQ(p->AbilityCooldown(3), 1.f);        // no such ability
    EXPECT_EQ(p->abilityQueue.size(), 1u);
    Run(0.25);
    // Half of the 0.5 s lock-out is over. The fill is measured against the lock-out, not against
    // charge's own 4 s cooldown, which would read about 0.94.
    EXPECT_NEAR(charge->CooldownValue(), 0.5f, 0.05f);
    p->UseAbility(1);  // still locked
    EXPECT_EQ(p->abilityQueue.front().get(), fireball);
    Run(0.3);
    EXPECT_EQ(charge->CooldownValue(), 0.f);
    // 0.55 s have passed in all, so the fill is 1 - 0.55 / 10 = 0.945, while the shorter lock-out
    // on charge is already over.
    EXPECT_NEAR(fireball->CooldownValue(), 0.945f, 0.01f);
    Run(4.45);
    EXPECT_NEAR(fireball->CooldownValue(), 0.5f, 0.01f);
    Run(5.1);
    EXPECT_EQ(fireball->CooldownValue(), 0.f);
    (void)cry;
}

TEST_F(StatusEffectsTest, TheCastAnimationReleasesTheQueuedAbility) {
    Player* p = Spawn({0, 0, 0});
    Ability* a = MakeAbility(0, {});
    GameObject* fx = engine.CreateObject("mainFx", &a->transform());
    a->mainFx = fx;
    a->cooldown = 3;
    a->mainFxDuration = 0.4f;
    a->animationTrigger = "ability_ground_slam";
    a->Init(p);
    p->Abilities.push_back(a);
    // Must hold before the cast, or the loop below would take an effect visible from the start for
    // a released one.
    EXPECT_FALSE(fx->activeSelf());
    p->UseAbility(0);
    bool shown = false;
    // The release comes at some point within the cast animation, so the loop looks after every
    // frame, for at most 60, instead of counting on a fixed one.
    for (int i = 0; i < 60 && !shown; ++i) {
        Frames(1);
        shown = fx->activeSelf();
    }
    EXPECT_TRUE(shown);
    EXPECT_TRUE(p->abilityQueue.empty());
    EXPECT_TRUE(p->character->animator()->IsInState("Cast"));
    // Longer than the effect's 0.4 s duration.
    Run(0.5);
    EXPECT_FALSE(fx->activeSelf());  // back to rest on its caster
}

// A refused use costs nothing: the ability is not queued and its cooldown does not start. The
// cooldown of 3 s matters, because an ability without one reads 0 in any case.
TEST_F(StatusEffectsTest, AStunnedCombatantCannotUseAbilities) {
    Player* p = Spawn({0, 0, 0});
    Ability* a = MakeAbility(0, {});
    a->cooldown = 3;
    a->Init(p);
    p->Abilities.push_back(a);
    Ability* stun = MakeAbility(0, {{Modification::Stun, 0, 1.f}});
    Apply(*p, nullptr, *stun);
    p->UseAbility(0);
    EXPECT_TRUE(p->abilityQueue.empty());
    EXPECT_EQ(a->CooldownValue(), 0.f);
}

}  // namespace
}  // namespace ab::test
