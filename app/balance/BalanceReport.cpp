/*
 * Turns the JSON reports of a balance folder into a single HTML page. BalanceReport::Write parses
 * each file that is there and passes it to its section function, which adds headings, notes,
 * tables and charts to one shared HtmlReport; the order of those calls is the order on the page.
 * Number and Percent turn JSON values into cell texts, with a dash where there is no value. The
 * page is written only after the sections are complete, so a parse error leaves an earlier
 * report.html as it was. The ordered JSON type keeps named entries in the order of the file.
 */
#include "app/balance/BalanceReport.h"

#include <fstream>
#include <nlohmann/json.hpp>
#include <optional>
#include <sstream>

#include "app/balance/HtmlReport.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// The format applies to fractions only. With "{0:F2}" a stored 2.5 becomes "2.50", while a stored
// integer 3 stays "3". Null becomes a dash, a string passes through unquoted, and other kinds are
// shown as their JSON text.
std::string Number(const Json& v, const char* format = "{0}") {
    if (v.is_null()) return "-";
    if (v.is_number_integer()) return std::to_string(v.get<long long>());
    if (v.is_number()) return TextFormat::F(format, v.get<double>());
    return v.is_string() ? v.get<std::string>() : v.dump();
}

// Takes a share from 0 to 1, so 0.875 becomes "87.5%". Null and everything else that is not a
// number becomes a dash.
std::string Percent(const Json& v) {
    return v.is_number() ? TextFormat::F("{0:F1}%", v.get<double>() * 100.0) : "-";
}

// The JSON file, none when it is not there; throws nlohmann's exception when it is broken.
std::optional<Json> Read(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    // Nothing is caught here: the exception climbs to BalanceReport::Write, which turns it into
    // its error text.
    return Json::parse(text.str());
}

// Each pair is a file name inside `dir` and its caption; the images follow the order of the list.
void Charts(HtmlReport& html, const std::filesystem::path& dir,
            const std::vector<std::pair<std::string, std::string>>& charts) {
    for (const auto& [file, caption] : charts)
        html.Image(dir / file, caption);  // a chart not drawn (no league runs) is left out
}

// Lays out the summary of a balance run, from its settings down to its charts. One `rows` vector
// serves every table, so it has to be cleared after a Table call and before the next table's rows
// are gathered, or earlier rows would show up again under other headings.
void RunSection(HtmlReport& html, const std::filesystem::path& dir, const Json& summary) {
    const Json& run = summary["run"];
    html.Heading("Balance run");
    html.Note(TextFormat::F(
        "{0} seeds of {1} battles ({2}, {3} day(s) apart), policy {4}: {5} battles played.",
        run["seeds"].get<int>(), run["battles_per_seed"].get<int>(), run["mode"].get<std::string>(),
        run["days_per_battle"].get<int>(), run["policy"].get<std::string>(),
        run["battles_played"].get<int>()));
    // One note per seed that ended early; an empty list adds nothing to the page.
    for (const Json& s : run["stopped_early"])
        html.Note(TextFormat::F("Seed {0} stopped early: {1}", s["seed"].get<int>(),
                                s["error"].get<std::string>()));

    html.Heading("Milestones");
    std::vector<std::vector<std::string>> rows;
    // The key is the milestone's name. The battle percentiles print in Number's default format and
    // the game hours with two decimals; a null percentile shows as a dash.
    for (const auto& [name, m] : summary["milestones"].items())
        rows.push_back({name,
                        TextFormat::F("{0} of {1}", m["reached"].get<int>(), m["of"].get<int>()),
                        Number(m["battles"]["p10"]), Number(m["battles"]["p50"]),
                        Number(m["battles"]["p90"]), Number(m["hours"]["p10"], "{0:F2}"),
                        Number(m["hours"]["p50"], "{0:F2}"), Number(m["hours"]["p90"], "{0:F2}")});
    html.Table({"milestone", "seeds", "battles p10", "p50", "p90", "game hours p10", "p50", "p90"},
               rows);

    html.Heading("League clear rates");
    rows.clear();
    // The interval is formatted end by end: a low of 0.4 and a high of 0.75 read "40.0% to 75.0%".
    for (const Json& z : summary["clear_rate"]["zones"])
        rows.push_back({Number(z["league"]), Number(z["zone"]), Number(z["attempts"]),
                        Number(z["won"]), Percent(z["rate"]),
                        Percent(z["low"]) + " to " + Percent(z["high"])});
    html.Table({"league", "zone", "runs", "won", "share won", "95 % interval"}, rows);
    rows.clear();
    for (const Json& s : summary["clear_rate"]["stages"])
        rows.push_back({Number(s["league"]), Number(s["zone"]), Number(s["stage"]),
                        Number(s["reached"]), Number(s["cleared"]), Percent(s["rate"])});
    html.Table({"league", "zone", "stage", "reached", "cleared", "share cleared"}, rows);

    html.Heading("Where lost league runs ended");
    rows.clear();
    for (const Json& e : summary["run_ends"])
        rows.push_back(
            {Number(e["league"]), Number(e["zone"]), Number(e["stage"]), Number(e["runs"])});
    html.Table({"league", "zone", "stage", "runs"}, rows);

    html.Heading("Coins");
    rows.clear();
    // Sources and sinks share one table, so `rows` is deliberately not cleared between the two
    // loops. The prefix tells them apart where both use the same name.
    for (const auto& [name, part] : summary["coins"]["sources"].items())
        rows.push_back({"earned: " + name, Number(part["coins"]), Percent(part["share"])});
    for (const auto& [name, part] : summary["coins"]["sinks"].items())
        rows.push_back({"spent: " + name, Number(part["coins"]), Percent(part["share"])});
    html.Table({"flow", "coins", "share"}, rows);

    html.Heading("Affordability");
    rows.clear();
    // Each bin is labelled by its two ends, so from 0 to 10 gives "0-10". The affordability
    // columns are shares and go through Percent, while the count beside them goes through Number.
    for (const Json& bin : summary["affordability"])
        rows.push_back({TextFormat::F("{0}-{1}", bin["from"].get<int>(), bin["to"].get<int>()),
                        Number(bin["battles"]), Percent(bin["next_item_affordable"]),
                        Percent(bin["Common"]), Percent(bin["Rare"]), Percent(bin["Epic"]),
                        Percent(bin["Legend"])});
    html.Table({"battles", "rows", "next item", "a Common", "a Rare", "an Epic", "a Legend"}, rows);

    html.Heading("Items sold for coins");
    rows.clear();
    for (const auto& [name, seeds] : summary["items"]["seeds_that_bought"].items())
        rows.push_back({name, Number(seeds)});
    html.Table({"item", "seeds that bought it"}, rows);

    html.Heading("Run charts");
    // These names must match the files the chart drawing leaves in `dir`. BalanceRun::Run draws
    // them before it has the page built.
    Charts(html, dir,
           {{"rank.png", "Rank over battles"},
            {"balance.png", "Balance over battles"},
            {"milestones.png", "Milestones per seed (missing: never reached)"},
            {"clear_rate.png", "Clear rate per stage, with 95 % intervals"},
            {"coins.png", "Coin flows"},
            {"affordability.png", "Affordability per bin of battles"}});
}

