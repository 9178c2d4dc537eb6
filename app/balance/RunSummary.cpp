/*
 * Reduces the battles of all seeds to one JSON summary. Compute counts the battles played, then
 * calls a helper per section, and each helper walks the runs again and returns its own part, so
 * the sections share no running totals. Milestones are found by MilestoneOf, which the charts call
 * too, so both follow the same rule. Item qualities and what is sold for coins come from a
 * catalogue made from the built-in character and weapon data. The JSON type keeps insertion order,
 * so the order of assignments is the order of the output.
 */
#include "app/balance/RunSummary.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "app/balance/Statistics.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// Indexed by the catalogue's quality number and by RunBattle::affordable alike. The names are also
// output keys, and in lower case they form part of the milestone names.
constexpr std::array<const char*, 4> kQualityNames{"Common", "Rare", "Epic", "Legend"};
constexpr double kSecondsPerHour = 3600.0;

// The quality and the way each catalogue item is obtained, by name.
struct CatalogueItem {
    // The data's quality enum as a number, compared with indexes into kQualityNames.
    int quality = 0;
    bool soldForCoins = false;  // and not owned by a new profile
    bool weapon = false;
};
// Built on the first call and kept for the rest of the program. Characters and weapons share one
// map keyed by name, so a weapon would replace a character of the same name.
const std::map<std::string, CatalogueItem>& Catalogue() {
    static const std::map<std::string, CatalogueItem> items = [] {
        std::map<std::string, CatalogueItem> m;
        for (const CharacterData& c : CharactersData::BuiltIn().data)
            m[c.name] = {static_cast<int>(c.quality), c.source == ItemSource::Rank && !c.isOpened,
                         false};
        for (const WeaponData& w : WeaponsData::BuiltIn().data)
            m[w.name] = {static_cast<int>(w.quality), w.source == ItemSource::Rank && !w.isOpened,
                         true};
        return m;
    }();
    return items;
}

// The resolution is the number of steps per unit: 1000 keeps three decimals, 1e4 keeps four, so
// 0.66667 becomes 0.6667 with the latter.
double Rounded(double v, double resolution = 1000.0) {
    return std::round(v * resolution) / resolution;
}

// An empty list gives null for each percentile, which keeps "no seed got there" apart from a value
// of 0.
Json Quantiles(const std::vector<double>& values) {
    Json j = Json::object();
    for (const auto& [name, q] : {std::pair{"p10", 0.1}, {"p50", 0.5}, {"p90", 0.9}}) {
        const std::optional<double> v = Statistics::Quantile(values, q);
        j[name] = v ? Json(Rounded(*v)) : Json(nullptr);
    }
    return j;
}

// Returns just the fields rate, low and high, for callers to merge into a row with update().
// Without trials the rate is 0 and the interval spans 0 to 1.
Json Rate(int successes, int trials) {
    const Statistics::Interval ci = Statistics::RateInterval(successes, trials);
    return {{"rate", trials > 0 ? Rounded(static_cast<double>(successes) / trials, 1e4) : 0.0},
            {"low", Rounded(ci.low, 1e4)},
            {"high", Rounded(ci.high, 1e4)}};
}

Json Milestones(const std::vector<SeedRun>& runs) {
    Json out = Json::object();
    for (size_t m = 0; m < RunSummary::kMilestones.size(); ++m) {
        std::vector<double> battles, hours;
        Json perSeed = Json::array();
        for (const SeedRun& run : runs) {
            const auto r = RunSummary::MilestoneOf(run, m);
            // Every seed gets an entry, null when it never got there, so positions match the order
            // of runs. The percentiles below cover only the seeds that did: if 4 of 10 reached it,
            // p50 is the median of those 4.
            perSeed.push_back(r ? Json(static_cast<int>(r->battles)) : Json(nullptr));
            if (!r) continue;
            battles.push_back(r->battles);
            hours.push_back(r->hours);
        }
        out[RunSummary::kMilestones[m]] = {{"reached", battles.size()},
                                           {"of", runs.size()},
                                           {"battles", Quantiles(battles)},
                                           {"hours", Quantiles(hours)},
                                           {"per_seed", perSeed}};
    }
    return out;
}

