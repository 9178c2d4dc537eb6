/*
 * Checks the numbers the balance tools draw from autoplay battles, using small hand-made runs
 * whose results can be worked out on paper. Two seeds of four battles go through
 * RunSummary::Compute and three items through ItemsReport::Compute. The two JSON results are then
 * judged by BalanceTargets::Check, so the targets test relies on the same fixtures as the summary
 * and item tests. Changing a number in Fixture() or TwoSwords() therefore shifts expectations in
 * several tests.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/balance/BalanceTargets.h"
#include "app/balance/CsvWriter.h"
#include "app/balance/ItemsReport.h"
#include "app/balance/RunSummary.h"
#include "app/balance/Statistics.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"

namespace ab {
namespace {

using Json = nlohmann::json;

TEST(BalanceStatisticsTest, QuantilesInterpolateAndIntervalsHaveTheirTextbookValues) {
    // The input is unsorted on purpose. In order it is 1, 2, 3, 4; the position is 0.5 * 3 = 1.5,
    // halfway between 2 and 3.
    EXPECT_DOUBLE_EQ(*Statistics::Quantile({4, 1, 3, 2}, 0.5), 2.5);
    // Position 0.9 * 4 = 3.6, so six tenths of the way from 4 to 5.
    EXPECT_DOUBLE_EQ(*Statistics::Quantile({1, 2, 3, 4, 5}, 0.9), 4.6);
    EXPECT_FALSE(Statistics::Quantile({}, 0.5).has_value());
    // 8 of 10: the Wilson interval is 0.490 to 0.943.
    const Statistics::Interval rate = Statistics::RateInterval(8, 10);
    EXPECT_NEAR(rate.low, 0.4902, 1e-4);
    EXPECT_NEAR(rate.high, 0.9433, 1e-4);
    const Statistics::Interval mean = Statistics::MeanInterval({2, 4, 6, 8});
    // The mean is 5 and the squared deviations sum to 20. Divided by n - 1 = 3 that gives a
    // deviation of 2.581989, and the final 2 is the root of the four samples.
    EXPECT_NEAR(mean.low, 5 - 1.959964 * 2.581989 / 2, 1e-6);
    // A single value has no spread to measure, so the interval starts at the value itself.
    EXPECT_DOUBLE_EQ(Statistics::MeanInterval({7}).low, 7);
}

TEST(BalanceCsvTest, FieldsWithSeparatorsAreQuoted) {
    CsvWriter csv({"a", "b"});
    csv.Row({"plain", "with, comma"});
    // A quote inside a field is doubled and the whole field quoted, while an empty field stays
    // bare: the row ends in a comma and the newline.
    csv.Row({"say \"hi\"", ""});
    EXPECT_EQ(csv.text(), "a,b\nplain,\"with, comma\"\n\"say \"\"hi\"\"\",\n");
}

RunBattle Battle(int number, int rank, const char* mode = "deathmatch") {
    RunBattle b;
    b.number = number;
    b.mode = mode;
    b.rank = rank;
    // Time since the start of the run, not the length of this battle: battle 2 ends at 720
    // seconds, or 0.2 hours.
    b.runSeconds = number * 360.0;  // a tenth of an hour a battle
    return b;
}

// Two seeds of four battles: one reaches the League at battle 2 and buys an Epic before its
// battle 4, the other never does either; league runs end at various stages.
std::vector<SeedRun> Fixture() {
    SeedRun a{1, {Battle(1, 3), Battle(2, 5), Battle(3, 6, "league"), Battle(4, 7, "league")}, ""};
    SeedRun b{2, {Battle(1, 2), Battle(2, 3), Battle(3, 4), Battle(4, 4)}, "it broke"};
    // Indices start at 0 and battle numbers at 1, so battles[2] is battle 3. This run clears all
    // three stages of its zone.
    a.battles[2].league = 1, a.battles[2].zone = 1, a.battles[2].result = "won";
    a.battles[2].stages = a.battles[2].stagesCleared = 3;
    a.battles[3].league = 1, a.battles[3].zone = 2, a.battles[3].result = "lost";
    // Two stages reached but one cleared, so this run ends on stage 2.
    a.battles[3].stages = 2, a.battles[3].stagesCleared = 1;
    a.battles[3].bought = {"Katana"};  // Epic
    a.battles[0].coinsPaid = 300;
    a.battles[1].dailyIncome = 100;
    a.battles[3].upgradeSpent = 300;
    // With the 300 spent on upgrades, spending comes to 8000, which makes the upgrading share 300
    // / 8000 = 0.0375.
    a.battles[3].buySpent = 8000 - 300;
    b.battles[3].nextAffordable = true;
    // Index 1 is what the first_rare_affordable milestone reads.
    b.battles[3].affordable[1] = true;
    return {a, b};
}

TEST(RunSummaryTest, MilestonesClearRatesCoinsAndAffordabilityComeFromTheBattles) {
    const Json s = RunSummary::Compute(
        Fixture(),
        {.seeds = 2, .battles = 4, .daysPerBattle = 1, .mode = "mixed", .policy = "default"});
    const Json& unlock = s["milestones"]["league_unlock"];
    EXPECT_EQ(unlock["reached"], 1);
    // A seed that never gets there keeps its place as null. The median below then covers just the
    // seed that did: battle 2, at 0.2 hours.
    EXPECT_EQ(unlock["per_seed"], Json::parse("[2, null]"));
    EXPECT_DOUBLE_EQ(unlock["hours"]["p50"].get<double>(), 0.2);
    EXPECT_EQ(s["milestones"]["first_epic_bought"]["per_seed"], Json::parse("[3, null]"))
        << "bought after three battles played";
    // Affordability counts the battle it was recorded on, 4, whereas a purchase counts the battles
    // played before it.
    EXPECT_EQ(s["milestones"]["first_rare_affordable"]["per_seed"], Json::parse("[null, 4]"));
    EXPECT_EQ(s["run"]["stopped_early"][0]["error"], "it broke");

    const Json& zones = s["clear_rate"]["zones"];
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[0]["won"], 1);
    EXPECT_EQ(zones[1]["rate"], 0.0);
    const Json& stages = s["clear_rate"]["stages"];
    ASSERT_EQ(stages.size(), 5u) << "three stages of zone 1, two reached of zone 2";
    // Stages are listed zone by zone, so index 3 is stage 1 of zone 2, which was cleared, and
    // index 4 is stage 2, where the run was lost.
    EXPECT_EQ(stages[3]["cleared"], 1);
    EXPECT_EQ(stages[4]["cleared"], 0);
    // Only the lost run has an end to report; the won one adds no entry.
    EXPECT_EQ(s["run_ends"], Json::parse(R"([{"league":1,"zone":2,"stage":2,"runs":1}])"));

    // 300 paid for battles plus 100 of daily income; the battle share is 300 / 400.
    EXPECT_EQ(s["coins"]["earned"], 400);
    EXPECT_DOUBLE_EQ(s["coins"]["sources"]["battle_rewards"]["share"].get<double>(), 0.75);
    EXPECT_DOUBLE_EQ(s["coins"]["sinks"]["upgrading"]["share"].get<double>(), 0.0375);
    ASSERT_EQ(s["affordability"].size(), 2u) << "bins of two battles for a four-battle run";
    // The second bin holds battles 3 and 4 of both seeds. One of those four had the next item
    // affordable.
    EXPECT_DOUBLE_EQ(s["affordability"][1]["next_item_affordable"].get<double>(), 0.25);
    const Json& never = s["items"]["never_bought"];
    EXPECT_EQ(std::find(never.begin(), never.end(), "Katana"), never.end());
    EXPECT_NE(std::find(never.begin(), never.end(), "Hammer"), never.end());
    EXPECT_EQ(std::find(never.begin(), never.end(), "Sword1"), never.end())
        << "owned from the start, never on sale";
}

// Two weapons and a character, measured at one level in one field with two seeds. The parameters
// are the kills of the cheaper and the dearer sword, the same for both seeds, so each mean equals
// the number passed in.
ItemResults TwoSwords(double cheapKills, double dearKills) {
    ItemResults r;
    r.items = {{true, "Sword1", "Common", "shop", 800},
               {true, "Sword2", "Common", "shop", 1000},
               {false, "Warrior", "Common", "shop", 800}};
    r.levels = {0};
    r.fields = {"death match, rank 1"};
    r.fieldIsStage = {false};
    r.seeds = 2;
    r.seconds = 60;
    // Nested by item, level and field. The innermost pair of lists holds one value per seed, the
    // first list being the kills.
    r.cells = {{{{{cheapKills, cheapKills}, {1, 1}}}},
               {{{{dearKills, dearKills}, {1, 1}}}},
               {{{{1, 1}, {1, 1}}}}};
    return r;
}

TEST(ItemsReportTest, AnItemIsDominatedByACheaperOneThatFightsAtLeastAsWell) {
    const Json worse = ItemsReport::Compute(TwoSwords(5, 4));
    ASSERT_EQ(worse["dominated"].size(), 1u);
    EXPECT_EQ(worse["dominated"][0]["name"], "Sword2");
    EXPECT_EQ(worse["dominated"][0]["by"][0]["name"], "Sword1");
    // (4 - 5) kills over a price of 1000 coins. The divisor is the item's full price, not the 200
    // coins between the swords.
    EXPECT_DOUBLE_EQ(worse["items"][1]["levels"][0]["value_per_1000_coins"].get<double>(), -1.0)
        << "one kill fewer than Sword1 for 1000 coins";
    const Json better = ItemsReport::Compute(TwoSwords(5, 6));
    EXPECT_TRUE(better["dominated"].empty());
    const std::string csv = ItemsReport::Csv(TwoSwords(5, 4), worse);
    // The field name contains a comma and must come out quoted, or the columns after it would
    // shift.
    EXPECT_NE(csv.find("weapon,Sword2,Common,1000,shop,0,\"death match, rank 1\",2,4.000"),
              std::string::npos)
        << csv;
}

TEST(BalanceTargetsTest, EachKindPassesOrFailsOnItsNumbersAndSaysWhatItMeasured) {
    const Json summary = RunSummary::Compute(
        Fixture(), {.seeds = 2, .battles = 4, .daysPerBattle = 1, .mode = "mixed", .policy = ""});
    const BalanceTargets targets = BalanceTargets::Parse(R"({"targets": [
        {"name": "zones", "kind": "zone_clear_rate", "at_least": 0.5, "min_runs": 1},
        {"name": "league soon", "kind": "milestone", "milestone": "league_unlock",
         "within_battles": 2, "share_of_seeds": 0.5},
        {"name": "league for all", "kind": "milestone", "milestone": "league_unlock",
         "within_battles": 4, "share_of_seeds": 1},
        {"name": "few upgrades", "kind": "coin_share", "flow": "upgrading", "at_most": 0.1},
        {"name": "no dominated", "kind": "dominated_items", "at_most": 0}]})",
                                                         "targets.json");
    const Json items = ItemsReport::Compute(TwoSwords(5, 4));
    const std::vector<BalanceTargets::Result> r = targets.Check(summary, items);
    ASSERT_EQ(r.size(), 5u);
    // Every zone is held to the bound by itself: zone 1 stands at 1 of 1, but zone 2 at 0 of 1
    // fails the target.
    EXPECT_FALSE(r[0].pass) << "zone 2 was never won";
    EXPECT_NE(r[0].measured.find("league 1 zone 2: 0 of 1"), std::string::npos) << r[0].measured;
    // One seed of two is exactly the 0.5 asked for, and battle 2 is exactly the limit; both bounds
    // are inclusive.
    EXPECT_TRUE(r[1].pass);
    EXPECT_FALSE(r[2].pass) << r[2].measured;
    // 0.0375 is under the 0.1 allowed.
    EXPECT_TRUE(r[3].pass) << r[3].measured;
    EXPECT_FALSE(r[4].pass);
    EXPECT_NE(r[4].measured.find("Sword2"), std::string::npos) << r[4].measured;
    EXPECT_FALSE(targets.Check(summary, std::nullopt)[4].pass) << "no items.json, no pass";
}

TEST(BalanceTargetsTest, AFaultyTargetIsRefusedNamingThePlaceAndTheGamesOwnFileLoads) {
    // An unknown kind, a missing bound, a misspelt key beside a valid one, and an empty name. The
    // index in the path tells which target of the list is at fault.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"targets": [{"name": "x", "kind": "fun"}]})", "/targets/0/kind"},
        {R"({"targets": [{"name": "x", "kind": "coin_share", "flow": "quests"}]})",
         "one of \"at_most\" and \"at_least\""},
        {R"({"targets": [{"name": "x", "kind": "dominated_items", "at_most": 0, "atmost": 1}]})",
         "/targets/0/atmost"},
        {R"({"targets": [{"name": "", "kind": "dominated_items", "at_most": 0}]})",
         "/targets/0/name"},
    };
    for (const auto& [text, place] : cases) {
        try {
            BalanceTargets::Parse(text, "t.json");
            ADD_FAILURE() << text;
        } catch (const ContentError& e) {
            EXPECT_NE(std::string(e.what()).find(place), std::string::npos) << e.what();
        }
    }
    // The real content file goes through the same strict parser, so a typing error in it fails
    // here.
    const BalanceTargets shipped =
        BalanceTargets::Load(Paths::ContentDir() / "balance_targets.json");
    EXPECT_GE(shipped.targets().size(), 5u);
}

}  // namespace
}  // namespace ab
