/*
 * Pins the level formulas for characters and weapons and the combined block that Stats builds from
 * one record of each. The helpers fetch a built-in record by name and set its level; the tests
 * pass it to the static formulas or to the Stats constructor. The expected numbers depend on the
 * built-in tables as well as the formulas, so a balance change there also shows up here.
 */
#include <gtest/gtest.h>

#include <string>

#include "profile/CharactersData.h"
#include "profile/Stats.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

// The loop variable is a copy, so setting the level leaves the built-in table alone. An unknown
// name records a failure and returns a default record, which lets the test run on.
CharacterData Character(const std::string& name, int lvl = 0) {
    for (CharacterData c : CharactersData::BuiltIn().data)
        if (c.name == name) {
            c.lvl = lvl;
            return c;
        }
    ADD_FAILURE() << "no character " << name;
    return {};
}

WeaponData Weapon(const std::string& name, int lvl = 0) {
    for (WeaponData w : WeaponsData::BuiltIn().data)
        if (w.name == name) {
            w.lvl = lvl;
            return w;
        }
    ADD_FAILURE() << "no weapon " << name;
    return {};
}

struct CharacterLevelCase {
    const char* name;
    int lvl;
    int health, armor, healthGain, price;
};

TEST(Stats, CharacterLevelFormulas) {
    // Health and armor grow by 5 percent per level, compounded and then rounded. The gain is the
    // difference of two rounded values: Warrior at level 2 goes from 110 to 116 (115.76), so 6.
    // The price rises linearly with the next level: 80 * 3 = 240 at level 2 and 80 * 31 = 2480 at
    // level 30.
    const CharacterLevelCase cases[] = {
        {"Warrior", 0, 100, 100, 5, 80},
        {"Warrior", 2, 110, 110, 6, 240},  // 110.25 -> 110
        {"Warrior", 30, 432, 432, 22, 2480},
        // 1.05f × 250 is exactly 262.5 in single precision: halves go to the even 262.
        {"Admiral", 1, 262, 105, 14, 6000},
        {"Admiral", 0, 250, 100, 12, 3000},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.name) + " lvl " + std::to_string(c.lvl));
        const CharacterData rec = Character(c.name, c.lvl);
        EXPECT_EQ(Stats::CharacterHealth(rec), c.health);
        EXPECT_EQ(Stats::CharacterArmor(rec), c.armor);
        EXPECT_EQ(Stats::CharacterUpgradeHealthValue(rec), c.healthGain);
        EXPECT_EQ(Stats::CharacterUpgradePrice(rec), c.price);
    }
    EXPECT_EQ(Stats::CharacterUpgradeArmorValue(Character("Warrior", 0)), 5);
}

TEST(Stats, WeaponLevelFormulas) {
    EXPECT_EQ(Stats::WeaponDamage(Weapon("Sword1", 0)), 45);
    // Damage uses the same 5 percent growth: 45 becomes 47.25 and then 49.61, rounded to 47 and
    // 50.
    EXPECT_EQ(Stats::WeaponUpgradeValue(Weapon("Sword1", 0)), 2);  // 47 - 45
    EXPECT_EQ(Stats::WeaponUpgradePrice(Weapon("Sword1", 0)), 80);
    EXPECT_EQ(Stats::WeaponDamage(Weapon("Sword1", 1)), 47);
    EXPECT_EQ(Stats::WeaponUpgradeValue(Weapon("Sword1", 1)), 3);  // 50 - 47
    // An 800-coin item: the upgrade from 29 to 30 costs 2400.
    EXPECT_EQ(Stats::WeaponUpgradePrice(Weapon("Sword1", 29)), 2400);
    // A level costs a tenth of the item's price times the level being reached: 80 * 30 = 2400.
    EXPECT_EQ(Stats::UpgradePrice(800, 29), 2400);
}

