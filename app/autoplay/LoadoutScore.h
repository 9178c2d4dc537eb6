#pragma once

#include <string>
#include <vector>

#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {

class Stats;

// How strong a character and weapon are together, as a player reads their stat blocks (the
// `stats` numbers): the damage per second it deals times the health an opponent must burn
// through, times the square root of its move speed against a plain 5 (speed wins chases and
// escapes, but no fight by itself). A duel between two loadouts goes to the higher product, as
// each side's time to kill is the other's health over its own damage per second.
//
//   damage per second  Damage × AttackSpeed × (1 + CritChance, a critical blow doubles)
//                      × (1 + BleedChance, a bleed deals the blow again over its ticks)
//   effective health   Health / (1 − EvadeChance) × (1 + Vampirism) × (1 + Regeneration)
//
// It leaves out what no stat block shows (abilities, perks taken in battle, combos), so it
// ranks what a screen offers; `balance items` measures how items really fight.
class LoadoutScore {
public:
    static constexpr double kReferenceSpeed = 5.0;  // world units per second

    static double DamagePerSecond(const Stats& s);
    static double EffectiveHealth(const Stats& s);
    static double Power(const Stats& s);
    static double Power(const CharacterData& c, const WeaponData& w);

    // The owned pair of the highest power (first in catalogue order on ties); both null when
    // nothing is owned of one kind.
    struct Loadout {
        const CharacterData* character = nullptr;
        const WeaponData* weapon = nullptr;
        double power = 0;
    };
    static Loadout Best(const CharactersData& characters, const WeaponsData& weapons);

    // One way to spend coins: buying an unlocked item sold for coins that is not owned, or one
    // upgrade level of an owned item; `gain` is how much the best owned loadout's power rises
    // with it (0 when the best loadout stays as it is).
    struct Purchase {
        bool upgrade = false;  // else a purchase
        bool weapon = false;   // else a character
        std::string name;
        int price = 0;
        double gain = 0;
        double PerCoin() const { return price > 0 ? gain / price : 0; }
    };
    // Every purchase (when `buy`) and upgrade (when `upgrade`) open at account `rank` (0-based)
    // that raises the power, best value per coin first (catalogue order on ties, weapons
    // before characters).
    static std::vector<Purchase> Purchases(const CharactersData& characters,
                                           const WeaponsData& weapons, int rank, bool buy,
                                           bool upgrade);
};

}  // namespace ab
