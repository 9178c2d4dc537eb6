// The battle flow's scene changes: home, leaving a running battle, restarting, the next stage.
#include <limits>

#include "battle_ui/BattleEvents.h"
#include "battle_ui/BattleFlowHooks.h"
#include "battle_ui/GameController.h"
#include "combat/ArenaController.h"
#include "combat/PlayerInfo.h"
#include "league/LeagueManager.h"
#include "platform/core/Clock.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

const BattleFlowHooks& HooksOrNone(const std::shared_ptr<const BattleFlowHooks>& hooks) {
    static const BattleFlowHooks none;
    return hooks ? *hooks : none;
}

}  // namespace

void GameController::Home() {
    HooksOrNone(hooks).FadeToScreen(kMenuScreen);
}

void GameController::Leave() {
    const ArenaController* match = arenaController.get();
    if (const PlayerInfo* u = User(); u && match) {
        BattleEvents::Finish finish;
        finish.mode = ArenaController::mode;
        finish.seconds = Clock::Current().UnixSeconds() - match->StartTime();
        finish.user = u;
        finish.exp = RankManager::CalculateXp(u->Kills);
        finish.revived = match->Revived();
        finish.stage = {startLeague, startZone, startArena};
        BattleEvents::LeaveFinish(finish);
    }
    std::shared_ptr<const BattleFlowHooks> h = hooks;
    HooksOrNone(hooks).ShowInterstitial(kGoHomePlacement,
                                        [h] { HooksOrNone(h).FadeToScreen(kMenuScreen); });
}

void GameController::Restart() {
    LaunchRestart();
}

void GameController::LaunchRestart() {
    Preferences& prefs = Preferences::Instance();
    LeagueManager& league = LeagueManager::Instance();
    const Mode mode = ArenaController::mode;
    std::string scene;
    if (mode == Mode::League) {
        league.PrepareForBattle();
        scene = league.ActiveArena();
        prefs.SetLeagueCount(prefs.GetLeagueCount() + 1);
    } else {
        scene = HooksOrNone(hooks).RandomGameScreen();
        prefs.SetDeathMatchCount(prefs.GetDeathMatchCount() + 1);
    }
    BattleEvents::BattleStart(
        mode, {league.ActiveLeague() + 1, league.ActiveZone() + 1, league.ActiveArenaIndex() + 1});
    HooksOrNone(hooks).LoadScene(scene);
}

void GameController::LaunchNextStage() {
    HooksOrNone(hooks).LoadScene(LeagueManager::Instance().ActiveArena());
}

}  // namespace ab
