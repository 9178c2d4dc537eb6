/*
 * Turns a JSON list of balance targets into pass or fail results with a text of what was measured
 * and what was wanted. Parse and Load both end in Read, which checks each target with Validate
 * before keeping its raw object as the rule. Check later picks one measuring function by kind, and
 * these read the rule's fields without testing them again, so they rely on Validate having run.
 * They read the report documents with at(), so a document lacking an expected key ends in a json
 * exception, not in a failed target.
 */
#include "app/balance/BalanceTargets.h"

#include <algorithm>

#include "app/balance/RunSummary.h"
#include "platform/core/JsonNode.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

using Json = nlohmann::json;

// Read uses the position that OneOf returns as an index into this list. Validate and Check compare
// the same strings, and each leaves one kind to its last branch: dominated_items in Validate,
// coin_share in Check. A new kind therefore needs a branch of its own in both.
const std::vector<std::string> kKinds{"zone_clear_rate", "milestone", "coin_share",
                                      "dominated_items"};
constexpr int kDefaultMinRuns = 5;

std::string Percent(double share) {
    return TextFormat::F("{0:F1}%", share * 100.0);
}

// Refuses keys that the kind does not know. Without this a misspelt optional key, such as
// "min_run", would go unnoticed and the default would apply.
void Only(const JsonNode& target, std::initializer_list<std::string_view> keys) {
    for (const std::string& key : target.Keys()) {
        bool known = key == "name" || key == "kind";
        for (std::string_view k : keys)
            known = known || key == k;
        if (!known)
            target[key].Fail("no other key here (a target of this kind has " + [&] {
                std::string list = "name, kind";
                for (std::string_view k : keys)
                    list += ", " + std::string(k);
                return list;
            }() + ")");
    }
}

void Validate(const JsonNode& t, const std::string& kind) {
    if (kind == "zone_clear_rate") {
        Only(t, {"at_least", "min_runs"});
        // The value is not kept: the call is made for its range check, and ZoneClearRate reads the
        // number again from the rule.
        t["at_least"].Float(0, 1);
        if (auto m = t.Get("min_runs")) m->Int(1, 1000000);
    } else if (kind == "milestone") {
        Only(t, {"milestone", "within_battles", "share_of_seeds"});
        std::vector<std::string> names(RunSummary::kMilestones.begin(),
                                       RunSummary::kMilestones.end());
        t["milestone"].OneOf(names);
        t["within_battles"].Int(0, 1000000);
        t["share_of_seeds"].Float(0, 1);
    } else if (kind == "coin_share") {
        Only(t, {"flow", "at_most", "at_least"});
        t["flow"].OneOf(
            {"battle_rewards", "daily_rewards", "quests", "videos", "buying", "upgrading"});
        // The two Has results are equal when both bounds are given or neither is, so exactly one
        // gets past this line. CoinShare depends on that when it picks its bound.
        if (t.Has("at_most") == t.Has("at_least"))
            t.Fail("an object with one of \"at_most\" and \"at_least\"");
        if (auto v = t.Get("at_most")) v->Float(0, 1);
        if (auto v = t.Get("at_least")) v->Float(0, 1);
    } else {
        Only(t, {"at_most"});
        t["at_most"].Int(0, 1000000);
    }
}

BalanceTargets::Result Missing(const BalanceTargets::Target& t, const char* file,
                               const char* command) {
    return {t.name, false, std::string("no ") + file + " (made by " + command + ")", "-"};
}

// Judges all zones by the one with the lowest rate. With min_runs 5 and at_least 0.2, a zone won 3
// of 10 times counts with 0.3, a zone with 4 attempts is skipped, and the target passes.
BalanceTargets::Result ZoneClearRate(const BalanceTargets::Target& t, const Json& summary) {
    const double least = t.rule["at_least"].get<double>();
    const int minRuns = t.rule.value("min_runs", kDefaultMinRuns);
    std::string worst = "no zone with enough runs";
    double lowest = 1;
    bool any = false;
    for (const Json& z : summary.at("clear_rate").at("zones")) {
        if (z.at("attempts").get<int>() < minRuns) continue;
        const double rate = z.at("rate").get<double>();
        // The strict comparison keeps the first of several zones that tie for the lowest rate.
        if (!any || rate < lowest) {
            lowest = rate;
            worst =
                TextFormat::F("league {0} zone {1}: {2} of {3} runs won ({4})",
                              z.at("league").get<int>(), z.at("zone").get<int>(),
                              z.at("won").get<int>(), z.at("attempts").get<int>(), Percent(rate));
        }
        any = true;
    }
    // `lowest` starts at 1, so without `any` a summary in which no zone has enough runs would
    // pass.
    return {t.name, any && lowest >= least, (any ? "lowest: " : "") + worst,
            TextFormat::F("every zone with {0}+ runs at least {1}", minRuns, Percent(least))};
}

