#pragma once

#include <vector>

#include "combat/AbilityRange.h"
#include "combat/ImpactMod.h"
#include "platform/scene/Component.h"

namespace ab {

class Ability;
class Modificator;
class Player;

// The receiving end of abilities on every combatant, and its timed status: the stun, the
// critical-chance and vampirism buffs, and the running multipliers on movement speed, attack
// speed, damage taken and damage done.
//
// Every frame the stun and buffs count down and the four multiplier products are rebuilt from
// `impactMods`: multipliers of one kind stack multiplicatively, each with its own time; one whose
// time ran out still applies in that frame and is dropped in the next. The stun may read slightly
// below 0 in the frame it runs out and is exactly 0 from the next frame. Put this component
// before the Player on a combatant so the Player reads this frame's values.
class AbilitiesImpact : public Component {
public:
    // One ability hit on this combatant: damage first (a multiple of the caster's Damage, never
    // critical, through the victim's evasion, invulnerability and intake multipliers), then, if
    // it landed, every Modificator of the ability's object in component order. False when this
    // is the caster, or the damage was evaded, blocked or reduced to nothing.
    bool Impact(Player* caster, const Ability& ability);
    // The damage step of Impact with the current `damage`.
    bool DealDamage(Player* caster);
    // One effect on this combatant as a target.
    void ApplyModificator(Player* caster, const Modificator& modificator, Mechanics mechanic);
    // The effects of a buff ability on its own caster (this combatant).
    void SelfImpact(const Ability& ability);

    float Stun() const { return stun_; }  // seconds left; stunned while above 0
    float CritDuration() const { return critDuration_; }
    float CritValue() const { return critValue_; }
    float VampirismDuration() const { return vampirismDuration_; }
    float VampirismValue() const { return vampirismValue_; }
    float MoveSpeedValue() const { return moveSpeedValue_; }
    float AttackSpeedValue() const { return attackSpeedValue_; }
    float DamageDoneValue() const { return damageDoneValue_; }
    float DamageTakenValue() const { return damageTakenValue_; }
    const std::vector<ImpactMod>& impactMods() const { return impactMods_; }
    int damage() const { return damage_; }  // of the impact being applied

    // Clears every status (stun, buffs, multipliers), for a combatant placed afresh.
    void ResetStatus();

    static constexpr size_t kReservedBuffer = 32;  // entries the per-step buffers hold
    // The buffers get their room when the component is built, not when a pooled one wakes.
    AbilitiesImpact() { impactMods_.reserve(kReservedBuffer); }
    void Awake() override;
    void Update() override;

private:
    void AddMod(Modification kind, float value, float duration);

    Player* player_ = nullptr;  // the combatant on the same object
    int damage_ = 0;
    std::vector<ImpactMod> impactMods_;
    float stun_ = 0;
    float critDuration_ = 0, critValue_ = 0;
    float vampirismDuration_ = 0, vampirismValue_ = 0;
    float moveSpeedValue_ = 1, attackSpeedValue_ = 1, damageDoneValue_ = 1, damageTakenValue_ = 1;
};

}  // namespace ab
