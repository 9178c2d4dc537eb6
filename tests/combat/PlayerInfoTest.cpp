/*
 * Tests the match record of one combatant without a scene: levels, coins, perks, abilities,
 * healing and regeneration. Most tests take a record from Make, overwrite what they need with
 * round numbers, call the record and compare its fields. Changes are immediate, except for
 * regeneration, which depends on the game clock and so is tested with an Engine that moves it.
 */
#include <gtest/gtest.h>

#include "combat/PlayerInfo.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

PlayerInfo Make(int level = 1) {
    return PlayerInfo(level, CharactersData::BuiltIn().data.front(),
                      WeaponsData::BuiltIn().data.front());
}

TEST(PlayerInfoTest, StartsFromTheCatalogueStatsAtItsLevel) {
    const CharacterData c = CharactersData::BuiltIn().data.front();
    const WeaponData w = WeaponsData::BuiltIn().data.front();
    const Stats stats(c, w);
    const PlayerInfo one = Make(1);
    EXPECT_EQ(one.Health, stats.Health);
    EXPECT_EQ(one.CurrentHealth, static_cast<float>(stats.Health));
    EXPECT_EQ(one.Damage, stats.Damage);
    EXPECT_EQ(one.MoveSpeed, stats.MoveSpeed);
    EXPECT_EQ(one.AvailableUpgrades, 0);
    EXPECT_EQ(one.Position, 1);

    const PlayerInfo four = Make(4);
    // Each level above the first adds 30 health and one choice: three levels give 90 and 3.
    EXPECT_EQ(four.Health, stats.Health + 90);
    EXPECT_EQ(four.AvailableUpgrades, 3);
    EXPECT_EQ(four.Level, 4);
}

TEST(PlayerInfoTest, ExperienceRaisesOneLevelAtATime) {
    PlayerInfo info = Make();
    const int health = info.Health;
    info.CurrentHealth = static_cast<float>(health - 50);
    EXPECT_FALSE(info.AddXp(1));
    EXPECT_TRUE(info.AddXp(1));  // level 1 -> 2 takes 2
    EXPECT_EQ(info.Level, 2);
    EXPECT_EQ(info.Xp, 0);
    EXPECT_EQ(info.AvailableUpgrades, 1);
    EXPECT_EQ(info.Health, health + 30);
    // Current health rises by the same 30 as the maximum. From 50 below the old maximum it goes to
    // 20 below it, so 50 are still missing from the new one.
    EXPECT_EQ(info.CurrentHealth, static_cast<float>(health - 20));

    // Level 3 takes 3 of the 7, which leaves 4. That is already enough for level 4, but the step
    // waits for the next call.
    EXPECT_TRUE(info.AddXp(7));  // a big gain still gives one level; the rest is kept
    EXPECT_EQ(info.Level, 3);
    EXPECT_EQ(info.Xp, 4);
    info.CurrentHealth = static_cast<float>(info.Health);
    EXPECT_TRUE(info.AddXp(0));                                      // 4 >= 3 + 1
    EXPECT_EQ(info.CurrentHealth, static_cast<float>(info.Health));  // clamped at the new max
}

TEST(PlayerInfoTest, KillsAndChestsPayExperienceAndCoins) {
    PlayerInfo info = Make();
    EXPECT_FALSE(info.AddKill());
    EXPECT_TRUE(info.OpenChest());
    EXPECT_EQ(info.Kills, 1);
    EXPECT_EQ(info.Chests, 1);
    // A kill pays 25 and a chest 40. Each also gives 1 experience, so together they reach the 2
    // needed for level 2.
    EXPECT_EQ(info.Coins, 65);
    EXPECT_EQ(info.Level, 2);
}

struct PerkCase {
    SessionPerk::Modificator kind;
    float value;
    float current;
    int health, damage;
    float currentHealth, attackSpeed, moveSpeed, crit, bleed, vampirism;
};

class PlayerInfoPerkTest : public ::testing::TestWithParam<PerkCase> {};

TEST_P(PlayerInfoPerkTest, AppliesItsPerk) {
    const PerkCase& k = GetParam();
    PlayerInfo info = Make();
    info.Health = 400;
    info.CurrentHealth = k.current;
    info.Damage = 50;
    info.AttackSpeed = 1;
    info.MoveSpeed = 5;
    info.CritChance = info.BleedChance = info.Vampirism = 0.1f;
    info.AvailableUpgrades = 0;
    info.AddPerk(SessionPerk(k.kind, k.value));
    EXPECT_EQ(info.AvailableUpgrades, 0);  // never below 0, the perk still applies
    EXPECT_EQ(info.Health, k.health);
    EXPECT_FLOAT_EQ(info.CurrentHealth, k.currentHealth);
    EXPECT_EQ(info.Damage, k.damage);
    EXPECT_FLOAT_EQ(info.AttackSpeed, k.attackSpeed);
    EXPECT_FLOAT_EQ(info.MoveSpeed, k.moveSpeed);
    EXPECT_FLOAT_EQ(info.CritChance, k.crit);
    EXPECT_FLOAT_EQ(info.BleedChance, k.bleed);
    EXPECT_FLOAT_EQ(info.Vampirism, k.vampirism);
}