BalanceTargets::Result Milestone(const BalanceTargets::Target& t, const Json& summary) {
    const std::string name = t.rule["milestone"].get<std::string>();
    const int within = t.rule["within_battles"].get<int>();
    const double share = t.rule["share_of_seeds"].get<double>();
    const Json& perSeed = summary.at("milestones").at(name).at("per_seed");
    int inTime = 0;
    // A null entry is a seed that does not count as in time but stays in the total. The null test
    // comes first because get<int>() throws on null. With [12, null, 45, 30] and a limit of 40, 2
    // of 4 seeds count, which is 50.0%.
    for (const Json& v : perSeed)
        inTime += !v.is_null() && v.get<int>() <= within;
    const int seeds = static_cast<int>(perSeed.size());
    const double measured = seeds > 0 ? static_cast<double>(inTime) / seeds : 0;
    // Used only for the remark about a run shorter than the target's window; the verdict does not
    // depend on it.
    const int played = summary.at("run").at("battles_per_seed").get<int>();
    return {t.name, seeds > 0 && measured >= share,
            TextFormat::F("{0} of {1} seeds ({2}) within {3} battles", inTime, seeds,
                          Percent(measured), within) +
                (played < within ? TextFormat::F(" (the run played {0} a seed)", played) : ""),
            TextFormat::F("at least {0} of the seeds", Percent(share))};
}

BalanceTargets::Result CoinShare(const BalanceTargets::Target& t, const Json& summary) {
    const std::string flow = t.rule["flow"].get<std::string>();
    const Json& coins = summary.at("coins");
    // Buying and upgrading are looked up under "sinks", the other flows that Validate admits under
    // "sources".
    const bool sink = flow == "buying" || flow == "upgrading";
    const double share = coins.at(sink ? "sinks" : "sources").at(flow).at("share").get<double>();
    const bool most = t.rule.contains("at_most");
    const double bound = t.rule[most ? "at_most" : "at_least"].get<double>();
    return {
        t.name, most ? share <= bound : share >= bound,
        TextFormat::F("{0}: {1} of the coins {2}", flow, Percent(share), sink ? "spent" : "earned"),
        std::string(most ? "at most " : "at least ") + Percent(bound)};
}

BalanceTargets::Result Dominated(const BalanceTargets::Target& t, const Json& items) {
    const int most = t.rule["at_most"].get<int>();
    std::vector<std::string> names;
    for (const Json& d : items.at("dominated")) {
        // One name can occur in several entries, so distinct names are counted, not entries.
        const std::string name = d.at("name").get<std::string>();
        if (std::find(names.begin(), names.end(), name) == names.end()) names.push_back(name);
    }
    std::string list;
    // The text lists at most eight names while the verdict uses the full count: ten names give "10
    // items", eight names and an ellipsis.
    for (size_t i = 0; i < names.size() && i < 8; ++i)
        list += (list.empty() ? "" : ", ") + names[i];
    if (names.size() > 8) list += ", …";
    return {t.name, static_cast<int>(names.size()) <= most,
            TextFormat::F("{0} items{1}", static_cast<int>(names.size()),
                          list.empty() ? "" : " (" + list + ")"),
            TextFormat::F("at most {0}", most)};
}

}  // namespace

BalanceTargets BalanceTargets::Parse(const std::string& text, const std::string& fileName) {
    return Read(JsonNode::Parse(text, fileName), fileName);
}

BalanceTargets BalanceTargets::Load(const std::filesystem::path& file) {
    return Read(JsonNode::LoadFile(file), file.string());
}

BalanceTargets BalanceTargets::Read(const nlohmann::json& doc, const std::string& fileName) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    if (!root.IsObject()) root.Fail("an object with \"targets\"");
    BalanceTargets out;
    for (const JsonNode& t : root["targets"].Elements()) {
        if (!t.IsObject()) t.Fail("a target object");
        Target target;
        target.name = t["name"].NonEmptyString();
        target.kind = kKinds[static_cast<size_t>(t["kind"].OneOf(kKinds))];
        Validate(t, target.kind);
        // The rule is a json value owned by the target, so it stays usable after the parsed
        // document is gone.
        target.rule = t.raw();
        out.targets_.push_back(std::move(target));
    }
    return out;
}

std::vector<BalanceTargets::Result> BalanceTargets::Check(
    const std::optional<nlohmann::json>& summary,
    const std::optional<nlohmann::json>& items) const {
    std::vector<Result> results;
    for (const Target& t : targets_) {
        // Handled ahead of the summary test because this kind needs only the items document and
        // must work without a summary.
        if (t.kind == "dominated_items") {
            results.push_back(items ? Dominated(t, *items)
                                    : Missing(t, "items.json", "balance items"));
            continue;
        }
        if (!summary) {
            results.push_back(Missing(t, "summary.json", "balance run"));
            continue;
        }
        results.push_back(t.kind == "zone_clear_rate" ? ZoneClearRate(t, *summary)
                          : t.kind == "milestone"     ? Milestone(t, *summary)
                                                      : CoinShare(t, *summary));
    }
    return results;
}

}  // namespace ab
