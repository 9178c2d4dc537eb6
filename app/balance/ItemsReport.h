#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace ab {

// What the runs of `balance items` measured, item by item (characters, then weapons, in
// catalogue order), level by level and field by field.
struct ItemResults {
    struct Item {
        bool weapon = false;
        std::string name, quality, source;  // source: "shop", "daily reward" or "given"
        int price = 0;
    };
    struct Cell {
        std::vector<double> kills, survival;  // one per run that reported
    };
    std::vector<Item> items;
    std::vector<int> levels;
    std::vector<std::string> fields;  // "death match, rank 9", "stage 2-5-1"
    std::vector<bool> fieldIsStage;
    int seeds = 0;
    double seconds = 0;
    std::vector<std::vector<std::vector<Cell>>> cells;  // [item][level][field]
    int failedRuns = 0;
    std::string firstFailure;
};

// items.json, items.csv and the item charts of `balance items`:
//   items.json  {"settings": {levels, fields, seeds, seconds},
//                "items": [{"kind", "name", "quality", "price", "source", "levels": [{"level",
//                  "kills": {mean, low, high}, "survival": {mean, low, high},
//                  "value_per_1000_coins", "dominated_by": [names], "fields": [{"field",
//                  "runs", "kills": {…}, "survival": {…}}]}]}],
//                "dominated": [{"kind", "name", "level", "price", "by": [{"name", "price"}]}],
//                "failed_runs"}
// An item is dominated at a level by every cheaper item of its kind whose kills and survival,
// over all fields, are both at least its own. Its value is the kills it adds over the plain
// item of its kind (Warrior, Sword1) per 1000 coins of its price.
class ItemsReport {
public:
    static nlohmann::ordered_json Compute(const ItemResults& results);
    // A row per item, level and field.
    static std::string Csv(const ItemResults& results, const nlohmann::ordered_json& computed);
    // items_characters_kills.png, …_survival.png, …_value.png and the same for weapons.
    static bool Charts(const std::filesystem::path& dir, const ItemResults& results,
                       const nlohmann::ordered_json& computed, std::string* error);
};

}  // namespace ab
