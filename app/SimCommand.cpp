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
#include "app/SimReport.h"
#include "arena/ArenaContent.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "league/LeagueManager.h"
#include "platform/core/Clock.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Paths.h"
#include "platform/core/Time.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"
#include "services/Localization.h"

namespace ab {
namespace {

// A seeded run's clock starts here: 2026-01-01T00:00:00 UTC.
const DateTime kSeededStart{2026, 1, 1, 0, 0, 0};

struct SimOptions {
    std::optional<std::string> arena;
    std::string mode = "deathmatch";
    std::optional<int> league, zone, stage;  // 1-based
    double seconds = 0;
    bool json = false;
    bool zoneRun = false;
};

// The longest run asked for: a day of game time (the user dies long before).
constexpr double kMaxSeconds = 86400;

// Frames a cleared stage may take to hand the league on to the next one (the match controller
// advances the campaign in its own next update).
constexpr int kHandOverFrames = 10;

std::string SceneName(int zone, int stage) {  // both 1-based
    return std::string(
        LeagueManager::Arenas[static_cast<size_t>(zone - 1)][static_cast<size_t>(stage - 1)]);
}

// The 1-based zone and stage of a scene name, or none when it is not an arena.
std::optional<std::pair<int, int>> ArenaPosition(const std::string& name) {
    for (int z = 1; z <= LeagueManager::ZoneCount; ++z)
        for (int a = 1; a <= LeagueManager::ArenasPerZone; ++a)
            if (SceneName(z, a) == name) return std::pair{z, a};
    return std::nullopt;
}

std::string KnownArenas() {
    return SceneName(1, 1) + " ... " +
           SceneName(LeagueManager::ZoneCount, LeagueManager::ArenasPerZone);
}

void CheckRange(const std::optional<int>& value, int high, const char* option) {
    if (value && (*value < 1 || *value > high))
        throw AppError(std::string(option) + " must be 1 to " + std::to_string(high) + ", not " +
                       std::to_string(*value));
}

// Validates the options and returns the scene to run.
std::string ResolveScene(SimOptions& o) {
    if (!(o.seconds > 0 && o.seconds <= kMaxSeconds))
        throw AppError("--seconds must be above 0 and at most " +
                       std::to_string(static_cast<int>(kMaxSeconds)) + " (a day of game time)");
    if (o.mode != "deathmatch" && o.mode != "league")
        throw AppError("--mode must be deathmatch or league, not \"" + o.mode + "\"");
    CheckRange(o.league, LeagueManager::MaxLeague, "--league");
    CheckRange(o.zone, LeagueManager::ZoneCount, "--zone");
    CheckRange(o.stage, LeagueManager::ArenasPerZone, "--stage");
    std::optional<std::pair<int, int>> named;
    if (o.arena) {
        named = ArenaPosition(*o.arena);
        if (!named)
            throw AppError("unknown arena \"" + *o.arena + "\" (known: " + KnownArenas() + ")");
    }
    if (o.mode == "deathmatch") {
        if (!o.arena) throw AppError("--arena is needed in death match");
        if (o.zoneRun) throw AppError("--zone-run belongs to --mode league");
        if (o.league || o.zone || o.stage)
            throw AppError("--league, --zone and --stage belong to --mode league");
        return *o.arena;
    }
    if (named) {
        if ((o.zone && *o.zone != named->first) || (o.stage && *o.stage != named->second))
            throw AppError("--arena " + *o.arena + " is not zone " +
                           std::to_string(o.zone.value_or(named->first)) + ", stage " +
                           std::to_string(o.stage.value_or(named->second)));
        o.zone = named->first;
        o.stage = named->second;
    }
    return SceneName(o.zone.value_or(1), o.stage.value_or(1));
}

// The profile as stored, copied into memory: the run reads it and writes nothing back.
std::shared_ptr<KeyValueStore> ProfileSnapshot(const KeyValueStore& profile) {
    auto copy = std::make_shared<MemoryStore>();
    for (const std::string& key : profile.Keys()) {
        if (auto i = profile.FindInt(key)) {
            copy->SetInt(key, *i);
        } else if (auto s = profile.FindString(key)) {
            copy->SetString(key, *s);
        }
    }
    return copy;
}

// Puts the league campaign on the asked stage, as the league map does before a run.
void PrepareLeague(const SimOptions& o) {
    LeagueManager& league = LeagueManager::Instance();
    if (o.league) league.SetActiveLeague(*o.league - 1);
    league.SetActiveZone(o.zone.value_or(1) - 1);
    league.PrepareForBattle();
    // The campaign has no way to jump to a later stage but winning the ones before it.
    for (int s = 1; s < o.stage.value_or(1); ++s)
        league.NextStage();
}

SimReport Run(AppContext& ctx, SimOptions o) {
    const std::string scene = ResolveScene(o);
    if (ctx.options.seed)
        Clock::SetCurrent(std::make_shared<GameTimeClock>(UnixFromUtc(kSeededStart)));
    Preferences::Bind(ctx.SharedStore());
    FirstNickname::Ensure();  // the one value a run stores: the name the menu would give
    Preferences::Bind(ProfileSnapshot(ctx.Store()));

    std::shared_ptr<const ArenaContent> content;
    try {
        content = ArenaContent::Load(Paths::ContentDir());
        Localization::Instance();  // the level-up cards' texts: a broken table stops here
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
    ArenaController::mode = o.mode == "league" ? Mode::League : Mode::DeathMatch;
    if (ArenaController::mode == Mode::League) PrepareLeague(o);

    SimReport report;
    report.mode = o.mode;
    report.ended = "time";
    const int firstStage = o.stage.value_or(1);
    const int lastStage = o.zoneRun ? LeagueManager::ArenasPerZone : firstStage;
    if (o.zoneRun) report.stages = lastStage - firstStage + 1;
    // One world for the whole run, as the game has one: a stage loads into it the way the
    // portal's scene change does, so the game clock runs on and the times the carried record
    // keeps (its last damage and regeneration tick) stay on the clock they were taken on.
    HeadlessArena world(content);
    for (int stage = firstStage; stage <= lastStage; ++stage) {
        const std::string name = stage == firstStage ? scene : SceneName(o.zone.value_or(1), stage);
        if (!world.Load(name)) throw AppError("cannot load the arena \"" + name + "\"");
        world.FollowUser();
        Autopilot pilot(world);
        report.arena = name;
        report.ended = "time";
        const double start = Time::timeAsDouble();
        const double deadline = start + o.seconds;
        while (Time::timeAsDouble() + Time::kDeadlineTolerance < deadline) {
            pilot.Drive();
            world.Step();
            const ArenaController* arena = world.arena();
            const Player* user = world.user();
            if (!arena || !user) throw AppError("the arena lost the user's combatant");
            if (user->IsDead) {
                report.ended = "died";
                break;
            }
            if (arena->RoundIsOver()) {
                report.ended = "cleared";
                break;
            }
        }
        report.gameTime = Time::timeAsDouble() - start;  // the stage's own
        report.combatants = world.placements().Rows();
        if (report.ended != "cleared") break;
        if (o.zoneRun) ++report.stagesCleared;
        if (stage == lastStage) break;
        // As on the bonus island: the campaign moves on, the user's record stays with it.
        LeagueManager& league = LeagueManager::Instance();
        for (int f = 0; f < kHandOverFrames && league.ActiveArenaIndex() < stage; ++f)
            world.Step();
        if (league.ActiveArenaIndex() < stage)
            throw AppError("the cleared stage did not hand the league on");
    }
    return report;
}

const CommandRegistrar kSim{
    {"sim", "Run one arena headless with the user on autopilot and print a summary",
     [](CLI::App& cmd, AppContext& ctx) {
         auto o = std::make_shared<SimOptions>();
         cmd.add_option("--arena", o->arena, "Arena scene, Arena_1_1 to Arena_5_3");
         cmd.add_option("--mode", o->mode, "deathmatch (default) or league");
         cmd.add_option("--league", o->league,
                        "League 1 to 3 (league mode; default: the stored one)");
         cmd.add_option("--zone", o->zone, "Zone 1 to 5 (league mode; default 1)");
         cmd.add_option("--stage", o->stage, "Arena of the zone, 1 to 3 (league mode; default 1)");
         cmd.add_option("--seconds", o->seconds, "Game time to run at most, in seconds")
             ->required();
         cmd.add_flag("--zone-run", o->zoneRun,
                      "League mode: play the zone's stages in a row from --stage, the user's "
                      "state carried from stage to stage");
         cmd.add_flag("--json", o->json, "Print the summary as one JSON object");
         cmd.callback([o, &ctx] {
             const SimReport report = Run(ctx, *o);
             std::cout << (o->json ? report.Json() : report.Table());
         });
     }}};

}  // namespace
}  // namespace ab
