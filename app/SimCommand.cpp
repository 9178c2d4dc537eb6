// arena-brawl sim: one arena run headless, the user's combatant driven by the autopilot
// through the user's own controls, and a summary of every combatant that took part.
//
//   arena-brawl sim --arena Arena_2_1 --mode deathmatch --seconds 120 [--json]
//   arena-brawl sim --mode league --league 1 --zone 1 --stage 1 --seconds 300 [--json]
//   arena-brawl sim --mode league --league 1 --zone 1 --zone-run --seconds 300 [--json]
//
// --zone-run plays the zone's stages in a row from --stage (default 1), the user's combatant
// state carried from one to the next as the bonus island's portal carries it, each stage with
// its own S seconds; it ends with the user's death, the zone cleared or a stage out of time.
// League, zone and stage count from 1 on the command line. In league mode the scene follows
// from zone and stage (--arena may name it instead, or must agree). The run reads the profile
// (the stored character, weapon, nickname, rank and armory) and never writes it: the game's
// writes during the run go to a copy in memory. With --seed the run repeats byte for byte.
// With the global --record FILE it also writes the run's replay (`arena-brawl replay FILE`).
#include <CLI/CLI.hpp>

#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AppContext.h"
#include "app/Autopilot.h"
#include "app/CommandRegistry.h"
#include "app/FirstNickname.h"
#include "app/HeadlessArena.h"
#include "app/SimRun.h"
#include "app/replay/InputRecorder.h"
#include "app/replay/ReplayFile.h"
#include "app/replay/ReplayState.h"
#include "arena/ArenaContent.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"
#include "platform/core/Rng.h"
#include "profile/Preferences.h"
#include "services/Localization.h"

namespace ab {
namespace {

// A seeded run's clock starts here: 2026-01-01T00:00:00 UTC.
const DateTime kSeededStart{2026, 1, 1, 0, 0, 0};

struct SimArgs {
    SimOptions sim;
    bool json = false;
};

// The autopilot plays every stage; a recorder, when there is one, keeps the input it gives
// and the level-up cards it presses (the stick then pushed in one of its directions, which
// the replay keeps in about a byte a frame).
class AutopilotDriver final : public SimDriver {
public:
    explicit AutopilotDriver(InputRecorder* recorder) : recorder_(recorder) {}
    void Built(HeadlessArena& world) override {
        if (!recorder_) return;
        world.inputSystem().SetFilter(recorder_);
        world.onCardPressed = [r = recorder_](int card) { r->CardPressed(card); };
    }
    void Stage(HeadlessArena& world) override {
        pilot_ = std::make_unique<Autopilot>(world);
        pilot_->coarseStick = recorder_ != nullptr;
    }
    bool BeforeFrame(HeadlessArena&, bool handOver) override {
        if (!handOver) pilot_->Drive();
        return true;
    }

private:
    InputRecorder* recorder_;
    std::unique_ptr<Autopilot> pilot_;
};

SimReport Run(AppContext& ctx, SimOptions o) {
    SimRun::ResolveScene(o);  // bad options stop here, before the profile is touched
    if (ctx.options.seed)
        Clock::SetCurrent(std::make_shared<GameTimeClock>(UnixFromUtc(kSeededStart)));
    Preferences::Bind(ctx.SharedStore());
    FirstNickname::Ensure();  // the one value a run stores: the name the menu would give
    Preferences::Bind(SimRun::Snapshot(ctx.Store()));

    std::shared_ptr<const ArenaContent> content;
    try {
        content = ArenaContent::Load(Paths::ContentDir());
        Localization::Instance();  // the level-up cards' texts: a broken table stops here
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
    // A replay begins here: the profile as the run reads it, then the campaign's position
    // (Prepare), the generator, the clock and the game time.
    ReplayBattle recorded;
    if (ctx.options.record) {
        recorded.start["sim"] = o.Json();
        recorded.start["profile"] = ReplayState::Profile(Preferences::Instance().Store());
    }
    SimRun::Prepare(o);
    std::unique_ptr<InputRecorder> recorder;
    if (ctx.options.record) {
        recorder = std::make_unique<InputRecorder>();
        recorded.start["rng"] = ReplayState::RngState(Rng::Shared().state());
        recorded.start["clock"] = ReplayState::ClockNow();
        recorded.start["time"] = ReplayState::TimeNow(0, 0);
    }
    AutopilotDriver driver(recorder.get());
    const SimReport report = SimRun::Run(o, std::move(content), driver);
    if (recorder) {
        recorded.frameCount = recorder->frameCount();
        recorded.frames = recorder->Bytes();
        recorded.summary = ReplayBattle::Kept(nlohmann::ordered_json::parse(report.Json()));
        ReplayFile file = ReplayFile::ForThisGame("sim", "sim");
        file.seed = ctx.options.seed;
        file.battles.push_back(std::move(recorded));
        try {
            file.Write(*ctx.options.record);
        } catch (const ReplayError& e) {
            throw AppError(e.what());
        }
    }
    return report;
}

const CommandRegistrar kSim{
    {"sim", "Run one arena headless with the user on autopilot and print a summary",
     [](CLI::App& cmd, AppContext& ctx) {
         auto a = std::make_shared<SimArgs>();
         SimOptions& o = a->sim;
         cmd.add_option("--arena", o.arena, "Arena scene, Arena_1_1 to Arena_5_3");
         cmd.add_option("--mode", o.mode, "deathmatch (default) or league");
         cmd.add_option("--league", o.league,
                        "League 1 to 3 (league mode; default: the stored one)");
         cmd.add_option("--zone", o.zone, "Zone 1 to 5 (league mode; default 1)");
         cmd.add_option("--stage", o.stage, "Arena of the zone, 1 to 3 (league mode; default 1)");
         cmd.add_option("--seconds", o.seconds, "Game time to run at most, in seconds")->required();
         cmd.add_flag("--zone-run", o.zoneRun,
                      "League mode: play the zone's stages in a row from --stage, the user's "
                      "state carried from stage to stage");
         cmd.add_flag("--json", a->json, "Print the summary as one JSON object");
         cmd.callback([a, &ctx] {
             const SimReport report = Run(ctx, a->sim);
             std::cout << (a->json ? report.Json() : report.Table());
         });
     }}};

}  // namespace
}  // namespace ab
