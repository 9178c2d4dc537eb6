/*
 * Keeps one combatant's numbers consistent while the battle changes them. Kills and chests feed
 * AddXp, which grants levels and upgrade choices; AddAbility and AddPerk spend those choices
 * through Upgrade. The working stats start as copies of Stats, which later changes leave
 * untouched. Damage, healing and regeneration meet in CurrentHealth, and the time stamps decide
 * when regeneration may tick.
 */
#include "combat/PlayerInfo.h"

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"

namespace ab {

// The combatant starts at full health. With a catalogue health of 200, level 3 gives 200 + 30 × 2
// = 260 and two choices.
PlayerInfo::PlayerInfo(int level, const CharacterData& characterData, const WeaponData& weaponData)
    : Stats(characterData, weaponData) {
    Health = Stats.Health + kHealthPerLevel * (level - 1);
    CurrentHealth = static_cast<float>(Health);
    Damage = Stats.Damage;
    AttackSpeed = Stats.AttackSpeed;
    MoveSpeed = Stats.MoveSpeed;
    CritChance = Stats.CritChance;
    BleedChance = Stats.BleedChance;
    Vampirism = Stats.Vampirism;
    Level = level;
    Xp = 0;
    AvailableUpgrades = level > 1 ? level - 1 : 0;
}

// Surplus experience is kept. At level 1 with Xp 0, adding 5 reaches level 2 and leaves 5 - 2 = 3;
// that already meets the next threshold, but the level is granted only by the next call.
bool PlayerInfo::AddXp(int value) {
    const float x = Xp + static_cast<float>(value);
    // Reaching level L + 1 from level L takes L + 1 experience.
    if (x >= static_cast<float>(Level + 1)) {
        const int oldLevel = Level;
        Level += 1;
        AvailableUpgrades += 1;
        Health += kHealthPerLevel;
        Xp = x - static_cast<float>(oldLevel) - 1.f;
        // Health is raised first, so the clamp leaves room for the 30 points gained.
        CurrentHealth =
            Mathf::Clamp(CurrentHealth + kHealthPerLevel, 0.f, static_cast<float>(Health));
        return true;
    }
    Xp = x;
    return false;
}

bool PlayerInfo::AddKill() {
    const bool levelled = AddXp(kXpPerKillOrChest);
    Kills += 1;
    Coins += kKillCoins;
    return levelled;
}

bool PlayerInfo::OpenChest() {
    const bool levelled = AddXp(kXpPerKillOrChest);
    Coins += kChestCoins;
    Chests += 1;
    return levelled;
}

void PlayerInfo::Upgrade() {
    if (AvailableUpgrades > 0) AvailableUpgrades -= 1;
}

void PlayerInfo::AddAbility(const std::string& abilityKey) {
    Upgrade();
    AbilitiesKeys.push_back(abilityKey);
}

void PlayerInfo::AddPerk(SessionPerk::Modificator modificator, float v) {
    Upgrade();
    using M = SessionPerk::Modificator;
    switch (modificator) {
        case M::Health: {
            // The gain is taken from the old maximum and added to both values: v = 0.2 at 150 of
            // 200 gives 190 of 240.
            const int a = Mathf::RoundToInt(v * static_cast<float>(Health));
            Health += a;
            CurrentHealth = Mathf::Clamp(CurrentHealth + static_cast<float>(a), 0.f,
                                         static_cast<float>(Health));
            break;
        }
        case M::Damage:
            Damage += Mathf::RoundToInt(v * static_cast<float>(Damage));
            break;
        case M::AttackSpeed:
            // Speed perks compound, so two of 0.1 give a factor of 1.21, while the chances and
            // vampirism simply add up.
            AttackSpeed *= 1.f + v;
            break;
        case M::CritChance:
            CritChance += v;
            break;
        case M::Bleed:
            BleedChance += v;
            break;
        case M::Vampirism:
            Vampirism += v;
            break;
        case M::MoveSpeed:
            MoveSpeed *= 1.f + v;
            break;
    }
}

void PlayerInfo::TakeDamage(int value) {
    lastDamageTaken = Time::time();
    CurrentHealth =
        Mathf::Clamp(CurrentHealth - static_cast<float>(value), 0.f, static_cast<float>(Health));
}

void PlayerInfo::Heal(int value) {
    CurrentHealth =
        Mathf::Clamp(CurrentHealth + static_cast<float>(value), 0.f, static_cast<float>(Health));
    Healed += value;
}

void PlayerInfo::Regenerate(bool allowRegen) {
    if (!allowRegen) return;
    const float now = Time::time();
    if (now > lastDamageTaken + kRegenDelaySeconds && now > lastRegen + kRegenPeriodSeconds) {
        // The next period counts from this tick, so time lost to a late call is not made up.
        lastRegen = now;
        Heal(Mathf::RoundToInt(Stats.Regeneration * static_cast<float>(Health)));
    }
}

}  // namespace ab
