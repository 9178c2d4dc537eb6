/*
 * Turns a character record and a weapon record into battle figures, and prices their upgrades. The
 * constructor combines levelled values, plain record values and perks from both records. The same
 * LevelValue also yields the upgrade gains, so a gain matches what the next level really adds in
 * battle.
 */
#include "profile/Stats.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace ab {

Stats::Stats(const CharacterData& c, const WeaponData& w) {
    Health = CharacterHealth(c);
    Armor = CharacterArmor(c);
    Damage = WeaponDamage(w);
    // Speeds and radius are copied unscaled; level affects only health, armor and damage.
    AttackSpeed = w.speed;
    MoveSpeed = c.speed;
    AttackRadius = w.radius;

    using M = Perk::Modificator;
    // Perks of both records add up: 0.10 on the weapon and 0.05 on the character raise the chance
    // by 0.15.
    CritChance += FirstPerkValue(w.perks, M::Crit);
    CritChance += FirstPerkValue(c.perks, M::Crit);
    Vampirism += FirstPerkValue(w.perks, M::Vampirism);
    Vampirism += FirstPerkValue(c.perks, M::Vampirism);
    BleedChance += FirstPerkValue(w.perks, M::Bleed);
    BleedChance += FirstPerkValue(c.perks, M::Bleed);
    EvadeChance += FirstPerkValue(w.perks, M::Evasion);
    EvadeChance += FirstPerkValue(c.perks, M::Evasion);
    Regeneration += FirstPerkValue(w.perks, M::Regen);
    Regeneration += FirstPerkValue(c.perks, M::Regen);
}

void Stats::Reset() {
    *this = Stats();
}

// Growth compounds per level and is rounded once at the end; level 0 gives a factor of 1, hence
// the base value.
std::int32_t Stats::LevelValue(std::int32_t base, std::int32_t lvl) {
    // Both operands are float, so this is the single-precision power.
    const float f = Mathf::Pow(kLevelGrowth, static_cast<float>(lvl));
    const float v = f * static_cast<float>(base);
    return Mathf::RoundToInt(v);
}

std::int32_t Stats::UpgradePrice(std::int32_t price, std::int32_t lvl) {
    const float p = static_cast<float>(price) * kUpgradePriceFactor;
    // The price rises linearly: the upgrade from level 0 costs one step, the one from level 3
    // costs four.
    const float q = p * static_cast<float>(lvl + 1);
    return Mathf::RoundToInt(q);
}

// A second perk of the same kind in one list is ignored, and a missing one adds 0.
float Stats::FirstPerkValue(const std::vector<Perk>& perks, Perk::Modificator kind) {
    for (const Perk& p : perks)
        if (p.modificator == kind) return p.value;
    return 0;
}

std::int32_t Stats::CharacterHealth(const CharacterData& c) {
    return LevelValue(c.health, c.lvl);
}
std::int32_t Stats::CharacterArmor(const CharacterData& c) {
    return LevelValue(c.armor, c.lvl);
}
std::int32_t Stats::WeaponDamage(const WeaponData& w) {
    return LevelValue(w.damage, w.lvl);
}

// Subtracts two rounded values instead of rounding the difference: 110.4 to 121.6 gives 122 - 110
// = 12, not 11.
std::int32_t Stats::CharacterUpgradeHealthValue(const CharacterData& c) {
    return LevelValue(c.health, c.lvl + 1) - LevelValue(c.health, c.lvl);
}
std::int32_t Stats::CharacterUpgradeArmorValue(const CharacterData& c) {
    return LevelValue(c.armor, c.lvl + 1) - LevelValue(c.armor, c.lvl);
}
std::int32_t Stats::WeaponUpgradeValue(const WeaponData& w) {
    return LevelValue(w.damage, w.lvl + 1) - LevelValue(w.damage, w.lvl);
}

std::int32_t Stats::CharacterUpgradePrice(const CharacterData& c) {
    return UpgradePrice(c.price, c.lvl);
}
std::int32_t Stats::WeaponUpgradePrice(const WeaponData& w) {
    return UpgradePrice(w.price, w.lvl);
}

}  // namespace ab
