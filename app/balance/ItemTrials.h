#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

namespace ab {

// `arena-brawl balance items`: how every character and weapon fights, in seeded `sim` runs
// (child processes of this program, `jobs` at a time, each on a profile made for it). An item
// is tried with the new profile's plain counterpart (a character with Sword1, a weapon with the
// Warrior), both at the same upgrade level, in each field: a death match at each account rank
// of `ranks` (the bots' quality follows the rank; the arena changes with the seed, the same
// arenas for every item) and each league stage of `stages` (a stage run at rank 0). Per item,
// level and field: the user's kills, its survival (the share of the run it stayed alive in a
// death match; the stage cleared in a league stage), each with a 95 % interval. Per item and
// level over all fields: kills, survival, the kills it adds over its counterpart's kind's
// plain item per 1000 coins of its price, and the cheaper items of its kind that fight at least
// as well on both counts (it is dominated by them).
//
// Writes DIR/items.csv (a row per item, level and field), DIR/items.json and the charts
// items_<kind>_level_<L>.png and items_value_<kind>.png (see BalanceReport for report.html).
struct ItemTrialOptions {
    struct Stage {
        int league = 1, zone = 1, stage = 1;  // from 1
    };
    std::vector<int> levels{0, 5, 10};  // stored levels, 0 to 30
    std::vector<int> ranks{0, 8, 20};   // stored account ranks
    std::vector<Stage> stages;
    int seeds = 10;
    double seconds = 90;  // game time of a run at most
    int jobs = 8;
    std::filesystem::path out;
    std::uint64_t firstSeed = 1;
    bool json = false;  // the result on stdout, no progress
};

class ItemTrials {
public:
    static constexpr int kMaxRank = 40;
    static constexpr const char* kPlainCharacter = "Warrior";
    static constexpr const char* kPlainWeapon = "Sword1";

    // Throws AppError for bad options or files that cannot be written; returns the exit code
    // (1 when a run failed: the others are still reported).
    static int Run(const ItemTrialOptions& options);
    // "L,Z,S" (from 1) as a stage; throws AppError naming the text when it is not one.
    static ItemTrialOptions::Stage ParseStage(const std::string& text);
};

}  // namespace ab
