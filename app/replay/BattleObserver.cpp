/*
 * Keeps running totals of a battle and turns them into one JSON summary. Begin notes the profile's
 * coins and experience and the game time; Observe then overwrites the latest values frame by
 * frame, and Summary subtracts the first readings from the last. Arena restarts only the
 * placements, so kills, coins and frames go on through a league battle of several arenas. Begin
 * does not clear the counters: each battle needs a fresh observer.
 */
#include "app/replay/BattleObserver.h"

#include <cmath>

#include "app/BattleFlowWiring.h"
#include "app/GameWorld.h"
#include "app/SimReport.h"
#include "app/autoplay/AutoplayChecks.h"
#include "battle_ui/GameResultController.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/core/Time.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

constexpr double kTimeResolution = 1000.0;  // game time is summed up to the millisecond

// Rank and the progress within it become one total, so the experience paid is a plain difference
// of two readings even when the rank changed in between.
long long StoredExperience() {
    Preferences& prefs = Preferences::Instance();
    return AutoplayChecks::TotalExperience(prefs.GetRank(), prefs.GetRankProgress());
}

}  // namespace

bool BattleObserver::IsArena(const std::string& scene) {
    for (const auto& zone : LeagueManager::Arenas)
        for (std::string_view arena : zone)
            if (scene == arena) return true;
    return false;
}

// Arena index 0 is the first of a league run, so switching it in starts a new battle; only a later
// index goes on with the old one.
bool BattleObserver::ContinuesBattle(const std::string& scene) {
    return IsArena(scene) && ArenaController::mode == Mode::League &&
           LeagueManager::Instance().ActiveArenaIndex() != 0;
}

void BattleObserver::Begin(const std::string& scene) {
    const bool league = ArenaController::mode == Mode::League;
    mode_ = league ? "league" : "deathmatch";
    if (league) {
        const LeagueManager& run = LeagueManager::Instance();
        // Counted from 1 in the summary and held at MaxLeague: were that 5, the indexes 4 and 5
        // would both be written as 5.
        league_ = std::min(run.ActiveLeague(), LeagueManager::MaxLeague - 1) + 1;
        zone_ = run.ActiveZone() + 1;
    }
    coinsBefore_ = coinsAfter_ = Preferences::Instance().GetCoins();
    experienceBefore_ = experienceAfter_ = StoredExperience();
    startTime_ = lastTime_ = Time::timeAsDouble();
    Arena(scene);
}

void BattleObserver::Arena(const std::string& scene) {
    arenas_.push_back(scene);
    placements_ = PlacementLog{};
}

void BattleObserver::Observe(GameWorld& world) {
    // Frames and time are counted before the early returns, so a frame without an arena still adds
    // to both.
    ++frames_;
    lastTime_ = Time::timeAsDouble();
    const BattleSceneParts* battle = world.battle();
    if (!battle || !battle->arena.controller) return;
    const ArenaController& match = *battle->arena.controller;
    placements_.Observe(match);
    // Once true it stays true, even if a later arena's controller reports no revival.
    revived_ = revived_ || match.Revived();
    // Without a player in this frame, the values last seen are kept.
    if (const Player* user = match.Player(); user && user->Info) {
        kills_ = user->Info->Kills;
        level_ = user->Info->Level;
        coins_ = user->Info->Coins;
    }
    const GameResultController* screen = battle->flow.result.controller;
    if (!screen || !screen->isShowing()) return;
    // The first verdict stands; later frames of the result screen only refresh the coins and
    // experience.
    if (result_.empty()) result_ = screen->isWin ? "won" : mode_ == "league" ? "lost" : "died";
    // The result screen pays (the double reward too); the profile is read while it shows, not
    // in every frame of the fight (a read of the store costs more than the rest of a look).
    coinsAfter_ = Preferences::Instance().GetCoins();
    experienceAfter_ = StoredExperience();
}

nlohmann::ordered_json BattleObserver::Summary(bool finished) const {
    nlohmann::ordered_json j{{"mode", mode_}};
    if (mode_ == "league") {
        j["league"] = league_;
        j["zone"] = zone_;
    }
    j["arenas"] = arenas_;
    // A verdict already seen wins over `finished`: a recording stopped while the result screen
    // shows still says "won", not "unfinished".
    j["result"] = !result_.empty() ? result_ : finished ? "left" : "unfinished";
    j["revived"] = revived_;
    j["kills"] = kills_;
    j["level"] = level_;
    j["coins"] = coins_;
    j["coins_paid"] = coinsAfter_ - coinsBefore_;
    j["experience_paid"] = experienceAfter_ - experienceBefore_;
    // For example, 12.3456 seconds become 12345.6, rounded to 12346 and written as 12.346.
    j["game_time"] = std::round((lastTime_ - startTime_) * kTimeResolution) / kTimeResolution;
    j["frames"] = frames_;
    j["combatants"] = SimReport::CombatantsJson(placements_.Rows());
    return j;
}

}  // namespace ab
