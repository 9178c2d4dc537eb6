/*
 * Pairs one kind of bonus with its strength and gives each kind a printable name. Two perks are
 * equal only if the kind and the float value both match, with no tolerance.
 */
#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// A passive bonus carried by a character or weapon record. `value` is a fraction (0.1 = 10 %).
struct Perk {
    // The values run from 0 to 8 without a gap, so each is a valid index into an array of
    // kModificatorCount entries.
    enum class Modificator : std::int32_t {
        Health = 0,
        Damage = 1,
        AttackSpeed = 2,
        MoveSpeed = 3,
        Crit = 4,
        Evasion = 5,
        Regen = 6,
        Bleed = 7,
        Vampirism = 8,
    };
    // Kept by hand: one more than the last value above.
    static constexpr int kModificatorCount = 9;

    Modificator modificator = Modificator::Health;
    float value = 0;

    bool operator==(const Perk&) const = default;
};

constexpr std::string_view EnumName(Perk::Modificator m) {
    switch (m) {
        case Perk::Modificator::Health:
            return "Health";
        case Perk::Modificator::Damage:
            return "Damage";
        case Perk::Modificator::AttackSpeed:
            return "AttackSpeed";
        case Perk::Modificator::MoveSpeed:
            return "MoveSpeed";
        case Perk::Modificator::Crit:
            return "Crit";
        case Perk::Modificator::Evasion:
            return "Evasion";
        case Perk::Modificator::Regen:
            return "Regen";
        case Perk::Modificator::Bleed:
            return "Bleed";
        case Perk::Modificator::Vampirism:
            return "Vampirism";
    }
    // Reached only by a number outside the list, such as a cast 9.
    return "";
}

}  // namespace ab
