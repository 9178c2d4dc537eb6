#pragma once

#include <cstdint>
#include <vector>

#include "profile/CharacterData.h"
#include "profile/WeaponData.h"

namespace ab {

// The stat block of one character worn with one weapon, and the level formulas of both.
// All arithmetic is single precision in the order written, rounded half to even at the end.
// A Stats object is a snapshot: it does not follow later changes of the records.
class Stats {
public:
    // Growth per upgrade level: the float nearest 1.05 (a hair below it).
    static constexpr float kLevelGrowth = 1.05f;
    // Each upgrade level costs this fraction of the opening price (the float nearest 0.1).
    static constexpr float kUpgradePriceFactor = 0.1f;
    static constexpr float kBaseRegeneration = 0.03f;  // fraction of max health

    std::int32_t Health = 0;
    std::int32_t Armor = 0;
    std::int32_t Damage = 0;
    float AttackSpeed = 0;
    float MoveSpeed = 0;     // world units per second
    float AttackRadius = 0;  // world units
    float CritChance = 0;    // fractions, 0.1 = 10 %
    float Vampirism = 0;
    float BleedChance = 0;
    float EvadeChance = 0;
    float Regeneration = kBaseRegeneration;

    Stats() = default;
    // Base values at the records' current `lvl`, plus the first perk of each kind that enters
    // the block (critical, vampirism, bleed, evasion, regeneration) from the weapon and the
    // character. Health, damage, attack-speed and move-speed perks do not enter the block.
    Stats(const CharacterData& character, const WeaponData& weapon);

    // Back to the starting state: Regeneration 0.03, everything else 0.
    void Reset();

    // Values at the record's current level.
    static std::int32_t CharacterHealth(const CharacterData& c);
    static std::int32_t CharacterArmor(const CharacterData& c);
    static std::int32_t WeaponDamage(const WeaponData& w);
    // What the next level adds (level value at lvl + 1 minus level value at lvl).
    static std::int32_t CharacterUpgradeHealthValue(const CharacterData& c);
    static std::int32_t CharacterUpgradeArmorValue(const CharacterData& c);
    static std::int32_t WeaponUpgradeValue(const WeaponData& w);
    // Coins for the next level: price × 0.1 × (lvl + 1).
    static std::int32_t CharacterUpgradePrice(const CharacterData& c);
    static std::int32_t WeaponUpgradePrice(const WeaponData& w);

    // The shared formulas behind the above.
    static std::int32_t LevelValue(std::int32_t base, std::int32_t lvl);
    static std::int32_t UpgradePrice(std::int32_t price, std::int32_t lvl);
    // The value of the first perk of `kind` in `perks`, or 0.
    static float FirstPerkValue(const std::vector<Perk>& perks, Perk::Modificator kind);
};

}  // namespace ab