// The five floats are the expected block values, in the order in which the test compares them.
struct BlockCase {
    const char* character;
    const char* weapon;
    float crit, vampirism, bleed, evade, regen;
};

TEST(Stats, BlockTakesTheFirstPerkOfEachKindFromBothRecords) {
    // The first pair shows the base state: no chances, and a regeneration of 0.03 that is present
    // without any perk. Regeneration perks add to that base, so it is not zero in any row.
    const BlockCase cases[] = {
        {"Warrior", "Sword1", 0, 0, 0, 0, 0.03f},
        {"DeathKnight", "Katana", 0.2f, 0, 0, 0.15f, 0.08f},
        {"GoblinChief", "CrystalSword", 0.35f, 0, 0.5f, 0.16f, 0.13f},
        {"Admiral", "Spear5", 0.15f, 0.25f, 0.15f, 0.1f, 0.08f},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.character) + " + " + c.weapon);
        const Stats s(Character(c.character), Weapon(c.weapon));
        EXPECT_FLOAT_EQ(s.CritChance, c.crit);
        EXPECT_FLOAT_EQ(s.Vampirism, c.vampirism);
        EXPECT_FLOAT_EQ(s.BleedChance, c.bleed);
        EXPECT_FLOAT_EQ(s.EvadeChance, c.evade);
        EXPECT_FLOAT_EQ(s.Regeneration, c.regen);
    }
    const Stats ws(Character("Warrior"), Weapon("Sword1"));
    EXPECT_EQ(ws.Health, 100);
    EXPECT_EQ(ws.Armor, 100);
    EXPECT_EQ(ws.Damage, 45);
    EXPECT_EQ(ws.AttackRadius, 1.6f);
    EXPECT_EQ(ws.MoveSpeed, 5.0f);
    EXPECT_EQ(ws.AttackSpeed, 1.0f);
}

TEST(Stats, LevelsGrowBaseValuesButNotSpeedsOrPerks) {
    // The two levels are independent: the character's 2 raises health to 110 and the weapon's 1
    // raises damage to 47, while both speeds match the level 0 values.
    const Stats s(Character("Warrior", 2), Weapon("Sword1", 1));
    EXPECT_EQ(s.Health, 110);
    EXPECT_EQ(s.Damage, 47);
    EXPECT_EQ(s.MoveSpeed, 5.0f);
    EXPECT_EQ(s.AttackSpeed, 1.0f);
}

TEST(Stats, ASecondPerkOfTheSameKindIsIgnored) {
    CharacterData c = Character("Warrior");
    // Replacing the list removes Warrior's own perks. The first Crit wins, so the result is 0.1
    // and neither 0.3 nor the sum 0.4. Regeneration becomes 0.03 + 0.02 = 0.05, and the Health
    // perk leaves health at 100.
    c.perks = {{Perk::Modificator::Crit, 0.1f},
               {Perk::Modificator::Crit, 0.3f},
               {Perk::Modificator::Health, 0.5f},  // not a block stat
               {Perk::Modificator::Regen, 0.02f}};
    const Stats s(c, Weapon("Sword1"));
    EXPECT_FLOAT_EQ(s.CritChance, 0.1f);
    EXPECT_FLOAT_EQ(s.Regeneration, 0.05f);
    EXPECT_EQ(s.Health, 100);
}

TEST(Stats, ResetReturnsToTheStartingState) {
    // A levelled pair with several perks is used so that the fields checked below start out
    // different from their reset values.
    Stats s(Character("GoblinChief", 5), Weapon("CrystalSword", 5));
    s.Reset();
    EXPECT_EQ(s.Health, 0);
    EXPECT_EQ(s.Damage, 0);
    EXPECT_EQ(s.CritChance, 0.f);
    EXPECT_EQ(s.EvadeChance, 0.f);
    // Reset() goes back to the base regeneration, not to zero.
    EXPECT_FLOAT_EQ(s.Regeneration, 0.03f);
}

}  // namespace
}  // namespace ab
