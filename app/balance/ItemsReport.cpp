/*
 * Turns the raw kills and survival of seeded runs into one JSON result, then derives the CSV text
 * and the bar charts from it. The statistics are worked out once, in Compute; Csv and Charts read
 * its rounded numbers back by key and position. Both must therefore be given the same ItemResults
 * the JSON was computed from, with its items and levels in the same order. Csv returns its text
 * and leaves the writing to its caller, while Charts saves PNG files through Plot and stops at the
 * first that fails.
 */
#include "app/balance/ItemsReport.h"

#include <cmath>

#include "app/balance/CsvWriter.h"
#include "app/balance/ItemTrials.h"
#include "app/balance/Plot.h"
#include "app/balance/Statistics.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

double Round3(double x) {
    return std::round(x * 1000.0) / 1000.0;
}

// The bounds come from the unrounded samples; rounding to three decimals is the last step, so it
// does not feed into any other number.
Json Interval(const std::vector<double>& v) {
    const Statistics::Interval ci = Statistics::MeanInterval(v);
    return {
        {"mean", Round3(Statistics::Mean(v))}, {"low", Round3(ci.low)}, {"high", Round3(ci.high)}};
}

std::string Kind(bool weapon) {
    return weapon ? "weapon" : "character";
}

std::string F3(const Json& v) {
    return TextFormat::F("{0:F3}", v.get<double>());
}

}  // namespace

// Expects r.cells to hold an entry for each item, level and field, since the loops index it by the
// sizes of those three lists without checking.
nlohmann::ordered_json ItemsReport::Compute(const ItemResults& r) {
    const size_t levels = r.levels.size();
    // Over every field of one item and level.
    const auto pooled = [&](size_t i, size_t l, bool kills) {
        // Joins the runs themselves instead of averaging the fields' means, so a field where more
        // runs reported weighs more. With 10 runs in one field and 5 in another, the first counts
        // for two thirds of the pooled mean.
        std::vector<double> all;
        for (const ItemResults::Cell& c : r.cells[i][l]) {
            const std::vector<double>& v = kills ? c.kills : c.survival;
            all.insert(all.end(), v.begin(), v.end());
        }
        return all;
    };
    const auto plainOf = [&](bool weapon) {
        for (size_t i = 0; i < r.items.size(); ++i)
            if (r.items[i].weapon == weapon &&
                r.items[i].name ==
                    (weapon ? ItemTrials::kPlainWeapon : ItemTrials::kPlainCharacter))
                return i;
        // Without a plain item of this kind in the results, the first item of the list becomes the
        // baseline, whatever its kind.
        return size_t{0};
    };
    Json items = Json::array();
    Json dominated = Json::array();
    for (size_t i = 0; i < r.items.size(); ++i) {
        const ItemResults::Item& item = r.items[i];
        Json perLevel = Json::array();
        for (size_t l = 0; l < levels; ++l) {
            const double kills = Statistics::Mean(pooled(i, l, true));
            const double survival = Statistics::Mean(pooled(i, l, false));
            const double plainKills = Statistics::Mean(pooled(plainOf(item.weapon), l, true));
            // The same dominating items are kept twice: bare names for this level's entry, and
            // names with prices for the report-wide list.
            Json by = Json::array(), byPriced = Json::array();
            for (size_t j = 0; j < r.items.size(); ++j) {
                const ItemResults::Item& other = r.items[j];
                // The price must be strictly lower, so two items at the same price never dominate
                // each other. Kills and survival need only be equal, and the unrounded means are
                // compared: 2.0004 against 2.0001 is a real difference here although both are
                // reported as 2.0.
                if (j == i || other.weapon != item.weapon || other.price >= item.price) continue;
                if (Statistics::Mean(pooled(j, l, true)) >= kills &&
                    Statistics::Mean(pooled(j, l, false)) >= survival) {
                    by.push_back(other.name);
                    byPriced.push_back({{"name", other.name}, {"price", other.price}});
                }
            }
            if (!by.empty())
                dominated.push_back({{"kind", Kind(item.weapon)},
                                     {"name", item.name},
                                     {"level", r.levels[l]},
                                     {"price", item.price},
                                     {"by", byPriced}});
            Json fields = Json::array();
            for (size_t f = 0; f < r.fields.size(); ++f) {
                const ItemResults::Cell& c = r.cells[i][l][f];
                fields.push_back({{"field", r.fields[f]},
                                  {"runs", c.kills.size()},
                                  {"kills", Interval(c.kills)},
                                  {"survival", Interval(c.survival)}});
            }
            // The value is worked out from the unrounded means: 3.5 kills against the plain item's
            // 2.0 at a price of 3000 gives 1.5 / 3000 * 1000 = 0.5. It is negative for an item
            // that kills less than the plain one. A free item gets 0, which also avoids dividing
            // by zero.
            perLevel.push_back(
                {{"level", r.levels[l]},
                 {"kills", Interval(pooled(i, l, true))},
                 {"survival", Interval(pooled(i, l, false))},
                 {"value_per_1000_coins",
                  item.price > 0 ? Round3((kills - plainKills) / item.price * 1000.0) : 0.0},
                 {"dominated_by", by},
                 {"fields", fields}});
        }
        items.push_back({{"kind", Kind(item.weapon)},
                         {"name", item.name},
                         {"quality", item.quality},
                         {"price", item.price},
                         {"source", item.source},
                         {"levels", perLevel}});
    }
    return {
        {"settings",
         {{"levels", r.levels}, {"fields", r.fields}, {"seeds", r.seeds}, {"seconds", r.seconds}}},
        {"items", items},
        {"dominated", dominated},
        {"failed_runs", r.failedRuns}};
}

