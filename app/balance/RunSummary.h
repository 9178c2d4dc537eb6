#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance/RunBattle.h"

namespace ab {

// What a balance run found, computed from every seed's battles (summary.json; report.html shows
// the same as tables and charts):
//   "run"          the settings: seeds, battles per seed, mode, days per battle, policy,
//                  battles played, the seeds that stopped early and why
//   "milestones"   per milestone, how many seeds reached it and the 10th, 50th and 90th
//                  percentile over those seeds, in battles played and in game hours:
//                  league_unlock (rank 5 reached), league_1/2/3_finished, first_rare/epic/
//                  legend_bought (battles played before the purchase), first_rare/epic/
//                  legend_affordable (an unlocked one for coins within the balance), and
//                  per seed in order the battles played (null: never)
//   "clear_rate"   league runs: per league and per zone, attempts, runs won and the share
//                  won (with its 95 % interval); per stage, the runs that reached and cleared it
//   "run_ends"     where lost league runs ended (league, zone, stage) and how often
//   "coins"        coin sources (battle rewards, daily rewards, quests, videos) and sinks
//                  (buying, upgrading): totals and shares
//   "affordability" per bin of battles: the share of battles after which the next item was
//                  affordable, and per quality
//   "items"        items sold for coins: how many seeds bought each, and those never bought
class RunSummary {
public:
    struct Settings {
        int seeds = 0, battles = 0, daysPerBattle = 0;
        std::string mode, policy;  // the policy's file, or "default"
    };
    // A milestone of one seed: the battles played and the game hours when it was reached.
    struct Reached {
        double battles = 0, hours = 0;
    };
    static constexpr std::array<const char*, 10> kMilestones{
        "league_unlock",          "league_1_finished",     "league_2_finished",
        "league_3_finished",      "first_rare_bought",     "first_epic_bought",
        "first_legend_bought",    "first_rare_affordable", "first_epic_affordable",
        "first_legend_affordable"};
    static constexpr int kShownRankOfLeague = 5;  // the League button opens at shown rank 5

    // Milestone `index` of kMilestones for one seed, or none when it never came.
    static std::optional<Reached> MilestoneOf(const SeedRun& run, size_t index);
    // The battles of one bin of the affordability table, for runs of `battles` battles.
    static int BinSize(int battles);

    static nlohmann::ordered_json Compute(const std::vector<SeedRun>& runs,
                                          const Settings& settings);
};

}  // namespace ab
