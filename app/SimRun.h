#pragma once

#include <memory>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "app/SimReport.h"

namespace ab {

class ArenaContent;
class HeadlessArena;
class KeyValueStore;

// What a sim run plays: the arena or the league stage, for how long, and whether the zone's
// stages follow one another. League, zone and stage count from 1.
struct SimOptions {
    std::optional<std::string> arena;
    std::string mode = "deathmatch";
    std::optional<int> league, zone, stage;
    double seconds = 0;
    bool zoneRun = false;

    nlohmann::ordered_json Json() const;
    static SimOptions FromJson(const nlohmann::json& j);
};

// Who plays the user's side of a sim run, frame by frame: the autopilot, or a replay's frames
// (whose input reaches the game through the input system's filter).
class SimDriver {
public:
    virtual ~SimDriver() = default;
    // A stage began in `world` (the first, or the next one of a zone run).
    virtual void Stage(HeadlessArena& world) = 0;
    // Before each frame is stepped; `handOver`: a frame in which a cleared stage hands the
    // league on to the next (nobody plays in it). False ends the run now (a replay out of
    // frames).
    virtual bool BeforeFrame(HeadlessArena& world, bool handOver) = 0;
    // The world is built, before its first stage loads (a recorder attaches here).
    virtual void Built(HeadlessArena&) {}
};

// One sim run (see SimCommand): the arena or the zone's stages in one headless world, as the
// bonus island's portal carries the user's state, until the user dies, the stage (or zone) is
// cleared or the stage's time is up. The profile must be bound (Preferences) and the match mode
// and league position set (Prepare); the report is the run's summary.
class SimRun {
public:
    // Checks the options and returns the first stage's scene; throws AppError.
    static std::string ResolveScene(SimOptions& options);
    // The match mode and the campaign's position, as the league map sets them before a run.
    static void Prepare(const SimOptions& options);
    static SimReport Run(const SimOptions& options, std::shared_ptr<const ArenaContent> content,
                         SimDriver& driver);
    // The profile as stored, copied into memory: a run reads it and writes nothing back.
    static std::shared_ptr<KeyValueStore> Snapshot(const KeyValueStore& profile);
};

}  // namespace ab