// The keys read here must match those Compute writes: on a const Json, operator[] does not create
// a missing key, and reading one is undefined.
std::string ItemsReport::Csv(const ItemResults& r, const nlohmann::ordered_json& computed) {
    CsvWriter csv({"kind", "item", "quality", "price", "source", "level", "field", "runs",
                   "kills_mean", "kills_low", "kills_high", "survival_mean", "survival_low",
                   "survival_high", "value_per_1000_coins", "dominated_by"});
    const Json& items = computed["items"];
    for (size_t i = 0; i < r.items.size(); ++i) {
        const Json& item = items[i];
        for (size_t l = 0; l < r.levels.size(); ++l) {
            const Json& level = item["levels"][l];
            // Value and dominating items belong to the level, so they repeat on each of its field
            // rows. The names share one CSV cell, joined as "A|B"; the cell is empty when nothing
            // dominates the item.
            std::string by;
            for (const Json& name : level["dominated_by"])
                by += (by.empty() ? "" : "|") + name.get<std::string>();
            for (const Json& field : level["fields"])
                csv.Row({item["kind"].get<std::string>(), item["name"].get<std::string>(),
                         item["quality"].get<std::string>(), std::to_string(r.items[i].price),
                         item["source"].get<std::string>(), std::to_string(r.levels[l]),
                         field["field"].get<std::string>(),
                         std::to_string(field["runs"].get<int>()), F3(field["kills"]["mean"]),
                         F3(field["kills"]["low"]), F3(field["kills"]["high"]),
                         F3(field["survival"]["mean"]), F3(field["survival"]["low"]),
                         F3(field["survival"]["high"]), F3(level["value_per_1000_coins"]), by});
        }
    }
    return csv.text();
}

// On failure the charts saved before it stay in dir, and error holds what Plot::Save reported.
bool ItemsReport::Charts(const std::filesystem::path& dir, const ItemResults& r,
                         const nlohmann::ordered_json& computed, std::string* error) {
    for (bool weapon : {false, true}) {
        const std::string kind = weapon ? "weapons" : "characters";
        std::vector<std::string> names;
        // Maps a bar's position within its kind back to the item's position in r.items, which is
        // also its position in the JSON.
        std::vector<size_t> index;
        for (size_t i = 0; i < r.items.size(); ++i)
            if (r.items[i].weapon == weapon) {
                names.push_back(r.items[i].name);
                index.push_back(i);
            }
        // Levels are stored from 0 and shown from 1, so stored level 10 is labelled "level 11".
        // The CSV keeps the stored number.
        std::vector<std::string> labels;
        for (int level : r.levels)
            labels.push_back(TextFormat::F("level {0}", level + 1));
        const auto chart = [&](const char* key, const std::string& title, const std::string& axis,
                               const std::string& file, bool intervals) {
            std::vector<std::vector<double>> series(r.levels.size());
            Plot plot(title, "", axis);
            for (size_t l = 0; l < r.levels.size(); ++l) {
                std::vector<double> x, low, high;
                for (size_t k = 0; k < index.size(); ++k) {
                    const Json& level = computed["items"][index[k]]["levels"][l];
                    const Json& v = level[key];
                    // Kills and survival are objects with a mean and bounds, the value per 1000
                    // coins a bare number. Pass intervals as true only for a key of the first
                    // sort, because low and high are read below.
                    series[l].push_back(v.is_object() ? v["mean"].get<double>() : v.get<double>());
                    if (intervals) {
                        x.push_back(static_cast<double>(k));
                        low.push_back(v["low"].get<double>());
                        high.push_back(v["high"].get<double>());
                    }
                }
                // The x values are plain category positions 0, 1, 2; passing l as the series lets
                // Plot move each interval onto its own bar of the group. Adding them before the
                // bars is fine, as nothing is drawn until Save.
                if (intervals) plot.ErrorBars(x, low, high, l);
            }
            plot.Bars(names, series, labels);
            return plot.Save(dir / file, error);
        };
        if (!chart("kills", "Kills per run with 95 % intervals: " + kind, "kills",
                   "items_" + kind + "_kills.png", true) ||
            !chart("survival", "Survival with 95 % intervals: " + kind,
                   "share alive (death match) or cleared (stage)",
                   "items_" + kind + "_survival.png", true) ||
            !chart("value_per_1000_coins", "Kills added per 1000 coins of price: " + kind,
                   "kills over the plain item per 1000 coins", "items_" + kind + "_value.png",
                   false))
            return false;
    }
    return true;
}

}  // namespace ab
