#pragma once

#include <string>
#include <vector>

#include "combat/SessionPerk.h"
#include "platform/core/Mathf.h"
#include "profile/CharacterData.h"
#include "profile/Stats.h"
#include "profile/WeaponData.h"

namespace ab {

// The battle state of one combatant, the user's or a bot's: identity, current stats (the
// catalogue stats, then changed by levels and perks), health, experience and level, pending
// upgrade choices, and the counters the result screen and quests read afterwards.
//
// A plain record: every field is public for reading. Health, CurrentHealth, Level, Xp,
// AvailableUpgrades and the stat fields change only through the operations below; the counters
// are also raised directly by the combatant. Times are game time in seconds (Time::time()).
// In league mode the user's record is carried from stage to stage (LeagueManager::PlayerInfo),
// so it is shared: std::shared_ptr<PlayerInfo>.
class PlayerInfo {
public:
    static constexpr int kHealthPerLevel = 30;         // maximum health gained per level
    static constexpr int kKillCoins = 25;              // coins per kill
    static constexpr int kChestCoins = 40;             // coins per opened chest
    static constexpr int kXpPerKillOrChest = 1;        // experience per kill or chest
    static constexpr float kRegenDelaySeconds = 3.f;   // no regeneration this long after damage
    static constexpr float kRegenPeriodSeconds = 1.f;  // one regeneration tick per second

    // A record at `level` (>= 1) from the records at their current `lvl`. A record made above
    // level 1 brings its unspent choices: AvailableUpgrades = level - 1.
    PlayerInfo(int level, const CharacterData& characterData, const WeaponData& weaponData);

    std::string nick;
    Color color;
    Vec3 spawn{0};    // where Player::Init places the combatant
    std::string tag;  // "Player" for the user, "Bot" for bots

    int Kills = 0;
    int Coins = 0;
    int Chests = 0;
    int DamageDone = 0;  // damage the victims took (after their modifiers)
    int Position = 1;

    // The catalogue stat block at construction; combat reads AttackRadius, EvadeChance and
    // Regeneration from it directly.
    ab::Stats Stats;
    int Health = 0;             // maximum health
    float CurrentHealth = 0;    // always within [0, Health]
    int Damage = 0;             // base hit damage
    float AttackSpeed = 0;      // multiplier of the attack animations
    float MoveSpeed = 0;        // world units per second
    float CritChance = 0;       // probability 0..1
    float BleedChance = 0;      // probability 0..1
    float Vampirism = 0;        // fraction of dealt hit damage healed back
    int Level = 1;              // from 1, no upper limit
    float Xp = 0;               // experience towards the next level (Level + 1 needed)
    int AvailableUpgrades = 0;  // never negative

    int Healed = 0;  // every heal amount asked for, also what full health cut off
    int BleedKills = 0;
    int UltimateKills = 0;  // nothing in a battle raises it
    int HasteRuneKills = 0;
    int DamageRuneKills = 0;
    int BleedSurvive = 0;
    int Runes = 0;                           // damage, haste and major heal runes (not the potion)
    std::vector<std::string> AbilitiesKeys;  // descriptionKey of every ability gained, in order

    float lastRegen = 0;        // time of the last regeneration tick
    float lastDamageTaken = 0;  // time of the last damage taken

    // Adds experience; at most one level per call. True when a level was gained.
    bool AddXp(int value);
    // A kill: 1 experience, 25 coins, one more kill. True when a level was gained.
    bool AddKill();
    // A chest: 1 experience, 40 coins, one more chest. True when a level was gained.
    bool OpenChest();
    void AddCoins(int value) { Coins += value; }
    void AddDamageDone(int value) { DamageDone += value; }
    void SetPosition(int position) { Position = position; }

    void AddBonusPerk() { ++AvailableUpgrades; }
    // Spends one choice (never below 0).
    void Upgrade();
    // Spends one choice and records the ability's key.
    void AddAbility(const std::string& abilityKey);
    // Spends one choice and applies the perk; the perk applies even with no choice left.
    void AddPerk(const SessionPerk& perk) { AddPerk(perk.modificator, perk.value); }
    void AddPerk(SessionPerk::Modificator modificator, float value);

    // Loses `value` health now (clamped at 0) and restarts the regeneration delay.
    void TakeDamage(int value);
    // Gains up to `value` health (clamped at Health); Healed counts the whole `value`.
    void Heal(int value);
    // One regeneration tick when allowed, more than 3 s after the last damage and more than 1 s
    // after the last tick: heals round(Regeneration × Health).
    void Regenerate(bool allowRegen);
};

}  // namespace ab
