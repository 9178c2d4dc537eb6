#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/core/Log.h"
#include "profile/ArmoryManager.h"
#include "profile/CatalogueJson.h"
#include "profile/Stats.h"

namespace ab {
namespace {

TEST(CatalogueJson, RecordsAreWrittenWithTheirKeysInFieldOrder) {
    const CharactersData chars = CharactersData::BuiltIn();
    EXPECT_EQ(CatalogueJson::ToJson(chars.data[0]).dump(),
              R"({"name":"Warrior","source":0,"quality":0,"rank":0,"price":800,"day":0,)"
              R"("isOpened":true,"lvl":0,"health":100,"armor":100,"speed":5.0,"perks":[]})");
    const WeaponsData weapons = WeaponsData::BuiltIn();
    EXPECT_EQ(CatalogueJson::ToJson(weapons.data[4]).dump(),
              R"({"name":"Sword3","source":0,"quality":1,"rank":4,"price":3500,"day":0,)"
              R"("isOpened":false,"lvl":0,"damage":48,"speed":1.0,"radius":1.6,"perks":[)"
              R"({"modificator":4,"value":0.17},{"modificator":8,"value":0.05}]})");
    EXPECT_EQ(CatalogueJson::Write(CharactersData{}), R"({"data":[]})");
}

TEST(CatalogueJson, BothTablesReadBackToTheSameValues) {
    // Floats are written in their shortest form (4.4, not 4.400000095…) and must come back as
    // the very same floats.
    EXPECT_EQ(CatalogueJson::ReadCharacters(CatalogueJson::Write(CharactersData::BuiltIn())),
              CharactersData::BuiltIn());
    EXPECT_EQ(CatalogueJson::ReadWeapons(CatalogueJson::Write(WeaponsData::BuiltIn())),
              WeaponsData::BuiltIn());
}

TEST(CatalogueJson, MissingKeysKeepDefaultsAndWrongKindsMakeTheTextUnreadable) {
    const auto partial = CatalogueJson::ReadWeapons(R"({"data":[{"name":"Club","lvl":3}]})");
    ASSERT_TRUE(partial);
    ASSERT_EQ(partial->data.size(), 1u);
    EXPECT_EQ(partial->data[0].name, "Club");
    EXPECT_EQ(partial->data[0].lvl, 3);
    EXPECT_FALSE(partial->data[0].isOpened);

    for (const char* bad : {
             "",
             "{\"data\":[",                                     // cut short
             "[1,2]",                                           // not an object
             R"({"data":{"name":"Club"}})",                     // data not an array
             R"({"data":[{"name":"Club","lvl":"3"}]})",         // string for a number
             R"({"data":[{"name":"Club","quality":9}]})",       // no such quality
             R"({"data":[{"name":"Club","isOpened":1}]})",      // number for a bool
             R"({"data":[{"name":"Club","lvl":4294967296}]})",  // beyond 32 bits
             R"({"data":[{"perks":[{"modificator":12}]}]})",    // no such perk kind
             R"({"data":[]})",                                  // no records at all
             R"({})",                                           // no table
             R"({"data":null})",
         }) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(CatalogueJson::ReadWeapons(bad));
    }
}

// A level the game never stores (a damaged or edited profile) is read as the nearest bound of
// 0..30: 1,000,000,000 would overflow every stat formula.
TEST(CatalogueJson, LevelsOutsideTheirRangeReadAsTheNearestBoundWithAWarning) {
    LogCapture log;
    const auto table = CatalogueJson::ReadCharacters(
        R"({"data":[{"name":"Warrior","lvl":1000000000,"health":100},{"name":"Ninja","lvl":-4},)"
        R"({"name":"Knight","lvl":30}]})");
    ASSERT_TRUE(table);
    EXPECT_EQ(table->data[0].lvl, ArmoryManager::MaxUpgradeLevel);
    EXPECT_EQ(table->data[1].lvl, 0);
    EXPECT_EQ(table->data[2].lvl, 30);
    ASSERT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_TRUE(log.Contains("\"Warrior\" the level 1000000000; reading it as 30"));
    EXPECT_EQ(Stats::CharacterHealth(table->data[0]), 432);
}

}  // namespace
}  // namespace ab
