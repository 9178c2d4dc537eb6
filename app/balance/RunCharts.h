#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "app/balance/RunBattle.h"

namespace ab {

// The charts of a balance run, into its folder: rank.png and balance.png (over the battles,
// the median with the 10th to 90th percentile band over seeds), milestones.png (per seed),
// clear_rate.png (per league stage, with 95 % intervals; none without league runs), coins.png
// (sources and sinks per battle) and affordability.png (per bin of battles).
class RunCharts {
public:
    // False with `error` set when a chart cannot be written.
    static bool Draw(const std::filesystem::path& dir, const std::vector<SeedRun>& runs,
                     const nlohmann::ordered_json& summary, std::string* error);
};

}  // namespace ab
