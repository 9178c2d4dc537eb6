#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// The kinds of effect an ability carries (see Modificator and AbilitiesImpact).
enum class Modification : std::int32_t {
    Vampirism = 0,       // on a target: the caster heals value × the impact's damage
    CriticalChance = 1,  // on the caster: a critical-chance buff
    DamageOverTime = 2,  // on a target: a bleed of the impact's damage
    Stun = 3,            // on a target: stunned for duration × its stunMod
    MoveSpeed = 4,       // timed multipliers, on a target or the caster
    AttackSpeed = 5,
    DamageTaken = 6,
    DamageDone = 7,
    Heal = 8,  // the caster heals value × its maximum health
};

constexpr std::string_view EnumName(Modification m) {
    switch (m) {
        case Modification::Vampirism:
            return "Vampirism";
        case Modification::CriticalChance:
            return "CriticalChance";
        case Modification::DamageOverTime:
            return "DamageOverTime";
        case Modification::Stun:
            return "Stun";
        case Modification::MoveSpeed:
            return "MoveSpeed";
        case Modification::AttackSpeed:
            return "AttackSpeed";
        case Modification::DamageTaken:
            return "DamageTaken";
        case Modification::DamageDone:
            return "DamageDone";
        case Modification::Heal:
            return "Heal";
    }
    return "";
}

}  // namespace ab
