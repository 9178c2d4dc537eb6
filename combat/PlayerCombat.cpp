// The fighting side of Player: the melee attack and the damage pipeline on the receiving side,
// vampirism, heals, and the bleed and zone ticks.
#include "combat/AbilitiesImpact.h"
#include "combat/CharacterSounds.h"
#include "combat/Chest.h"
#include "combat/CombatantUi.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ReusableFx.h"
#include "services/VibrationHandler.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace ab {

// Only triggers the swing; damage is dealt when the animation's Hit event arrives. True means the
// attack was not blocked by a stun, not that anything was hit.
bool Player::UseAttack() {
    if (!abilitiesImpact || abilitiesImpact->Stun() != 0.f) return false;
    if (Animator* a = animator()) a->SetTrigger(Attack);
    return true;
}

void Player::Hit(int combo) {
    if (sounds) sounds->Swing();
    DealDamage(combo);
}

void Player::ResetHit() {
    // Clears an Attack trigger still pending, so it can't start another swing by itself.
    if (Animator* a = animator()) a->ResetTrigger(Attack);
}

void Player::DealDamage(int combo) {
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    if (!world || !Info || IsDead) return;
    const float radius = Info->Stats.AttackRadius;
    const Vec3 position = transform().position();
    // With a radius of 2 the centre lies 1.2 ahead, so the sphere reaches 3.2 in front and 0.8
    // behind.
    const Vec3 center = position + transform().forward() * (radius - kAttackCenterInset);
    world->OverlapSphere(center, radius,
                         Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kChest), overlaps_,
                         QueryTriggers::Ignore);
    // Read once before the loop, so all victims of one swing meet the same buffs.
    const float damageDone = abilitiesImpact ? abilitiesImpact->DamageDoneValue() : 1.f;
    const float critBuff = abilitiesImpact ? abilitiesImpact->CritValue() : 0.f;
    Rng& rng = Rng::Shared();
    for (Collider* collider : overlaps_) {
        GameObject& object = collider->gameObject();
        if (object.layer() == Layers::kChest) {
            if (Chest* chest = object.GetComponent<Chest>()) chest->Hit(this);
            continue;
        }
        Player* victim = object.GetComponent<Player>();
        if (!victim || victim == this) continue;

        // With Damage 100, no buff and combo 2, the base is 1.3 * 100 = 130. A critical makes it
        // 260, and an active damage rune 520.
        const int base = Mathf::RoundToInt((1.f + static_cast<float>(combo) * kComboStep) *
                                           (damageDone * static_cast<float>(Info->Damage)));
        const bool critical = rng.Value() < Info->CritChance + critBuff;
        int damage = base;
        if (critical) damage *= 2;
        if (damageRune && damageRune->isActive()) damage *= 2;
        const Vec3 pushBack = Mathf::Normalize(collider->ClosestPoint(position) - position);

        const int taken = victim->TakeDamage(this, damage, critical, false, pushBack);
        // An evaded or ignored hit ends here: no vibration, hit sound, vampirism or bleed.
        if (taken <= 0) continue;
        if (IsUser()) VibrationHandler::DealDamage();
        if (sounds) sounds->Hit();
        Vampirism(damage);  // from the damage as sent, before the victim's modifiers
        if (rng.Value() < Info->BleedChance) victim->Bleed(this, damage);
    }
}