// Lays out the item trials: a note on the settings, one table over all items and levels, then the
// charts.
void ItemsSection(HtmlReport& html, const std::filesystem::path& dir, const Json& items) {
    const Json& settings = items["settings"];
    std::string levels, fields;
    // The separator goes in front of every entry but the first. Levels are stored from 0 and shown
    // from 1, so 0, 5, 10 become "1, 6, 11".
    for (const Json& l : settings["levels"])
        levels += (levels.empty() ? "" : ", ") + std::to_string(l.get<int>() + 1);
    for (const Json& f : settings["fields"])
        fields += (fields.empty() ? "" : "; ") + f.get<std::string>();
    html.Heading("Items");
    html.Note(TextFormat::F(
        "Every character (with Sword1) and weapon (with the Warrior) at levels {0} (shown from "
        "1), {1} seeded runs of at most {2} s in each field: {3}. Survival: the share of a "
        "death match alive, or the stage cleared.",
        levels, settings["seeds"].get<int>(), settings["seconds"].get<double>(), fields));
    if (items["failed_runs"].get<int>() > 0)
        html.Note(
            TextFormat::F("{0} runs failed and are left out.", items["failed_runs"].get<int>()));
    std::vector<std::vector<std::string>> rows;
    // One row per item and level: an item tried at three levels fills three rows, which repeat its
    // kind, name, quality, price and source.
    for (const Json& item : items["items"])
        for (const Json& level : item["levels"]) {
            // Names of the items that dominate this one at this level, joined with commas. The
            // cell stays empty when there are none.
            std::string by;
            for (const Json& n : level["dominated_by"])
                by += (by.empty() ? "" : ", ") + n.get<std::string>();
            // The level is raised by one here as well, so that the column agrees with the levels
            // named in the note above the table.
            rows.push_back({item["kind"].get<std::string>(), item["name"].get<std::string>(),
                            item["quality"].get<std::string>(), Number(item["price"]),
                            item["source"].get<std::string>(),
                            std::to_string(level["level"].get<int>() + 1),
                            Number(level["kills"]["mean"], "{0:F2}"),
                            Number(level["kills"]["low"], "{0:F2}") + " to " +
                                Number(level["kills"]["high"], "{0:F2}"),
                            Percent(level["survival"]["mean"]),
                            Number(level["value_per_1000_coins"], "{0:F3}"), by});
        }
    html.Table({"kind", "item", "quality", "price", "source", "level", "kills", "95 % interval",
                "survival", "kills per 1000 coins", "dominated by (cheaper, no worse)"},
               rows);
    Charts(html, dir,
           {{"items_characters_kills.png", "Characters: kills"},
            {"items_characters_survival.png", "Characters: survival"},
            {"items_characters_value.png", "Characters: value per coin"},
            {"items_weapons_kills.png", "Weapons: kills"},
            {"items_weapons_survival.png", "Weapons: survival"},
            {"items_weapons_value.png", "Weapons: value per coin"}});
}

}  // namespace

// A missing report only leaves out its section. With neither file there, a page with just the
// title is still written and the result is that of the write.
bool BalanceReport::Write(const std::filesystem::path& dir, std::string* error) {
    HtmlReport html("Arena Brawl balance report");
    try {
        const std::optional<Json> summary = Read(dir / "summary.json");
        const std::optional<Json> items = Read(dir / "items.json");
        if (summary) RunSection(html, dir, *summary);
        if (items) ItemsSection(html, dir, *items);
    } catch (const nlohmann::json::exception& e) {
        // `error` may be null; the caller then learns of the failure from the return value alone.
        if (error) *error = "cannot read the reports in " + dir.string() + ": " + e.what();
        return false;
    }
    return html.Write(dir / "report.html", error);
}

}  // namespace ab
