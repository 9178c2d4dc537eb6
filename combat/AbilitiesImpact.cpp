/*
 * Applies ability hits and buffs to one combatant and keeps the timed effects they leave behind.
 * Impact stores the hit's size in damage_, which DealDamage and then the vampirism and bleed
 * effects read, so the damage has to be set before either runs. SelfImpact is the separate path
 * for buffs and deals no damage. Both paths queue timed multipliers through AddMod, and Update
 * turns that list into the products the getters return.
 */
#include "combat/AbilitiesImpact.h"

#include "combat/Ability.h"
#include "combat/Modificator.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace ab {

void AbilitiesImpact::Awake() {
    player_ = GetComponent<Player>();
}

bool AbilitiesImpact::Impact(Player* caster, const Ability& ability) {
    const int casterDamage = caster && caster->Info ? caster->Info->Damage : 0;
    // A damage of 1.5 with a caster Damage of 20 gives 30. Without a caster or its Info this is 0,
    // and the hit counts as effect-only.
    damage_ = Mathf::RoundToInt(ability.damage * static_cast<float>(casterDamage));
    if (!DealDamage(caster)) return false;
    ability.gameObject().ForEachComponent<Modificator>(
        [&](Modificator& m) { ApplyModificator(caster, m, ability.mechanic); });
    return true;
}

bool AbilitiesImpact::DealDamage(Player* caster) {
    if (caster == player_) return false;  // abilities never hurt their caster
    if (damage_ <= 0) return true;        // an effect-only ability lands without damage
    if (!player_) return false;
    // The amount TakeDamage returns decides whether the hit landed; at 0 Impact stops before any
    // effect is applied.
    return player_->TakeDamage(caster, damage_, false, true, Vec3{0}) > 0;
}

void AbilitiesImpact::ApplyModificator(Player* caster, const Modificator& m,
                                       Mechanics /*mechanic*/) {
    switch (m.modification) {
        case Modification::Vampirism:
            // The share is taken from damage_, the size of the hit before the victim's reductions:
            // 0.2 of 30 heals 6.
            if (caster) caster->Heal(Mathf::RoundToInt(m.value * static_cast<float>(damage_)));
            break;
        case Modification::CriticalChance:
            break;  // a buff of the caster only
        case Modification::DamageOverTime:
            // The bleed is given the hit's damage_; the effect's own value and duration are not
            // passed on.
            if (player_) player_->Bleed(caster, damage_);
            break;
        case Modification::Stun:
            // Replaces a stun still running instead of adding to it. With a stunMod of 0.5, a 2 s
            // stun lasts 1 s.
            stun_ = m.duration * (player_ ? player_->stunMod : 1.f);
            break;
        case Modification::MoveSpeed:
        case Modification::AttackSpeed:
        case Modification::DamageTaken:
        case Modification::DamageDone:
            AddMod(m.modification, m.value, m.duration);
            break;
        case Modification::Heal:
            // Even on a hit against a target, this heals the caster, by a share of the caster's
            // own Health: 0.1 of 200 heals 20.
            if (caster && caster->Info)
                caster->Heal(Mathf::RoundToInt(m.value * static_cast<float>(caster->Info->Health)));
            break;
    }
}

void AbilitiesImpact::SelfImpact(const Ability& ability) {
    ability.gameObject().ForEachComponent<Modificator>([&](const Modificator& mod) {
        const Modificator* m = &mod;
        switch (m->modification) {
            case Modification::Vampirism:
                // A second buff of this kind overwrites both time and value, unlike the
                // multipliers below, which stack.
                vampirismDuration_ = m->duration;
                vampirismValue_ = m->value;
                break;
            case Modification::CriticalChance:
                critDuration_ = m->duration;
                critValue_ = m->value;
                break;
            case Modification::MoveSpeed:
            case Modification::AttackSpeed:
            case Modification::DamageTaken:
            case Modification::DamageDone:
                AddMod(m->modification, m->value, m->duration);
                break;
            case Modification::Heal:
                if (player_ && player_->Info)
                    player_->Heal(
                        Mathf::RoundToInt(m->value * static_cast<float>(player_->Info->Health)));
                break;
            case Modification::DamageOverTime:
            case Modification::Stun:
                break;  // never on oneself
        }
    });
}

void AbilitiesImpact::AddMod(Modification kind, float value, float duration) {
    impactMods_.push_back(ImpactMod{kind, value, duration});
}

void AbilitiesImpact::ResetStatus() {
    impactMods_.clear();
    stun_ = critDuration_ = critValue_ = vampirismDuration_ = vampirismValue_ = 0;
    // 1 is the neutral factor; setting it here means readers need not wait for the next Update.
    moveSpeedValue_ = attackSpeedValue_ = damageDoneValue_ = damageTakenValue_ = 1;
}

void AbilitiesImpact::Update() {
    const float dt = Time::deltaTime();
    if (stun_ > 0) {
        stun_ -= dt;
    } else {
        stun_ = 0;
    }
    if (critDuration_ > 0) {
        critDuration_ -= dt;
    } else {
        // Only the value is cleared; the duration may stay slightly below 0, which still reads as
        // over.
        critValue_ = 0;
    }
    if (vampirismDuration_ > 0) {
        vampirismDuration_ -= dt;
    } else {
        vampirismValue_ = 0;
    }

    // Starting again from 1 lets an expired multiplier vanish without dividing it back out.
    moveSpeedValue_ = attackSpeedValue_ = damageDoneValue_ = damageTakenValue_ = 1;
    // In place: nothing here adds to the list, so walking it is walking a snapshot.
    size_t kept = 0;
    // Compacts the list while walking it: kept never exceeds i, so a write can't hit an unread
    // entry. Durations 0, 2, 1 leave the last two in slots 0 and 1.
    for (size_t i = 0; i < impactMods_.size(); ++i) {
        ImpactMod mod = impactMods_[i];
        // Tested before the subtraction, so an entry with 0.01 s left still counts in a 0.016 s
        // frame.
        if (mod.duration <= 0) continue;  // ran out last frame: dropped now
        mod.duration -= dt;
        switch (mod.modification) {
            case Modification::MoveSpeed:
                moveSpeedValue_ *= mod.value;
                break;
            case Modification::AttackSpeed:
                attackSpeedValue_ *= mod.value;
                break;
            case Modification::DamageTaken:
                damageTakenValue_ *= mod.value;
                break;
            case Modification::DamageDone:
                damageDoneValue_ *= mod.value;
                break;
            default:
                break;
        }
        impactMods_[kept++] = mod;
    }
    // Shrinking keeps the vector's capacity, so the room reserved in the constructor stays
    // available.
    impactMods_.resize(kept);
}

}  // namespace ab
