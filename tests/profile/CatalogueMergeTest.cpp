/*
 * Checks how a stored catalogue is brought up to date when it is read. A read compares the stored
 * version with the application's: if they match, the stored table is returned untouched, otherwise
 * it is merged with the built-in one and both table and version are written. The built-in table
 * decides which items exist and their order, while stored records keep all their fields. Write
 * counts show whether a merge took place. Text that cannot be parsed gives the built-in table and
 * stays in the store as it was.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/core/Log.h"
#include "profile/CatalogueJson.h"
#include "profile/PreferenceKeys.h"

namespace ab {
namespace {

using K = PreferenceKeys;

class CatalogueMergeTest : public test::ProfileTest {
protected:
    // A profile saved by an older version of the game.
    void StoreOldWeapons(const WeaponsData& table) {
        store->SetString(K::WeaponsData, CatalogueJson::Write(table));
        // Has to differ from the application version, or the read would return the table without
        // merging.
        store->SetString(K::WeaponsVersion, "0.0.1");
    }
    // The result refers into t, so with a temporary table it must be copied or used within the
    // same statement. A missing name throws, which fails the test instead of comparing against a
    // made-up record.
    static const WeaponData& Named(const WeaponsData& t, const std::string& name) {
        for (const auto& w : t.data)
            if (w.name == name) return w;
        throw std::runtime_error("no " + name);
    }
    static std::vector<std::string> Names(const WeaponsData& t) {
        std::vector<std::string> n;
        for (const auto& w : t.data)
            n.push_back(w.name);
        return n;
    }
};

TEST_F(CatalogueMergeTest, TheFirstReadStoresTheBuiltInTablesAndTheSecondWritesNothing) {
    EXPECT_EQ(prefs().GetCharactersData(), CharactersData::BuiltIn());
    EXPECT_EQ(store->FindString(K::CharactersData),
              CatalogueJson::Write(CharactersData::BuiltIn()));
    EXPECT_EQ(prefs().GetCharactersVersion(), Preferences::ApplicationVersion());
    EXPECT_EQ(prefs().GetWeaponsData(), WeaponsData::BuiltIn());
    const int writes = store->writeCount();
    // Two writes for each of the two catalogues: the table and its version.
    EXPECT_EQ(writes, 4);
    prefs().GetCharactersData();
    prefs().GetWeaponsData();
    EXPECT_EQ(store->writeCount(), writes);
}

TEST_F(CatalogueMergeTest, AnUpdateAddsNewItemsDropsRemovedOnesAndKeepsStoredRecords) {
    WeaponsData old;  // stored in a different order, without Katana, with a retired item
    // Inserting at the front reverses the built-in order, so a merge that kept the stored order
    // would be noticed.
    for (const WeaponData& w : WeaponsData::BuiltIn().data)
        if (w.name != "Katana") old.data.insert(old.data.begin(), w);
    WeaponData retired = Named(WeaponsData::BuiltIn(), "Club");
    retired.name = "RustySword";
    old.data.push_back(retired);
    // Gives some records values that differ from the built-in ones, so the checks below can tell a
    // kept record from a replaced one.
    for (auto& w : old.data) {
        if (w.name == "Sword1") w.lvl = 7;
        if (w.name == "Club") w.isOpened = true, w.lvl = 2;
        if (w.name == "Axe") w.damage = 40, w.price = 1;  // an older balance of the item
    }
    StoreOldWeapons(old);

    const WeaponsData merged = prefs().GetWeaponsData();
    EXPECT_EQ(Names(merged), Names(WeaponsData::BuiltIn())) << "built-in order, RustySword gone";
    EXPECT_EQ(Named(merged, "Sword1").lvl, 7);
    EXPECT_TRUE(Named(merged, "Club").isOpened);
    EXPECT_EQ(Named(merged, "Club").lvl, 2);
    EXPECT_EQ(Named(merged, "Axe").damage, 40) << "every stored field is kept";
    EXPECT_EQ(Named(merged, "Axe").price, 1);
    EXPECT_EQ(Named(merged, "Katana"), Named(WeaponsData::BuiltIn(), "Katana"));
    EXPECT_FALSE(Named(merged, "Katana").isOpened);
    EXPECT_EQ(prefs().GetWeaponsVersion(), Preferences::ApplicationVersion());
    EXPECT_EQ(CatalogueJson::ReadWeapons(*store->FindString(K::WeaponsData)), merged);
}

TEST_F(CatalogueMergeTest, TheSameVersionReadsTheStoredTableAsItIs) {
    WeaponsData mine{{Named(WeaponsData::BuiltIn(), "Club")}};
    // No built-in item has this name, so a merge would drop the record; getting it back shows that
    // none ran.
    mine.data[0].name = "HomeMade";
    store->SetString(K::WeaponsData, CatalogueJson::Write(mine));
    // Marks the stored table as current. It comes before the write count is taken, so its own
    // write is not counted.
    prefs().UpdateWeaponsVersion();
    const int writes = store->writeCount();
    EXPECT_EQ(prefs().GetWeaponsData(), mine);
    EXPECT_EQ(store->writeCount(), writes);
}

TEST_F(CatalogueMergeTest, ANewApplicationVersionMergesAgain) {
    prefs().GetWeaponsData();
    Preferences::SetApplicationVersion("99.0.0");
    const int writes = store->writeCount();
    prefs().GetWeaponsData();
    // The merge writes the table and the version even though the items themselves are the same.
    EXPECT_EQ(store->writeCount(), writes + 2);
    EXPECT_EQ(prefs().GetWeaponsVersion(), "99.0.0");
}

TEST_F(CatalogueMergeTest, AnUnreadableCatalogueIsNeitherMergedNorOverwritten) {
    const std::string broken = R"({"data":[{"name":"Sword1","lvl":)";
    store->SetString(K::WeaponsData, broken);
    // The old version would call for a merge, so it is the unreadable text alone that prevents
    // one. Version and text both stay, and the player's data is not replaced by defaults.
    store->SetString(K::WeaponsVersion, "0.0.1");
    LogCapture log;
    EXPECT_EQ(prefs().GetWeaponsData(), WeaponsData::BuiltIn());
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("\"weapons_data\""));
    EXPECT_EQ(store->FindString(K::WeaponsData), broken);
    EXPECT_EQ(prefs().GetWeaponsVersion(), "0.0.1");
}

TEST_F(CatalogueMergeTest, AFailedWriteLeavesTheVersionSoTheMergeRunsAgain) {
    store->SetFailWrites(true);
    EXPECT_EQ(prefs().GetCharactersData(), CharactersData::BuiltIn());
    store->SetFailWrites(false);
    // The caller still got a usable table, but no version was saved, so the next read does the
    // work again and stores it.
    EXPECT_FALSE(prefs().GetCharactersVersion());
    prefs().GetCharactersData();
    EXPECT_EQ(prefs().GetCharactersVersion(), Preferences::ApplicationVersion());
}

TEST_F(CatalogueMergeTest, BotLevelsInTheSharedTableNeverReachThePlayersCatalogue) {
    WeaponsData::InitialData().data[7].lvl = 12;  // a bot drew Katana at level 12
    // The stored profile lacks Katana, so the merge has to add it. Its level must be 0, from a
    // fresh built-in table, and not the 12 just written to the shared one.
    StoreOldWeapons(WeaponsData{{Named(WeaponsData::BuiltIn(), "Sword1")}});
    EXPECT_EQ(Named(prefs().GetWeaponsData(), "Katana").lvl, 0);
}

}  // namespace
}  // namespace ab
