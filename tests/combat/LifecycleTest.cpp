/*
 * Takes combatants through death, revival, pooled reuse and upgrades, and checks what each change
 * leaves in the record, the colliders, the animator and the UI. A test works either on a whole
 * arena, with QuietDeathMatch where no refill may interfere, or on single combatants. Tune fixes
 * damage and health at round numbers where exact amounts are expected. Frames and Run move the
 * clock, so their waits add up within a test, and a check made before either sees what the call
 * did at once.
 */
#include "CombatFixture.h"
#include "combat/Character.h"
#include "combat/ResourceManager.h"
#include "combat/ReusableFx.h"
#include "combat/SessionPerk.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/render/Camera.h"

namespace ab::test {
namespace {

using LifecycleTest = CombatTest;

// A death match whose generator never refills (a camera sees every spawn point), so a dead
// bot's way back to the pool can be watched.
ArenaController* QuietDeathMatch(CombatTest& t) {
    ArenaController* arena = t.BuildArena({});
    GameObject* cam = t.engine.CreateObject("camera");
    cam->SetTag("MainCamera");
    cam->AddComponent<Camera>();
    // The camera looks straight down from 30 above. Up is given as +z because the usual +y would
    // be parallel to the view direction and leave the roll undefined.
    cam->transform().SetPositionAndRotation({0, 30, 0}, Mathf::LookRotation({0, -1, 0}, {0, 0, 1}));
    return arena;
}

// A dead bot drops a heal potion where it fell, lies for 2 s, sinks for 1 s towards -2 and goes
// back to the pool, inactive, until the generator places it again.
TEST_F(LifecycleTest, ADeadBotDropsAPotionSinksAndReturnsToThePool) {
    ArenaController* arena = QuietDeathMatch(*this);
    Player* bot = Bots(*arena).front();
    Frames(2);
    const Vec3 fell = bot->transform().position();
    bot->Die(arena->Player());
    EXPECT_TRUE(bot->IsDead);
    EXPECT_FALSE(bot->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_FALSE(bot->Agent->enabled());
    EXPECT_EQ(UiOf(*bot).hides, 1);
    EXPECT_EQ(arena->Players().size(), 15u);
    ASSERT_EQ(arena->Runes().size(), 1u);
    EXPECT_EQ(arena->Runes().front()->type, Rune::Type::MinorHeal);
    EXPECT_LT(Mathf::Distance(arena->Runes().front()->transform().position(), fell), 0.01f);
    Frames(1);
    EXPECT_TRUE(bot->character->animator()->IsInState("Death"));

    // The waits add up from the death: about 1.9 s is still within the 2 s of lying, 2.5 s is
    // halfway through the sinking, and 3.1 s is past its end.
    Run(1.9);
    EXPECT_NEAR(bot->transform().position().y, fell.y, 0.01f);
    Run(0.6);
    const float sinking = bot->transform().position().y;
    EXPECT_LT(sinking, fell.y - 0.3f);
    EXPECT_GT(sinking, -2.f);
    EXPECT_TRUE(bot->gameObject().activeSelf());
    Run(0.6);
    EXPECT_FALSE(bot->gameObject().activeSelf());
    EXPECT_EQ(arena->PoolSize(), 1u);
}

// A second Die and a blow on a corpse must change nothing; otherwise the kill would be counted
// twice and a second potion dropped.
TEST_F(LifecycleTest, ACombatantDiesOnce) {
    ArenaController* arena = QuietDeathMatch(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*bot, 100, 50);
    bot->Die(user);
    bot->Die(user);
    EXPECT_EQ(bot->TakeDamage(user, 100, false, false, Vec3{0}), 0);
    EXPECT_EQ(user->Info->Kills, 1);
    EXPECT_EQ(arena->KilledPlayers(), 1);
    EXPECT_EQ(arena->Runes().size(), 1u);
}

// In the 2 s after a revive, blows and abilities do nothing to the user, but the bleed that was
// running before the death still hurts.
TEST_F(LifecycleTest, ARevivedUserIsInvulnerableForTwoSecondsButStillBleeds) {
    ArenaController* arena = QuietDeathMatch(*this);
    Player* user = arena->Player();
    Player* bot = Bots(*arena).front();
    Tune(*user, 100, 1000);
    Tune(*bot);
    Run(1);
    user->Bleed(bot, 600);
    Frames(1);  // one tick before the fall
    user->Die(bot);
    Run(2.5);  // the bleed waits while the user lies dead
    // One tick took 100 of the 600, and 2.5 s of lying dead took nothing more.
    EXPECT_EQ(user->dotAmount, 500);
    arena->Revive();
    arena->ResetCompletionTrigger();
    EXPECT_EQ(user->Info->CurrentHealth, 1000);
    EXPECT_TRUE(user->GetComponent<CapsuleCollider>()->enabled());
    EXPECT_EQ(UiOf(*user).setups, 2);
    EXPECT_TRUE(UiOf(*user).heals.empty());  // the revive heal shows no number

    Run(1);
    EXPECT_EQ(user->TakeDamage(bot, 300, false, false, Vec3{0}), 0);
    EXPECT_EQ(user->TakeDamage(bot, 300, false, true, Vec3{0}), 0);
    EXPECT_LT(user->Info->CurrentHealth, 1000);  // bleed ticks went on
    // Zone damage gets through the protection. The health is stored first because the bleed has
    // already lowered it by an amount this test does not fix.
    const float bled = user->Info->CurrentHealth;
    user->ZoneDamage();
    EXPECT_EQ(user->Info->CurrentHealth, bled - 30);
    Run(1.1);
    EXPECT_FALSE(user->isUnbreakable);
    EXPECT_EQ(user->TakeDamage(bot, 300, false, false, Vec3{0}), 300);
}

TEST_F(LifecycleTest, AReusedBotStartsWithoutItsFormerLife) {
    // No camera here: the generator has to be able to place the bot again. It reaches the pool
    // about 3 s after its death, so the 3.6 s below leave a short margin for that.
    ArenaController* arena = BuildArena({});
    Player* bot = Bots(*arena).front();
    Player* user = arena->Player();
    // A stun of 30 would still be running after 3.6 s, so a stun of 0 at the end shows that it was
    // cleared, not that it ran out.
    Ability* old = MakeAbility(0, {{Modification::Stun, 0, 30.f}});
    old->descriptionKey = "ability_charge";
    old->Init(bot);
    bot->Info->AvailableUpgrades = 1;
    bot->AddAbility(old);
    ASSERT_EQ(bot->Abilities.size(), 1u);
    bot->abilitiesImpact->ApplyModificator(user, *old->GetComponent<Modificator>(),
                                           Mechanics::Melee);
    bot->Bleed(user, 6000);
    bot->Die(user);
    Run(3.6);
    ASSERT_FALSE(bot->IsDead);  // placed again as a new bot
    EXPECT_TRUE(bot->Abilities.empty());
    EXPECT_TRUE(bot->Info->AbilitiesKeys.empty());
    EXPECT_EQ(bot->dotAmount, 0);
    EXPECT_FALSE(bot->dotResponsible);
    EXPECT_EQ(bot->abilitiesImpact->Stun(), 0.f);
    EXPECT_FALSE(bot->damageRune->isActive());
    EXPECT_EQ(bot->Info->CurrentHealth, static_cast<float>(bot->Info->Health));
    EXPECT_TRUE(bot->GetComponent<CapsuleCollider>()->enabled());
}

TEST_F(LifecycleTest, InitRestoresTheAbilitiesARecordGained) {
    auto fireball =
        std::make_shared<RecipeTemplate>("ability_fireball", [](Engine& e, Transform* parent) {
            GameObject* o = e.CreateObject("ability_fireball", parent);
            Ability* a = o->AddComponent<Ability>();
            a->descriptionKey = "ability_fireball";
            a->cooldown = 4;
            return o;
        });
    // One recipe is registered, so the second key in the record below has no template: it is
    // logged and skipped, and the first ability is still created.
    registry->abilities = {fireball};
    LogCapture log;
    GameObject* o = registry->characters->Instantiate(engine);
    Player* p = o->GetComponent<Player>();
    auto info = std::make_shared<PlayerInfo>(3, CharactersData::BuiltIn().data.front(),
                                             WeaponsData::BuiltIn().data.front());
    info->tag = "Player";
    info->AbilitiesKeys = {"ability_fireball", "ability_unknown"};
    p->Init(info, 1, 1, 1);
    ASSERT_EQ(p->Abilities.size(), 1u);
    EXPECT_EQ(p->Abilities[0]->caster.get(), p);
    EXPECT_EQ(p->Abilities[0]->transform().parent(), &p->transform());
    EXPECT_TRUE(log.Contains("ability_unknown"));
    EXPECT_EQ(info->AbilitiesKeys.size(), 2u);  // the record is left as it is
}

TEST_F(LifecycleTest, AFourthAbilityIsRefused) {
    Player* p = Spawn({0, 0, 0});
    p->Info->AvailableUpgrades = 4;
    std::vector<Ability*> given;
    for (const char* key :
         {"ability_spear", "ability_charge", "ability_whirlwind", "ability_bear_trap"}) {
        Ability* a = MakeAbility(0, {});
        a->descriptionKey = key;
        a->Init(p);
        p->AddAbility(a);
        given.push_back(a);
    }
    EXPECT_EQ(p->Abilities.size(), 3u);
    EXPECT_EQ(p->Info->AbilitiesKeys,
              (std::vector<std::string>{"ability_spear", "ability_charge", "ability_whirlwind"}));
    EXPECT_EQ(p->Info->AvailableUpgrades, 1);
    // A Ref reads as empty once its object is destroyed, while the raw pointer in given would
    // dangle. Both are taken before the frame in which the refused copy goes.
    Ref<Ability> refused = given[3];
    Ref<Ability> kept = given[0];
    Frames(1);
    EXPECT_FALSE(refused);  // the refused copy is gone
    EXPECT_TRUE(kept);
}

TEST_F(LifecycleTest, ADancingUserIsInvulnerableAndStopsRegenerating) {
    Player* p = Spawn({0, 0, 0}, "Player");
    Tune(*p);
    p->AnimateMove(true);
    p->Dance();
    EXPECT_TRUE(p->IsDancig);
    EXPECT_FALSE(p->IsRunning);
    p->AnimateMove(true);
    EXPECT_FALSE(p->IsRunning);
    EXPECT_FALSE(p->character->animator()->GetBool("IsRun"));
    Frames(1);
    EXPECT_TRUE(p->character->animator()->IsInState("Dance"));
    EXPECT_EQ(p->TakeDamage(nullptr, 100, false, false, Vec3{0}), 0);
    p->Info->Stats.Regeneration = 0.1f;
    // Damage goes straight to the record, past the check that just made Player::TakeDamage return
    // 0, so there is health to regain.
    p->Info->TakeDamage(100);
    p->StopDancing();
    // Regeneration would start 3 s after the damage, and at 0.1 of 1000 each tick would give 100,
    // so 5 s would show it.
    Run(5);
    EXPECT_EQ(p->Info->CurrentHealth, 900);  // no regeneration for the rest of the scene
    EXPECT_TRUE(p->isUnbreakable);
    p->AnimateMove(true);
    EXPECT_TRUE(p->IsRunning);
}

TEST_F(LifecycleTest, UpgradesAndChestsGoToTheRecord) {
    Player* p = Spawn({0, 0, 0}, "Player");
    Tune(*p, 100, 1000);
    p->AddBonusPerk();
    EXPECT_EQ(p->Info->AvailableUpgrades, 1);
    SessionPerk* perk = engine.CreateObject("perk")->AddComponent<SessionPerk>(
        SessionPerk::Modificator::Damage, 0.1f, "perk_damage");
    p->AddPerk(*perk);
    EXPECT_EQ(p->Info->Damage, 110);
    EXPECT_EQ(p->Info->AvailableUpgrades, 0);
    // A chest pays 1 experience and 40 coins, and level 2 takes 2 experience, so the effect
    // appears with the second chest.
    p->PickUpChest();
    EXPECT_FALSE(p->levelUp->isActive());
    p->PickUpChest();
    EXPECT_TRUE(p->levelUp->isActive());
    EXPECT_EQ(p->Info->Level, 2);
    EXPECT_EQ(p->Info->Coins, 80);
    // The level gain raised maximum and current health alike, so nothing is missing here, yet the
    // number shown is the whole maximum.
    p->Heal();
    EXPECT_EQ(UiOf(*p).heals.back(), p->Info->Health);
}

TEST_F(LifecycleTest, TheFocusTargetIsKeptUntilDeath) {
    Player* p = Spawn({0, 0, 0});
    Player* other = Spawn({3, 0, 0});
    p->Focus(&other->gameObject());
    EXPECT_EQ(p->FocusTarget.get(), &other->transform());
    p->Focus(nullptr);
    EXPECT_FALSE(p->FocusTarget);
    p->Focus(&other->gameObject());
    p->Die(nullptr);
    // On a living combatant the null above cleared the target; on a dead one it is ignored.
    p->Focus(nullptr);
    EXPECT_EQ(p->FocusTarget.get(), &other->transform());
}

}  // namespace
}  // namespace ab::test
