/*
 * Checks the commands that print stats, list the catalogue and show or reset the stored profile,
 * through their exit codes and their JSON or text output. The stats tests compare computed values
 * and upgrade prices. The profile test is one sequence on a single temporary file: each step
 * relies on what the commands before it stored or removed.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunApp.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using nlohmann::json;

TEST(StatsCommand, PrintsTheBlockAndTheNextLevelOfEachRecord) {
    auto r = test::RunApp({"stats", "--character", "Warrior", "--weapon", "Sword1",
                           "--character-level", "2", "--json"});
    // Fatal, since json::parse throws on output that isn't JSON, and a failed run would then hide
    // its own error text.
    ASSERT_EQ(r.exitCode, 0) << r.err;
    const json j = json::parse(r.out);
    EXPECT_EQ(j["stats"]["Health"], 110);
    EXPECT_EQ(j["stats"]["Armor"], 110);
    EXPECT_EQ(j["stats"]["Damage"], 45);
    EXPECT_EQ(j["stats"].size(), 11u);
    // Compared exactly as doubles, so the output has to carry the short decimal: 0.0299999993
    // would not equal 0.03.
    EXPECT_EQ(j["stats"]["Regeneration"], 0.03);
    EXPECT_EQ(j["stats"]["AttackRadius"], 1.6);
    // The whole object is compared: a missing or an additional field fails, while the order of the
    // fields doesn't matter.
    EXPECT_EQ(j["characterUpgrade"], (json{{"health", 6}, {"armor", 6}, {"price", 240}}));
    EXPECT_EQ(j["weaponUpgrade"], (json{{"damage", 2}, {"price", 80}}));

    // Weapon level 30 is the last one, so Sword1 has no next level, while the character still gets
    // its upgrade line.
    auto text = test::RunApp(
        {"stats", "--character", "Admiral", "--weapon", "Sword1", "--weapon-level", "30"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    EXPECT_NE(text.out.find("Next level of Admiral: +12 health, +5 armor for 3000 coins"),
              std::string::npos)
        << text.out;
    EXPECT_NE(text.out.find("Next level of Sword1: none"), std::string::npos) << text.out;
}

TEST(StatsCommand, UnknownNamesAndLevelsOutOfRangeFail) {
    auto r = test::RunApp({"stats", "--character", "Gandalf", "--weapon", "Sword1"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("unknown character \"Gandalf\""), std::string::npos) << r.err;
    EXPECT_NE(test::RunApp({"stats", "--character", "Warrior", "--weapon", "Stick"}).exitCode, 0);
    // One above the level 30 accepted in the test before, which pins the upper bound from both
    // sides.
    EXPECT_NE(test::RunApp(
                  {"stats", "--character", "Warrior", "--weapon", "Sword1", "--weapon-level", "31"})
                  .exitCode,
              0);
}

TEST(ProfileCommands, CatalogueShowAndResetWorkOnTheChosenProfile) {
    // The order of the runs matters: the catalogue command fills the new file, the show commands
    // read it, and the reset empties it.
    test::TempDir dir;
    const std::string file = (dir / "profile.sqlite").string();
    auto cat = test::RunApp({"--profile", file, "catalogue", "--json"});
    ASSERT_EQ(cat.exitCode, 0) << cat.err;
    const json c = json::parse(cat.out);
    ASSERT_EQ(c["characters"].size(), 20u);
    ASSERT_EQ(c["weapons"].size(), 15u);
    EXPECT_EQ(c["characters"][0]["name"], "Warrior");
    EXPECT_EQ(c["characters"][0]["isOpened"], true);
    EXPECT_EQ(c["weapons"][6], (json{{"name", "Axe1"},
                                     {"source", "DailyReward"},
                                     {"quality", "Epic"},
                                     {"rank", 0},
                                     {"price", 6000},
                                     {"isOpened", false},
                                     {"lvl", 0}}));

    // The catalogue read stored both tables and their versions, as the game's first start does.
    auto all = test::RunApp({"--profile", file, "profile", "show", "--json"});
    ASSERT_EQ(all.exitCode, 0) << all.err;
    EXPECT_EQ(json::parse(all.out)["keys"].size(), 4u);
    auto one = test::RunApp({"--profile", file, "profile", "show", "weapons_data"});
    EXPECT_EQ(one.exitCode, 0);
    // rfind with position 0 can match only at the start, so this tests that the output begins with
    // the key, its type and the first weapon.
    EXPECT_EQ(one.out.rfind("weapons_data (string): {\"data\":[{\"name\":\"Sword1\"", 0), 0u)
        << one.out;
    // A known key without a value is a normal answer with exit code 0; a name outside the known
    // keys, like "gold" below, is an error.
    auto missing = test::RunApp({"--profile", file, "profile", "show", "coins"});
    EXPECT_EQ(missing.exitCode, 0);
    EXPECT_NE(missing.out.find("not stored"), std::string::npos);
    auto unknown = test::RunApp({"--profile", file, "profile", "show", "gold"});
    EXPECT_NE(unknown.exitCode, 0);
    EXPECT_NE(unknown.err.find("unknown profile key \"gold\""), std::string::npos);

    // Without --yes the reset must fail and name the missing option.
    auto refused = test::RunApp({"--profile", file, "profile", "reset"});
    EXPECT_NE(refused.exitCode, 0);
    EXPECT_NE(refused.err.find("--yes"), std::string::npos);
    auto reset = test::RunApp({"--profile", file, "profile", "reset", "--yes"});
    ASSERT_EQ(reset.exitCode, 0) << reset.err;
    EXPECT_NE(reset.out.find(file), std::string::npos) << "says which file";
    auto after = test::RunApp({"--profile", file, "profile", "show", "--json"});
    // Showing the profile doesn't store the catalogue again, so the count stays 0 after the reset
    // instead of returning to 4.
    EXPECT_EQ(json::parse(after.out)["keys"].size(), 0u);
}

}  // namespace
}  // namespace ab
