// arena-brawl balance: the designer's tools over many seeded runs of the game.
//
//   arena-brawl balance run --seeds N --battles B [--mode deathmatch|league|mixed]
//                           [--days-per-battle D] [--jobs J] [--policy FILE]
//                           [--give-up-after S] --out DIR [--json]
//   arena-brawl balance items [--levels 0,5,10] [--ranks 0,8,20] [--stages L,Z,S …]
//                             [--seeds N] [--seconds S] [--jobs J] --out DIR [--json]
//   arena-brawl balance check DIR [--targets FILE] [--json]
//
// Global options apply: --seed S is the first seed (then S+1 …), --ads the autoplays' ads.
#include <CLI/CLI.hpp>

#include <fstream>
#include <iostream>
#include <memory>
#include <sstream>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "app/balance/BalanceRun.h"
#include "app/balance/BalanceTargets.h"
#include "app/balance/ItemTrials.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

// CLI11 stores references to the option fields and fills them during parsing, after this function
// has returned. The options therefore live behind a shared_ptr, and the callback's copy of that
// pointer keeps them alive. A plain local would be gone by then. `ctx` is held by reference, so it
// must outlive the parse.
void DefineRun(CLI::App& balance, AppContext& ctx) {
    CLI::App* cmd = balance.add_subcommand(
        "run", "Play many seeded autoplays and report the milestones, clear rates and coins");
    auto o = std::make_shared<BalanceRunOptions>();
    std::string policy;
    cmd->add_option("--seeds", o->seeds, "How many seeded autoplays (default 30)");
    cmd->add_option("--battles", o->battles, "Battles each autoplay plays (default 150)");
    cmd->add_option("--mode", o->mode, "deathmatch, league or mixed (default)");
    cmd->add_option("--days-per-battle", o->daysPerBattle,
                    "Days the clock skips after each battle (default 1)");
    cmd->add_option("--jobs", o->jobs, "Autoplays at a time (default 8)");
    cmd->add_option("--give-up-after", o->giveUpAfter,
                    "Game seconds in one arena after which the player stops defending itself "
                    "(default 180)");
    // The field is an optional path, set only when the option is given. Left empty, it makes the
    // run name its policy "default" and pass no --policy to the children.
    cmd->add_option_function<std::string>(
        "--policy", [o](const std::string& file) { o->policy = file; },
        "A policy file (JSON) of what the players choose");
    cmd->add_option("--out", o->out, "The folder the reports go to")->required();
    cmd->add_flag("--json", o->json, "Print the summary as JSON, without progress");
    cmd->callback([o, &ctx] {
        // Both globals are optional. One that was not given leaves the default in
        // BalanceRunOptions standing: first seed 1 and "instant" ads.
        if (ctx.options.seed) o->firstSeed = *ctx.options.seed;
        if (ctx.options.ads) o->ads = *ctx.options.ads;
        ctx.exitCode = BalanceRun::Run(*o);
    });
}

// Built like DefineRun, with shared options that the callback keeps alive, but the stages need a
// second step because they arrive as text.
void DefineItems(CLI::App& balance, AppContext& ctx) {
    CLI::App* cmd = balance.add_subcommand(
        "items", "Try every character and weapon at equal levels in seeded sim runs");
    auto o = std::make_shared<ItemTrialOptions>();
    // Raw LEAGUE,ZONE,STAGE texts, kept apart from the options until the callback parses them. The
    // option has no delimiter, so the commas stay inside each value and several stages are given
    // as separate arguments.
    auto stages = std::make_shared<std::vector<std::string>>();
    // The delimiter splits one argument into several numbers: "0,5,10" gives three levels. They
    // are counted from 0 as stored, while the report page shows them from 1, so these three appear
    // there as 1, 6 and 11.
    cmd->add_option("--levels", o->levels, "Upgrade levels as stored, 0 to 30 (default 0,5,10)")
        ->delimiter(',');
    cmd->add_option("--ranks", o->ranks,
                    "Account ranks as stored of the death matches (default 0,8,20)")
        ->delimiter(',');
    cmd->add_option("--stages", *stages, "League stages LEAGUE,ZONE,STAGE to fight in too");
    cmd->add_option("--seeds", o->seeds, "Runs per item, level and field (default 10)");
    cmd->add_option("--seconds", o->seconds, "Game time of a run at most (default 90)");
    cmd->add_option("--jobs", o->jobs, "Runs at a time (default 8)");
    cmd->add_option("--out", o->out, "The folder the reports go to")->required();
    cmd->add_flag("--json", o->json, "Print items.json, without progress");
    cmd->callback([o, stages, &ctx] {
        for (const std::string& s : *stages)
            o->stages.push_back(ItemTrials::ParseStage(s));
        // Of the global options only the seed is taken over here.
        if (ctx.options.seed) o->firstSeed = *ctx.options.seed;
        ctx.exitCode = ItemTrials::Run(*o);
    });
}

