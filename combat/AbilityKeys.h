#pragma once

#include <array>
#include <string_view>

namespace ab {

// The abilities of the game by their description keys, which are also their identities and
// their animation trigger names: every weapon's controller answers each of these triggers with
// its "Cast" state and a CastAbility event.
struct AbilityKeys {
    static constexpr std::array<std::string_view, 9> All{
        "ability_fireball",   "ability_spear",     "ability_ground_slam",
        "ability_whirlwind",  "ability_charge",    "ability_battle_cry",
        "ability_blood_pact", "ability_bear_trap", "ability_life_drain"};
};

}  // namespace ab