// Returns the rate tables and, from the same pass over the battles, overwrites ends with the
// places where runs were lost. The maps are ordered by key, so rows come out by league, then zone,
// then stage.
Json ClearRates(const std::vector<SeedRun>& runs, Json& ends) {
    struct Count {
        int attempts = 0, won = 0;
    };
    std::map<int, Count> leagues;
    std::map<std::pair<int, int>, Count> zones;
    std::map<std::tuple<int, int, int>, Count> stages;  // attempts = reached, won = cleared
    std::map<std::tuple<int, int, int>, int> lost;
    for (const SeedRun& run : runs)
        for (const RunBattle& b : run.battles) {
            if (!b.IsLeague()) continue;
            const bool won = b.result == "won";
            ++leagues[b.league].attempts;
            leagues[b.league].won += won;
            ++zones[{b.league, b.zone}].attempts;
            zones[{b.league, b.zone}].won += won;
            // Each stage up to the last one reached counts as an attempt, and as won if it was
            // cleared. A run lost in stage 4 adds an attempt to stages 1 to 4, a win to stages 1
            // to 3, and one entry in lost at stage 4.
            for (int s = 1; s <= b.stages; ++s) {
                Count& c = stages[{b.league, b.zone, s}];
                ++c.attempts;
                c.won += s <= b.stagesCleared;
            }
            if (!won) ++lost[{b.league, b.zone, b.stages}];
        }
    Json out{{"leagues", Json::array()}, {"zones", Json::array()}, {"stages", Json::array()}};
    for (const auto& [league, c] : leagues) {
        Json row{{"league", league}, {"attempts", c.attempts}, {"won", c.won}};
        row.update(Rate(c.won, c.attempts));
        out["leagues"].push_back(std::move(row));
    }
    for (const auto& [key, c] : zones) {
        Json row{
            {"league", key.first}, {"zone", key.second}, {"attempts", c.attempts}, {"won", c.won}};
        row.update(Rate(c.won, c.attempts));
        out["zones"].push_back(std::move(row));
    }
    for (const auto& [key, c] : stages) {
        Json row{{"league", std::get<0>(key)},
                 {"zone", std::get<1>(key)},
                 {"stage", std::get<2>(key)},
                 {"reached", c.attempts},
                 {"cleared", c.won}};
        row.update(Rate(c.won, c.attempts));
        out["stages"].push_back(std::move(row));
    }
    ends = Json::array();
    for (const auto& [key, count] : lost)
        ends.push_back({{"league", std::get<0>(key)},
                        {"zone", std::get<1>(key)},
                        {"stage", std::get<2>(key)},
                        {"runs", count}});
    return out;
}

Json Coins(const std::vector<SeedRun>& runs) {
    long long rewards = 0, daily = 0, quests = 0, videos = 0, buying = 0, upgrading = 0;
    for (const SeedRun& run : runs)
        for (const RunBattle& b : run.battles) {
            rewards += b.coinsPaid;
            daily += b.dailyIncome;
            quests += b.questIncome;
            videos += b.videoIncome;
            buying += b.buySpent;
            upgrading += b.upgradeSpent;
        }
    // Part of a whole, or 0 when the whole is 0, as when nothing was spent.
    const auto share = [](long long part, long long whole) {
        return whole > 0 ? Rounded(static_cast<double>(part) / static_cast<double>(whole), 1e4)
                         : 0.0;
    };
    // Sources are shares of all coins earned and sinks shares of all coins spent, so the two
    // groups add up separately. Earnings of 600, 300, 100 and 0 give 0.6, 0.3, 0.1 and 0.
    const long long in = rewards + daily + quests + videos;
    const long long out = buying + upgrading;
    Json sources = Json::object(), sinks = Json::object();
    for (const auto& [name, v] : {std::pair{"battle_rewards", rewards},
                                  {"daily_rewards", daily},
                                  {"quests", quests},
                                  {"videos", videos}})
        sources[name] = {{"coins", v}, {"share", share(v, in)}};
    for (const auto& [name, v] : {std::pair{"buying", buying}, {"upgrading", upgrading}})
        sinks[name] = {{"coins", v}, {"share", share(v, out)}};
    return {{"earned", in}, {"spent", out}, {"sources", sources}, {"sinks", sinks}};
}

Json Affordability(const std::vector<SeedRun>& runs, int battles) {
    const int bin = RunSummary::BinSize(battles);
    Json out = Json::array();
    for (int from = 1; from <= battles; from += bin) {
        // The last bin is cut off at the end of the run: 25 battles give 1 to 10, 11 to 20 and 21
        // to 25.
        const int to = std::min(battles, from + bin - 1);
        int rows = 0, next = 0;
        std::array<int, 4> quality{};
        for (const SeedRun& run : runs)
            for (const RunBattle& b : run.battles) {
                if (b.number < from || b.number > to) continue;
                // Counts battles of all seeds in the bin and is the divisor of its shares. Seeds
                // that stopped before the bin do not lower them; a bin nobody reached shows 0.
                ++rows;
                next += b.nextAffordable;
                for (size_t q = 0; q < quality.size(); ++q)
                    quality[q] += b.affordable[q];
            }
        const auto share = [rows](int n) {
            return rows > 0 ? Rounded(static_cast<double>(n) / rows, 1e4) : 0.0;
        };
        Json row{
            {"from", from}, {"to", to}, {"battles", rows}, {"next_item_affordable", share(next)}};
        for (size_t q = 0; q < quality.size(); ++q)
            row[kQualityNames[q]] = share(quality[q]);
        out.push_back(std::move(row));
    }
    return out;
}

