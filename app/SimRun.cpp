#include "app/SimRun.h"

#include "app/AppContext.h"
#include "app/HeadlessArena.h"
#include "arena/ArenaContent.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "league/LeagueManager.h"
#include "platform/core/Time.h"
#include "platform/storage/MemoryStore.h"

namespace ab {
namespace {

// Frames a cleared stage may take to hand the league on to the next one (the match controller
// advances the campaign in its own next update).
constexpr int kHandOverFrames = 10;

// The longest run asked for: a day of game time (the user dies long before).
constexpr double kMaxSeconds = 86400;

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

template <typename T>
void Put(nlohmann::ordered_json& j, const char* key, const std::optional<T>& v) {
    if (v) j[key] = *v;
}

template <typename T>
std::optional<T> Take(const nlohmann::json& j, const char* key) {
    if (!j.contains(key)) return std::nullopt;
    return j.at(key).get<T>();
}

}  // namespace

nlohmann::ordered_json SimOptions::Json() const {
    nlohmann::ordered_json j;
    Put(j, "arena", arena);
    j["mode"] = mode;
    Put(j, "league", league);
    Put(j, "zone", zone);
    Put(j, "stage", stage);
    j["seconds"] = seconds;
    j["zone_run"] = zoneRun;
    return j;
}

SimOptions SimOptions::FromJson(const nlohmann::json& j) {
    SimOptions o;
    o.arena = Take<std::string>(j, "arena");
    o.mode = j.at("mode").get<std::string>();
    o.league = Take<int>(j, "league");
    o.zone = Take<int>(j, "zone");
    o.stage = Take<int>(j, "stage");
    o.seconds = j.at("seconds").get<double>();
    o.zoneRun = j.at("zone_run").get<bool>();
    return o;
}

std::string SimRun::ResolveScene(SimOptions& o) {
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

std::shared_ptr<KeyValueStore> SimRun::Snapshot(const KeyValueStore& profile) {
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

void SimRun::Prepare(const SimOptions& o) {
    ArenaController::mode = o.mode == "league" ? Mode::League : Mode::DeathMatch;
    if (ArenaController::mode != Mode::League) return;
    LeagueManager& league = LeagueManager::Instance();
    if (o.league) league.SetActiveLeague(*o.league - 1);
    league.SetActiveZone(o.zone.value_or(1) - 1);
    league.PrepareForBattle();
    // The campaign has no way to jump to a later stage but winning the ones before it.
    for (int s = 1; s < o.stage.value_or(1); ++s)
        league.NextStage();
}

SimReport SimRun::Run(const SimOptions& options, std::shared_ptr<const ArenaContent> content,
                      SimDriver& driver) {
    SimOptions o = options;
    const std::string scene = ResolveScene(o);
    SimReport report;
    report.mode = o.mode;
    report.ended = "time";
    const int firstStage = o.stage.value_or(1);
    const int lastStage = o.zoneRun ? LeagueManager::ArenasPerZone : firstStage;
    if (o.zoneRun) report.stages = lastStage - firstStage + 1;
    // One world for the whole run, as the game has one: a stage loads into it the way the
    // portal's scene change does, so the game clock runs on and the times the carried record
    // keeps (its last damage and regeneration tick) stay on the clock they were taken on.
    HeadlessArena world(std::move(content));
    driver.Built(world);
    for (int stage = firstStage; stage <= lastStage; ++stage) {
        const std::string name = stage == firstStage ? scene : SceneName(o.zone.value_or(1), stage);
        if (!world.Load(name)) throw AppError("cannot load the arena \"" + name + "\"");
        world.FollowUser();
        driver.Stage(world);
        report.arena = name;
        report.ended = "time";
        const double start = Time::timeAsDouble();
        const double deadline = start + o.seconds;
        while (Time::timeAsDouble() + Time::kDeadlineTolerance < deadline) {
            if (!driver.BeforeFrame(world, false)) return report;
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
        for (int f = 0; f < kHandOverFrames && league.ActiveArenaIndex() < stage; ++f) {
            if (!driver.BeforeFrame(world, true)) return report;
            world.Step();
        }
        if (league.ActiveArenaIndex() < stage)
            throw AppError("the cleared stage did not hand the league on");
    }
    return report;
}

}  // namespace ab
