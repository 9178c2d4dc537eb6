#pragma once

#include <array>
#include <string_view>

namespace ab {

class SpriteRegistry;

// The pictures of the level-up upgrades, on the ability buttons and the level-up cards: each
// ability and session perk of data/combat drawn from shapes in its own colours, tinted by the
// image colour (white shows them as they are). Abilities show what they do:
//   Upgrades/Fireball    a burning ball trailing flame        Upgrades/Spear      a thrown spear
//   Upgrades/GroundSlam  a maul striking cracked ground       Upgrades/Whirlwind  a spinning blade
//   Upgrades/Charge      a shield rushing on with speed lines Upgrades/BattleCry  a blowing war
//   horn Upgrades/BloodPact   a blood drop over a healing cross    Upgrades/BearTrap   open steel
//   jaws Upgrades/LifeDrain   drops drawn from a skull into a heart
// Perks show the stat they raise, with a small green arrow pointing up in a corner:
//   Upgrades/Health (a heart), Upgrades/Damage (a sword), Upgrades/AttackSpeed (a sword
//   swinging), Upgrades/CritChance (a struck target), Upgrades/Bleed (falling drops),
//   Upgrades/Vampirism (fangs), Upgrades/MoveSpeed (a winged boot).
class UpgradeIcons {
public:
    static constexpr std::array<std::string_view, 16> kNames = {
        "Upgrades/Fireball",   "Upgrades/Spear",     "Upgrades/GroundSlam", "Upgrades/Whirlwind",
        "Upgrades/Charge",     "Upgrades/BattleCry", "Upgrades/BloodPact",  "Upgrades/BearTrap",
        "Upgrades/LifeDrain",  "Upgrades/Health",    "Upgrades/Damage",     "Upgrades/AttackSpeed",
        "Upgrades/CritChance", "Upgrades/Bleed",     "Upgrades/Vampirism",  "Upgrades/MoveSpeed"};

    static bool Contains(std::string_view name);
    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