Json Items(const std::vector<SeedRun>& runs) {
    std::map<std::string, int> seedsBought;
    for (const SeedRun& run : runs) {
        std::vector<std::string> names;
        for (const RunBattle& b : run.battles)
            names.insert(names.end(), b.bought.begin(), b.bought.end());
        // Sorting brings repeated names together so that unique can drop them. A seed then counts
        // once per item, however often the item appears in its purchases.
        std::sort(names.begin(), names.end());
        names.erase(std::unique(names.begin(), names.end()), names.end());
        for (const std::string& n : names)
            ++seedsBought[n];
    }
    Json bought = Json::object();
    Json never = Json::array();
    // Goes through the catalogue rather than the purchases, so items nobody bought are listed with
    // 0. Purchased names that are not sold for coins there are left out.
    for (const auto& [name, item] : Catalogue()) {
        if (!item.soldForCoins) continue;
        const auto it = seedsBought.find(name);
        const int seeds = it == seedsBought.end() ? 0 : it->second;
        bought[name] = seeds;
        if (seeds == 0) never.push_back(name);
    }
    return {{"seeds_that_bought", bought}, {"never_bought", never}};
}

}  // namespace

int RunSummary::BinSize(int battles) {
    // From 20 battles on, bins hold 10; shorter runs get about two, so 15 battles give bins of 7,
    // 7 and 1. The minimum of 1 matters because Affordability steps by this value and would not
    // advance on 0.
    return battles >= 20 ? 10 : std::max(1, battles / 2);
}

std::optional<RunSummary::Reached> RunSummary::MilestoneOf(const SeedRun& run, size_t index) {
    const std::string name = kMilestones[index];
    const auto at = [](const RunBattle& b) {
        return Reached{static_cast<double>(b.number), b.runSeconds / kSecondsPerHour};
    };
    for (size_t i = 0; i < run.battles.size(); ++i) {
        const RunBattle& b = run.battles[i];
        if (name == "league_unlock" && b.rank >= kShownRankOfLeague) return at(b);
        // leagueAfter must have moved past the league: a value of 3 meets leagues 1 and 2, but not
        // 3.
        for (int league = 1; league <= 3; ++league)
            if (name == "league_" + std::to_string(league) + "_finished" && b.leagueAfter > league)
                return at(b);
        // Starts at 1 because Common has no milestones.
        for (int q = 1; q < 4; ++q) {
            std::string quality = kQualityNames[static_cast<size_t>(q)];
            std::transform(quality.begin(), quality.end(), quality.begin(), ::tolower);
            if (name == "first_" + quality + "_affordable" && b.affordable[static_cast<size_t>(q)])
                return at(b);
            // The purchase scan below is only for the milestone of this quality; names missing
            // from the catalogue are passed over.
            if (name != "first_" + quality + "_bought") continue;
            for (const std::string& item : b.bought) {
                const auto it = Catalogue().find(item);
                if (it == Catalogue().end() || it->second.quality != q) continue;
                // Bought in the menu before this battle: after the battles before it.
                return i == 0 ? Reached{0, 0} : at(run.battles[i - 1]);
            }
        }
    }
    return std::nullopt;
}

nlohmann::ordered_json RunSummary::Compute(const std::vector<SeedRun>& runs,
                                           const Settings& settings) {
    // Battles really played, which falls short of seeds times battles per seed when a run stops
    // early.
    int played = 0;
    Json stopped = Json::array();
    for (const SeedRun& run : runs) {
        played += static_cast<int>(run.battles.size());
        if (!run.error.empty()) stopped.push_back({{"seed", run.seed}, {"error", run.error}});
    }
    Json summary;
    summary["run"] = {{"seeds", settings.seeds},   {"battles_per_seed", settings.battles},
                      {"mode", settings.mode},     {"days_per_battle", settings.daysPerBattle},
                      {"policy", settings.policy}, {"battles_played", played},
                      {"stopped_early", stopped}};
    summary["milestones"] = Milestones(runs);
    Json ends;
    // Fills ends as well, so it has to run before run_ends is stored.
    summary["clear_rate"] = ClearRates(runs, ends);
    summary["run_ends"] = ends;
    summary["coins"] = Coins(runs);
    summary["affordability"] = Affordability(runs, settings.battles);
    summary["items"] = Items(runs);
    return summary;
}

}  // namespace ab
