// arena-brawl replay: plays a recorded battle again and ends with its summary.
//
//   arena-brawl replay FILE [--window] [--speed X] [--json] [--check] [--battle N]
//
// A replay file holds one sim run (sim --record) or the battles of the whole game (the
// windowed game's or autoplay's --record, or the battle a failed autoplay check stopped in).
// Each battle is played from how it began with its recorded input, headless as fast as the
// machine allows, or in a window at the recorded pace (--speed 2: twice as fast). It prints
// each battle's summary as the recording printed it (--json: the JSON, byte for byte); --check
// compares every summary with the recorded one and exits 1 when one differs. A file that is
// damaged, not a replay, or recorded by another version of the game or with other content is
// refused with why.
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>

#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "app/replay/GameReplay.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/SimReplay.h"
#include "platform/core/Log.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

struct ReplayArgs {
    std::string file;
    bool window = false;
    double speed = 1.0;
    bool json = false;
    bool check = false;
    int battle = 0;  // from 1; 0: every battle
};

constexpr double kMaxSpeed = 64.0;

// One battle played again: its summary as JSON and as people read it.
struct Played {
    nlohmann::ordered_json summary;
    std::string text;
    bool complete = true;
};

Played Play(const ReplayFile& file, const ReplayBattle& battle, const ReplayArgs& a) {
    Played p;
    if (file.kind == "sim") {
        if (a.window) throw AppError("a sim run's replay plays headless only (without --window)");
        const SimReport report = SimReplay::Play(battle, &p.complete);
        p.summary = nlohmann::ordered_json::parse(report.Json());
        p.text = a.json ? report.Json() : report.Table();
        return p;
    }
    GameReplay::Options options;
    options.window = a.window;
    options.speed = a.speed;
    const GameReplay::Result r = GameReplay::Play(battle, options);
    p.summary = r.summary;
    p.complete = r.complete;
    p.text = a.json ? r.summary.dump(2) + "\n" : GameReplay::Table(r.summary);
    return p;
}

int Run(const ReplayArgs& a) {
    if (!(a.speed > 0) || a.speed > kMaxSpeed)
        throw AppError("--speed must be above 0 and at most " + TextFormat::F("{0}", kMaxSpeed));
    ReplayFile file;
    try {
        file = ReplayFile::Read(a.file);
        file.CheckPlayable(a.file);
    } catch (const ReplayError& e) {
        throw AppError(e.what());
    }
    if (file.battles.empty()) throw AppError(a.file + " holds no battle");
    if (a.battle < 0 || a.battle > static_cast<int>(file.battles.size()))
        throw AppError("--battle must be 1 to " + std::to_string(file.battles.size()));
    Log::SetLevel(LogLevel::Error);
    int differing = 0;
    for (size_t i = 0; i < file.battles.size(); ++i) {
        if (a.battle && static_cast<int>(i) + 1 != a.battle) continue;
        const ReplayBattle& battle = file.battles[i];
        Played p;
        try {
            p = Play(file, battle, a);
        } catch (const ReplayError& e) {
            throw AppError(a.file + ": " + e.what());
        } catch (const nlohmann::json::exception& e) {
            throw AppError(a.file + " is damaged: " + e.what());
        }
        const std::string name = TextFormat::F("battle {0} of {1}", static_cast<int>(i) + 1,
                                               static_cast<int>(file.battles.size()));
        if (a.check) {
            const bool same = p.complete && battle.EndsWith(p.summary);
            differing += !same;
            std::cout << name << ": "
                      << (same
                              ? "the same summary\n"
                              : std::string(p.complete ? "" : "did not end where recorded; ") +
                                    "differs\nrecorded:\n" + battle.summary.dump(2) +
                                    "\nreplayed:\n" + ReplayBattle::Kept(p.summary).dump(2) + "\n");
            continue;
        }
        if (!p.complete)
            std::cerr << "arena-brawl: replay: " << name
                      << " did not end where it was recorded (see replay --check)\n";
        std::cout << p.text << std::flush;
    }
    return differing > 0 ? 1 : 0;
}

const CommandRegistrar kReplay{
    {"replay", "Play a recorded battle again and print its summary",
     [](CLI::App& cmd, AppContext& ctx) {
         auto a = std::make_shared<ReplayArgs>();
         cmd.add_option("file", a->file, "The replay file")->required();
         cmd.add_flag("--window", a->window, "Play it in a window at the recorded pace");
         cmd.add_option("--speed", a->speed, "In a window: how many times faster (default 1)");
         cmd.add_flag("--json", a->json, "Print the summary as JSON, as it was recorded");
         cmd.add_flag("--check", a->check,
                      "Compare every battle's summary with the recorded one (exit 1 if one "
                      "differs)");
         cmd.add_option("--battle", a->battle, "Play only this battle of the file (from 1)");
         cmd.callback([a, &ctx] { ctx.exitCode = Run(*a); });
     }}};

}  // namespace
}  // namespace ab
