/*
 * Draws the charts of a balance run one after another, saving each before the next is begun. The
 * rank, balance and milestone charts are worked out from the battles themselves; clear rates, coin
 * flows and affordability are read from the summary. That summary must have the layout
 * RunSummary::Compute builds, since its keys are looked up without a check for missing ones. The
 * first chart that fails to save ends the drawing, so those after it are not attempted.
 */
#include "app/balance/RunCharts.h"

#include <algorithm>

#include "app/balance/Plot.h"
#include "app/balance/RunSummary.h"
#include "app/balance/Statistics.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// Median and 10th / 90th percentiles of `value` over seeds, battle by battle.
void BandOver(Plot& plot, const std::vector<SeedRun>& runs, int battles,
              double (*value)(const RunBattle&), int colour) {
    std::vector<double> x, p10, p50, p90;
    for (int b = 1; b <= battles; ++b) {
        // Values of all seeds that got as far as battle b. Seeds that stopped earlier drop out, so
        // the band can rest on fewer seeds towards the right: with runs of 10 and 6 battles,
        // battle 7 uses only the first.
        std::vector<double> v;
        for (const SeedRun& run : runs)
            if (b <= static_cast<int>(run.battles.size()))
                v.push_back(value(run.battles[static_cast<size_t>(b - 1)]));
        // Quantile gives no value for an empty list, and the dereferences below rely on this
        // check.
        if (v.empty()) continue;
        x.push_back(b);
        p10.push_back(*Statistics::Quantile(v, 0.1));
        p50.push_back(*Statistics::Quantile(v, 0.5));
        p90.push_back(*Statistics::Quantile(v, 0.9));
    }
    plot.Band(x, p10, p90, colour, "10th to 90th percentile of seeds");
    plot.Line(x, p50, colour, "median");
}

}  // namespace

bool RunCharts::Draw(const std::filesystem::path& dir, const std::vector<SeedRun>& runs,
                     const nlohmann::ordered_json& summary, std::string* error) {
    // The number of battles asked for per seed, which a run that stopped early does not reach.
    const int battles = summary["run"]["battles_per_seed"].get<int>();
    const auto save = [&](const Plot& plot, const std::string& file, const std::string&) {
        return plot.Save(dir / file, error);
    };

    Plot rank("Account rank after each battle", "battle", "rank (shown from 1)");
    BandOver(
        rank, runs, battles, [](const RunBattle& b) { return double(b.rank); }, 0);
    if (!save(rank, "rank.png", "Rank over battles")) return false;

    Plot balance("Coins held after each battle", "battle", "coins");
    BandOver(
        balance, runs, battles, [](const RunBattle& b) { return double(b.balance); }, 1);
    balance.FromZero();
    if (!save(balance, "balance.png", "Balance over battles")) return false;

    Plot milestones("Milestones per seed", "seed", "battles played");
    const std::pair<const char*, const char*> shown[] = {
        {"league_unlock", "League unlocked"},       {"league_1_finished", "League 1 finished"},
        {"league_2_finished", "League 2 finished"}, {"first_rare_bought", "first Rare bought"},
        {"first_epic_bought", "first Epic bought"}, {"first_legend_bought", "first Legend bought"}};
    int colour = 0;
    for (const auto& [key, label] : shown) {
        // Finds the milestone's index by its key, so the order of kMilestones may change freely.
        // The search has no end check: every key in shown must stand in kMilestones.
        size_t index = 0;
        while (std::string(RunSummary::kMilestones[index]) != key)
            ++index;
        // A seed that never reached the milestone adds no point, rather than one at 0.
        std::vector<double> x, y;
        for (const SeedRun& run : runs)
            if (const auto r = RunSummary::MilestoneOf(run, index)) {
                x.push_back(run.seed);
                y.push_back(r->battles);
            }
        milestones.Points(x, y, colour++, label);
    }
    milestones.FromZero(battles);
    if (!save(milestones, "milestones.png", "Milestones per seed (missing: never reached)"))
        return false;

    std::vector<std::string> stages;
    std::vector<double> rates, low, high, at;
    for (const Json& s : summary["clear_rate"]["stages"]) {
        stages.push_back(TextFormat::F("{0}-{1}-{2}", s["league"].get<int>(), s["zone"].get<int>(),
                                       s["stage"].get<int>()));
        // The bar's position, taken before the rate is added: the first stage gets 0, the third 2.
        // This keeps the error bars in step with the bars.
        at.push_back(static_cast<double>(rates.size()));
        rates.push_back(s["rate"].get<double>());
        low.push_back(s["low"].get<double>());
        high.push_back(s["high"].get<double>());
    }
    // Without league runs there are no stages, and the chart is skipped without counting as a
    // failure.
    if (!stages.empty()) {
        Plot clear("Stages cleared of those reached", "league-zone-stage", "share cleared");
        clear.Bars(stages, {rates}, {"cleared"});
        clear.ErrorBars(at, low, high);
        clear.FromZero(1);
        if (!save(clear, "clear_rate.png", "Clear rate per stage, with 95 % intervals"))
            return false;
    }

    const Json& coins = summary["coins"];
    // Battles played over all seeds, at least 1 so that an empty run does not divide by zero. 5000
    // coins over 200 battles make 25 per battle.
    const double played = std::max(1, summary["run"]["battles_played"].get<int>());
    const auto perBattle = [&](const Json& part) { return part["coins"].get<double>() / played; };
    Plot flows("Coins per battle by source and sink", "", "coins per battle");
    // Sinks are positive totals in the summary and are negated here, so spending points down from
    // zero.
    flows.Bars({"battles", "daily", "quests", "videos", "buying", "upgrades"},
               {{perBattle(coins["sources"]["battle_rewards"]),
                 perBattle(coins["sources"]["daily_rewards"]),
                 perBattle(coins["sources"]["quests"]), perBattle(coins["sources"]["videos"]),
                 -perBattle(coins["sinks"]["buying"]), -perBattle(coins["sinks"]["upgrading"])}},
               {"earned (+), spent (-)"});
    if (!save(flows, "coins.png", "Coin flows")) return false;

    Plot afford("Battles after which an item was affordable", "battles (middle of the bin)",
                "share of battles");
    std::vector<double> middle, next;
    std::array<std::vector<double>, 4> quality;
    for (const Json& bin : summary["affordability"]) {
        // A bin is plotted at its middle: battles 1 to 10 at 5.5.
        middle.push_back((bin["from"].get<double>() + bin["to"].get<double>()) / 2);
        next.push_back(bin["next_item_affordable"].get<double>());
        // These names must match the keys RunSummary writes into each bin, and their order must
        // match the labels in names below.
        for (size_t q = 0; q < quality.size(); ++q)
            quality[q].push_back(
                bin[std::array{"Common", "Rare", "Epic", "Legend"}[q]].get<double>());
    }
    afford.Line(middle, next, 0, "the next item");
    afford.Points(middle, next, 0, "");
    const char* names[] = {"a Common", "a Rare", "an Epic", "a Legend"};
    // Colour 0 belongs to the next item, so the qualities start at 1.
    for (size_t q = 0; q < quality.size(); ++q)
        afford.Line(middle, quality[q], static_cast<int>(q) + 1, names[q]);
    afford.FromZero(1);
    return save(afford, "affordability.png", "Affordability per bin of battles");
}

}  // namespace ab