int Player::TakeDamage(Player* from, int value, bool isCritical, bool isAbility,
                       const Vec3& pushBack) {
    // The dead take nothing more: a second blow must not kill (and credit) twice.
    if (IsDead || !Info) return 0;
    if (isUnbreakable) return 0;
    const bool userInvolved = IsUser() || (from && from->IsUser());
    // Evasion is rolled before the modifiers and applies to abilities as well as hits.
    if (Rng::Shared().Value() < Info->Stats.EvadeChance) {
        if (userInvolved && playerUi) playerUi->DisplayMiss(IsUser());
        return 0;
    }
    // A hit of 100 with a dmgMod of 0.8 and a damage-taken multiplier of 0.5 deals 40. Anything
    // that rounds to zero has no effect at all.
    const float m = isAbility ? admgMod : dmgMod;
    const float taken = abilitiesImpact ? abilitiesImpact->DamageTakenValue() : 1.f;
    const int dealt = Mathf::RoundToInt(m * static_cast<float>(value) * taken);
    if (dealt <= 0) return 0;

    // The attacker is credited with the full amount, even when the victim had less health left.
    if (from && from->Info) from->Info->AddDamageDone(dealt);
    Info->TakeDamage(dealt);

    if (blood) {
        // A zero push has no direction, so the blood then keeps its last rotation.
        if (pushBack != Vec3{0}) blood->transform().SetRotation(Mathf::LookRotation(pushBack));
        blood->Activate();
    }
    if (IsUser()) VibrationHandler::TakeDamage();
    // This is the victim's own UI, also when the user is the attacker; the last argument tells
    // which side the user is on.
    if (userInvolved && playerUi) playerUi->DisplayDamage(dealt, isCritical, IsUser());

    if (Info->CurrentHealth <= 0.f) {
        Die(from);
    } else {
        StartRoutine(PushBack(pushBack));
    }
    return dealt;
}

// The push is taken by value because the coroutine outlives the caller's argument. The body must
// be non-kinematic for the force to move it, and becomes kinematic again after 0.2 seconds.
Routine Player::PushBack(Vec3 pushBack) {
    if (body_) {
        body_->SetKinematic(false);
        body_->AddForce(pushBack * kPushBackForce);
    }
    co_await Seconds(kPushBackSeconds);
    if (body_) body_->SetKinematic(true);
}

void Player::Vampirism(int value) {
    // Own and buffed fractions add up: 0.1 + 0.05 of 200 damage heals 30.
    const float fraction =
        Info->Vampirism + (abilitiesImpact ? abilitiesImpact->VampirismValue() : 0.f);
    const int heal = Mathf::RoundToInt(fraction * static_cast<float>(value));
    if (heal <= 0) return;
    if (redUp) redUp->Activate();
    Heal(heal);
}

void Player::Heal(int value) {
    if (!Info) return;
    Info->Heal(value);
    // The number shown is the amount asked for, even at nearly full health.
    if (IsUser() && playerUi) playerUi->DisplayHeal(value);
}

void Player::Heal() {
    if (Info) Heal(Info->Health);
}

// A new bleed replaces the running one, including who is responsible. A damage of 120 gives ticks
// of 20, so six ticks spread over about three seconds.
void Player::Bleed(Player* from, int damage) {
    dotResponsible = from;
    dotAmount = damage;
    dotTick = damage / kBleedTicks;
}

// Takes health from the record directly, so evasion, invulnerability and the intake multipliers of
// TakeDamage play no part.
void Player::Dot() {
    lastDot = Time::time();
    dotAmount -= dotTick;
    Info->TakeDamage(dotTick);
    if (blood) blood->Activate();
    Player* source = dotResponsible.get();
    if (source && (IsUser() || source->IsUser()) && playerUi)
        playerUi->DisplayDamage(dotTick, false, IsUser());
    if (Info->CurrentHealth <= 0.f) {
        Die(source);
        // Bleed kills are credited only to a source that is itself still alive.
        if (source && !source->IsDead && source->Info) source->Info->BleedKills += 1;
    }
    if (dotAmount <= 0) {
        dotResponsible.reset();
        // A bleed counts as survived once its last tick leaves the victim alive.
        if (!IsDead) Info->BleedSurvive += 1;
    }
}

void Player::ZoneDamage() {
    lastZoneDamage = Time::time();
    // A maximum of 1000 loses 30 per tick. A maximum of 10 would round to 0, so the lower bound
    // makes it 1.
    const int d = Mathf::Clamp(
        Mathf::RoundToInt(static_cast<float>(Info->Health) * kZoneDamageFraction), 1, Info->Health);
    Info->TakeDamage(d);
    if (blood) blood->Activate();
    if (IsUser() && playerUi) playerUi->DisplayDamage(d, false, true);
    // The zone kills without a killer to credit.
    if (Info->CurrentHealth <= 0.f) Die(nullptr);
}

}  // namespace ab