// A report of DIR, none when it is not there; AppError when it is not what it should be.
std::optional<nlohmann::json> ReadReport(const std::filesystem::path& file) {
    // A file that exists but cannot be opened also counts as none, because only the state of the
    // stream is looked at.
    std::ifstream in(file, std::ios::binary);
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    try {
        // An empty file is not valid JSON, so it ends in the error below rather than counting as a
        // missing report.
        return nlohmann::json::parse(text.str());
    } catch (const nlohmann::json::exception& e) {
        throw AppError(file.string() + " cannot be read: " + e.what());
    }
}

// An empty `targets` stands for the game's own targets file. Check resolves it, so the default
// path is worked out only when the command runs.
struct CheckOptions {
    std::filesystem::path dir;
    std::filesystem::path targets;
    bool json = false;
};

// Loads the targets, then whichever reports the folder holds, and prints one result per target.
// Returns 0 when all results pass and 1 otherwise. Input that cannot be used throws AppError
// instead, so a target that was missed stays distinct from a check that could not be made.
int Check(const CheckOptions& o) {
    const std::filesystem::path targetsFile =
        o.targets.empty() ? Paths::ContentDir() / "balance_targets.json" : o.targets;
    BalanceTargets targets;
    try {
        targets = BalanceTargets::Load(targetsFile);
    } catch (const ContentError& e) {
        throw AppError(std::string("--targets: ") + e.what());
    }
    // With an error_code, is_directory returns false for a path that is missing or cannot be
    // queried instead of throwing, so those cases get the same message as a plain file.
    std::error_code missing;
    if (!std::filesystem::is_directory(o.dir, missing))
        throw AppError(o.dir.string() + " is not a folder of balance reports");
    const std::optional<nlohmann::json> summary = ReadReport(o.dir / "summary.json");
    const std::optional<nlohmann::json> items = ReadReport(o.dir / "items.json");
    // One report is enough, since a folder may have seen only one of the two commands. The absent
    // one goes to the targets as an empty optional.
    if (!summary && !items)
        throw AppError(o.dir.string() +
                       " holds neither summary.json (balance run) nor items.json (balance items)");
    std::vector<BalanceTargets::Result> results;
    // Text can be valid JSON and still have the wrong shape. The library's exceptions for that
    // surface only while values are being looked up, hence a second catch after the one in
    // ReadReport.
    try {
        results = targets.Check(summary, items);
    } catch (const nlohmann::json::exception& e) {
        throw AppError("the reports in " + o.dir.string() +
                       " are not the balance tools' own: " + e.what());
    }
    int met = 0;
    // A bool adds as 0 or 1, so this counts the passes.
    for (const auto& r : results)
        met += r.pass;
    if (o.json) {
        // Made an array explicitly, because a default value would print as null when there are no
        // results. The ordered type keeps the keys in the order written here.
        nlohmann::ordered_json j = nlohmann::ordered_json::array();
        for (const auto& r : results)
            j.push_back({{"name", r.name},
                         {"pass", r.pass},
                         {"measured", r.measured},
                         {"wanted", r.wanted}});
        std::cout
            << nlohmann::ordered_json{{"targets", j}, {"met", met}, {"of", results.size()}}.dump(2)
            << "\n";
    } else {
        for (const auto& r : results)
            std::cout << (r.pass ? "pass  " : "FAIL  ") << r.name
                      << "\n      measured: " << r.measured << "; wanted: " << r.wanted << "\n";
        std::cout << TextFormat::F("{0} of {1} targets met ({2})\n", met,
                                   static_cast<int>(results.size()), targetsFile.string());
    }
    // An empty list of results also returns 0, as 0 of 0 are met.
    return met == static_cast<int>(results.size()) ? 0 : 1;
}

void DefineCheck(CLI::App& balance, AppContext& ctx) {
    CLI::App* cmd = balance.add_subcommand(
        "check", "Check a balance folder against a designer's targets (exit 1 when one fails)");
    auto o = std::make_shared<CheckOptions>();
    // A positional argument, without dashes. Whether it names a folder is tested in Check, not by
    // the parser.
    cmd->add_option("dir", o->dir, "The folder of balance run and balance items")->required();
    cmd->add_option("--targets", o->targets,
                    "The targets file (default: the game's data/balance_targets.json)");
    cmd->add_flag("--json", o->json, "Print the results as JSON");
    cmd->callback([o, &ctx] { ctx.exitCode = Check(*o); });
}

// The lambda captures nothing: the command and the context are handed to it when it is called, so
// this object holds no state of a particular run.
const CommandRegistrar kBalance{
    {"balance", "Designer's tools: seeded autoplays and sim runs, their reports and checks",
     [](CLI::App& cmd, AppContext& ctx) {
         // Exactly one subcommand must follow. A bare `balance` is a usage error, since the work
         // hangs on the callbacks of the three below.
         cmd.require_subcommand(1);
         DefineRun(cmd, ctx);
         DefineItems(cmd, ctx);
         DefineCheck(cmd, ctx);
     }}};

}  // namespace
}  // namespace ab