using M = SessionPerk::Modificator;
// A health perk raises the maximum and adds the same 40 to current health, so 100 becomes 140 and
// not 110. Damage and the speeds are multiplied, 5 x 1.08 = 5.4, while crit, bleed and vampirism
// are added to: 0.1 + 0.05 = 0.15, not 0.105.
INSTANTIATE_TEST_SUITE_P(
    Perks, PlayerInfoPerkTest,
    ::testing::Values(PerkCase{M::Health, 0.1f, 400, 440, 50, 440, 1, 5, 0.1f, 0.1f, 0.1f},
                      PerkCase{M::Health, 0.1f, 100, 440, 50, 140, 1, 5, 0.1f, 0.1f, 0.1f},
                      PerkCase{M::Damage, 0.1f, 400, 400, 55, 400, 1, 5, 0.1f, 0.1f, 0.1f},
                      PerkCase{M::AttackSpeed, 0.1f, 400, 400, 50, 400, 1.1f, 5, 0.1f, 0.1f, 0.1f},
                      PerkCase{M::CritChance, 0.05f, 400, 400, 50, 400, 1, 5, 0.15f, 0.1f, 0.1f},
                      PerkCase{M::Bleed, 0.1f, 400, 400, 50, 400, 1, 5, 0.1f, 0.2f, 0.1f},
                      PerkCase{M::Vampirism, 0.05f, 400, 400, 50, 400, 1, 5, 0.1f, 0.1f, 0.15f},
                      PerkCase{M::MoveSpeed, 0.08f, 400, 400, 50, 400, 1, 5.4f, 0.1f, 0.1f, 0.1f}));

TEST(PlayerInfoTest, HealthPerksCompound) {
    PlayerInfo info = Make();
    info.Health = 1000;
    info.CurrentHealth = 1000;
    info.AddPerk(M::Health, 0.1f);
    info.AddPerk(M::Health, 0.1f);
    // The second perk works on the raised maximum: 1000, 1100, 1210. Two steps from the base would
    // give 1200.
    EXPECT_EQ(info.Health, 1210);
}

TEST(PlayerInfoTest, AbilitiesAreRecordedAndSpendAChoice) {
    PlayerInfo info = Make(3);
    info.AddAbility("ability_fireball");
    info.AddAbility("ability_spear");
    // Level 3 brings two choices, so the third ability is recorded with none left and the count
    // stays at 0.
    info.AddAbility("ability_charge");
    EXPECT_EQ(info.AvailableUpgrades, 0);
    EXPECT_EQ(info.AbilitiesKeys,
              (std::vector<std::string>{"ability_fireball", "ability_spear", "ability_charge"}));
    info.AddBonusPerk();
    info.Upgrade();
    info.Upgrade();
    EXPECT_EQ(info.AvailableUpgrades, 0);
}

TEST(PlayerInfoTest, HealingAtFullHealthStillCounts) {
    PlayerInfo info = Make();
    const float full = info.CurrentHealth;
    info.Heal(100);
    EXPECT_EQ(info.CurrentHealth, full);
    // The statistic counts the amount asked for, not the health gained.
    EXPECT_EQ(info.Healed, 100);
    info.TakeDamage(100000);
    EXPECT_EQ(info.CurrentHealth, 0);  // never negative
}

// Regeneration waits 3 s after the last damage, then ticks once a second.
TEST(PlayerInfoTest, RegenerationWaitsAfterDamageAndTicksEverySecond) {
    Engine engine;  // drives the game clock
    PlayerInfo info = Make();
    info.Health = 1000;
    info.CurrentHealth = 1000;
    info.Stats.Regeneration = 0.03f;
    engine.RunFor(0.5);
    info.TakeDamage(500);
    const float hitAt = Time::time();
    std::vector<float> ticks;
    float last = info.CurrentHealth;
    // Stops before the fourth tick, due just after 6 s.
    while (Time::time() < hitAt + 5.5f) {
        engine.Step(1.0 / 60.0);
        // Called every frame; the record decides itself when a tick is due, and the test sees a
        // tick as a change of health.
        info.Regenerate(true);
        if (info.CurrentHealth != last) ticks.push_back(Time::time() - hitAt);
        last = info.CurrentHealth;
    }
    ASSERT_EQ(ticks.size(), 3u);  // just after 3 s, 4 s and 5 s (strictly after each)
    EXPECT_GT(ticks[0], 3.f);
    EXPECT_LT(ticks[0], 3.05f);
    EXPECT_NEAR(ticks[1] - ticks[0], 1.f, 0.03f);
    EXPECT_NEAR(ticks[2] - ticks[1], 1.f, 0.03f);
    EXPECT_EQ(info.CurrentHealth, 590);  // 3 ticks of round(0.03 × 1000)
    EXPECT_EQ(info.Healed, 90);

    // With false no tick is given, even after 2 s in which one would have been due.
    info.Regenerate(false);
    engine.RunFor(2);
    info.Regenerate(false);
    EXPECT_EQ(info.CurrentHealth, 590);
}

}  // namespace
}  // namespace ab
