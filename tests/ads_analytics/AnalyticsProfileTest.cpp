/*
 * Checks the loadout that is handed to battle events, built from the stored preferences and the
 * armory. Each test changes preferences or item levels first and asks for the loadout afterwards,
 * so the setup has to stay ahead of the call.
 */
#include <gtest/gtest.h>

#include "ads_analytics/AnalyticsProfile.h"
#include "profile/ProfileFixture.h"

namespace ab {
namespace {

using AnalyticsProfileTest = test::ProfileTest;

TEST_F(AnalyticsProfileTest, TheLoadoutCarriesTheStoredGearAndTheCountOfTheMode) {
    prefs().SetRank(4);
    prefs().SetDeathMatchCount(9);
    prefs().SetLeagueCount(2);
    ArmoryManager& armory = ArmoryManager::Instance();
    // The test sets no weapon, so it relies on Sword1 being the one a fresh profile wears. Two
    // upgrades give level 2.
    armory.UpgradeWeapon(*armory.GetWeaponData("Sword1"));
    armory.UpgradeWeapon(*armory.GetWeaponData("Sword1"));

    const BattleEvents::Loadout dm = AnalyticsProfile::Loadout(false);
    const WeaponData& sword = *armory.GetWeaponData("Sword1");
    const CharacterData& warrior = *armory.GetCharacterData("Warrior");
    EXPECT_EQ(dm.weapon, std::string(EnumName(sword.quality)) + "_Sword1");
    EXPECT_EQ(dm.weaponLevel, 2);
    EXPECT_EQ(dm.skin, std::string(EnumName(warrior.quality)) + "_Warrior");
    EXPECT_EQ(dm.skinLevel, 0);
    EXPECT_EQ(dm.battleCount, 9);
    // The stored rank 4 is reported as 5, one higher.
    EXPECT_EQ(dm.accountLevel, 5);
    EXPECT_EQ(AnalyticsProfile::Loadout(true).battleCount, 2);
}

TEST_F(AnalyticsProfileTest, AStoredNameTheArmoryDoesNotKnowGivesAnEmptyItem) {
    prefs().SetWeapon("NoSuchBlade");
    const BattleEvents::Loadout l = AnalyticsProfile::Loadout(false);
    EXPECT_EQ(l.weapon, "");
    EXPECT_EQ(l.weaponLevel, 0);
    EXPECT_FALSE(l.skin.empty());
}

}  // namespace
}  // namespace ab
