/*
 * Checks the player's armory: which items a new profile owns, how opening and upgrading reach the
 * store, and how bots draw items by quality. Two sets of records are involved. The player's
 * catalogue is held by the ArmoryManager instance and written back on each change, while bot draws
 * return references into built-in tables shared by the whole process. The tests read the store
 * directly, or reset the instance, to tell saved state from state in memory.
 */
#include <gtest/gtest.h>

#include <set>

#include "ProfileFixture.h"
#include "profile/CatalogueJson.h"
#include "profile/PreferenceKeys.h"

namespace ab {
namespace {

using ArmoryManagerTest = test::ProfileTest;
using K = PreferenceKeys;

TEST_F(ArmoryManagerTest, AFreshProfileOwnsTheStarterAndIncludedItems) {
    ArmoryManager& armory = ArmoryManager::Instance();
    std::set<std::string> owned;
    for (const auto& c : armory.charactersData().data)
        if (c.isOpened) owned.insert(c.name);
    for (const auto& w : armory.weaponsData().data)
        if (w.isOpened) owned.insert(w.name);
    EXPECT_EQ(owned, (std::set<std::string>{"Warrior", "Skeleton", "Admiral", "Sword1", "Spear1",
                                            "Spear5"}));
    ASSERT_NE(armory.GetCharacterData("Warrior"), nullptr);
    EXPECT_EQ(armory.GetCharacterData("Warrior")->lvl, 0);
    // A locked item still has a record, so a non-null result does not mean the player owns it;
    // isOpened decides that. Null is left for names the catalogue lacks, including a character's
    // name looked up among the weapons.
    ASSERT_NE(armory.GetCharacterData("Knight"), nullptr);
    EXPECT_FALSE(armory.GetCharacterData("Knight")->isOpened);
    EXPECT_EQ(armory.GetCharacterData("Gandalf"), nullptr);
    EXPECT_EQ(armory.GetCharacterData("warrior"), nullptr) << "names match exactly";
    EXPECT_EQ(armory.GetWeaponData("Warrior"), nullptr);
}

TEST_F(ArmoryManagerTest, OpeningAndUpgradingAreStoredAtOnce) {
    ArmoryManager& armory = ArmoryManager::Instance();
    // Parses the stored text anew on each call, so it sees what was saved and not what the manager
    // holds in memory. An unknown name gives a default record.
    auto storedWeapon = [&](const std::string& name) {
        const auto stored = CatalogueJson::ReadWeapons(*store->FindString(K::WeaponsData));
        for (const auto& w : stored.value().data)
            if (w.name == name) return w;
        return WeaponData{};
    };
    armory.UpgradeWeapon(*armory.GetWeaponData("Sword1"));
    EXPECT_EQ(storedWeapon("Sword1").lvl, 1);
    // The argument serves only to name the item. Its own level is 0, so upgrading from that would
    // store 1 again, whereas the player's level goes from 1 to 2.
    armory.UpgradeWeapon(WeaponsData::BuiltIn().data[0]);  // a record from elsewhere, same name
    EXPECT_EQ(storedWeapon("Sword1").lvl, 2);
    EXPECT_EQ(armory.GetWeaponData("Sword1")->lvl, 2);

    armory.OpenWeapon("Katana");
    EXPECT_TRUE(storedWeapon("Katana").isOpened);
    armory.OpenCharacter(*armory.GetCharacterData("Knight"));
    armory.UpgradeCharacter(*armory.GetCharacterData("Knight"));
    const auto chars = CatalogueJson::ReadCharacters(*store->FindString(K::CharactersData));
    // Knight sits at index 6 of the stored character table; moving it in the built-in table breaks
    // these two checks.
    EXPECT_TRUE(chars->data[6].isOpened);
    EXPECT_EQ(chars->data[6].lvl, 1);

    // A fresh process sees the same profile.
    ArmoryManager::ResetInstance();
    // The instance is fetched again because the earlier reference belongs to the one that was
    // reset.
    EXPECT_EQ(ArmoryManager::Instance().GetWeaponData("Sword1")->lvl, 2);
    EXPECT_TRUE(ArmoryManager::Instance().GetWeaponData("Katana")->isOpened);

    const int writes = store->writeCount();
    ArmoryManager::Instance().OpenWeapon("NoSuchBlade");  // changes nothing, still writes back
    EXPECT_EQ(store->writeCount(), writes + 1);
}

TEST_F(ArmoryManagerTest, HasNewItemLooksForItemsOfExactlyThatRank) {
    ArmoryManager& armory = ArmoryManager::Instance();
    EXPECT_TRUE(armory.HasNewItem(2));   // Musketeer and Axe
    EXPECT_TRUE(armory.HasNewItem(23));  // GoblinChief only
    EXPECT_TRUE(armory.HasNewItem(18));  // CrystalSwordDouble only
    // Ranks 19 and 24 come right after ranks that do have items, so a search for "this rank or
    // lower" would wrongly succeed here.
    EXPECT_FALSE(armory.HasNewItem(19));
    EXPECT_FALSE(armory.HasNewItem(24));
}

TEST(ArmoryQualityBands, BandsChangeAtTheirRanks) {
    using Q = Quality;
    // Each threshold appears together with the rank just below it. Characters step up at 1, 9 and
    // 20, weapons at 2, 8 and 14, and a negative rank counts as the lowest band.
    const struct {
        int rank;
        Q character, weapon;
    } cases[] = {
        {-1, Q::Common, Q::Common}, {0, Q::Common, Q::Common},  {1, Q::Rare, Q::Common},
        {2, Q::Rare, Q::Rare},      {7, Q::Rare, Q::Rare},      {8, Q::Rare, Q::Epic},
        {9, Q::Epic, Q::Epic},      {13, Q::Epic, Q::Epic},     {14, Q::Epic, Q::Legend},
        {19, Q::Epic, Q::Legend},   {20, Q::Legend, Q::Legend}, {100, Q::Legend, Q::Legend},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(ArmoryManager::MinCharacterQualityAt(c.rank), c.character) << c.rank;
        EXPECT_EQ(ArmoryManager::MinWeaponQualityAt(c.rank), c.weapon) << c.rank;
    }
}

TEST_F(ArmoryManagerTest, DeathMatchBotsAtRankEightDrawFromTheirWholeBand) {
    prefs().SetRank(8);
    const ArmoryManager& armory = ArmoryManager::Instance();
    ASSERT_EQ(armory.GetMinCharacterQuality(), Quality::Rare);
    ASSERT_EQ(armory.GetMinWeaponQuality(), Quality::Epic);
    std::set<std::string> characters, weapons;
    // With 11 candidates and an even draw, 2000 rounds make missing one of them practically
    // impossible, so the set sizes below can be compared exactly.
    for (int i = 0; i < 2000; ++i) {
        CharacterData& c = ArmoryManager::GetCharacterDataByQuality(Quality::Rare);
        characters.insert(c.name);
        weapons.insert(ArmoryManager::GetWeaponDataByQuality(Quality::Epic).name);
    }
    EXPECT_EQ(characters.size(), 11u);
    EXPECT_TRUE(characters.contains("Barbarian")) << "any source, daily rewards included";
    EXPECT_FALSE(characters.contains("DarkKnight"));
    EXPECT_EQ(weapons.size(), 11u);
    EXPECT_FALSE(weapons.contains("CrystalSword"));
}

TEST_F(ArmoryManagerTest, DrawsReturnTheSharedBuiltInRecords) {
    CharacterData& legend =
        ArmoryManager::GetCharacterDataByQuality(Quality::Legend, Quality::Legend);
    EXPECT_EQ(legend.quality, Quality::Legend);
    bool shared = false;
    // Compares addresses, since a copy would have equal values and hide the difference.
    for (const auto& c : CharactersData::InitialData().data)
        shared |= (&c == &legend);
    EXPECT_TRUE(shared);
    WeaponData& w = ArmoryManager::GetWeaponDataByQuality(Quality::Rare, Quality::Rare);
    w.lvl = 9;  // what the bot generator does
    // The write above changed the shared table; the player's record of the same name must stay at
    // level 0.
    EXPECT_EQ(ArmoryManager::Instance().GetWeaponData(w.name)->lvl, 0) << "not the player's";
    // A range that matches nothing still gives a record.
    const WeaponData& any = ArmoryManager::GetWeaponDataByQuality(Quality::Legend, Quality::Common);
    EXPECT_FALSE(any.name.empty());
}

}  // namespace
}  // namespace ab
