#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ab {

// A designer's targets for the game's balance, and how a balance folder measures up to them
// (`arena-brawl balance check DIR --targets FILE`). A targets file (data/balance_targets.json
// ships the game's) holds a list of targets, each with a name and a kind:
//
//   {"targets": [
//     {"name": "...", "kind": "zone_clear_rate", "at_least": 0.2, "min_runs": 5}
//         every league zone with at least min_runs runs (default 5) is won in at least that
//         share of them (summary.json)
//     {"name": "...", "kind": "milestone", "milestone": "first_epic_affordable",
//      "within_battles": 40, "share_of_seeds": 0.5}
//         at least that share of the seeds reach the milestone (RunSummary::kMilestones)
//         within that many battles (summary.json)
//     {"name": "...", "kind": "coin_share", "flow": "upgrading", "at_most": 0.6}
//         a coin source's share of the coins earned, or a sink's of the coins spent, is at
//         most (or "at_least") that (summary.json)
//     {"name": "...", "kind": "dominated_items", "at_most": 0}
//         at most that many items (at any level) are dominated by a cheaper one (items.json)
//   ]}
//
// Loading validates every field and names the file and the place of a fault.
class BalanceTargets {
public:
    struct Target {
        std::string name, kind;
        nlohmann::json rule;  // the target's own object, validated
    };
    struct Result {
        std::string name;
        bool pass = false;
        std::string measured, wanted;  // for people
    };

    static BalanceTargets Load(const std::filesystem::path& file);
    static BalanceTargets Parse(const std::string& text, const std::string& fileName);

    // Every target against the folder's summary.json and items.json (either may be missing:
    // a target whose data is missing fails and says which command makes it).
    std::vector<Result> Check(const std::optional<nlohmann::json>& summary,
                              const std::optional<nlohmann::json>& items) const;

    const std::vector<Target>& targets() const { return targets_; }

private:
    static BalanceTargets Read(const nlohmann::json& doc, const std::string& fileName);

    std::vector<Target> targets_;
};

}  // namespace ab
