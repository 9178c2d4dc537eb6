// The battle flow's scene changes: home, leaving a running battle, restarting, the next stage.
#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/BattleEvents.h"
#include "battle_ui/BattleOutcome.h"
#include "battle_ui/GameController.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingScreen.h"
#include "platform/core/Log.h"
#include "platform/scene/GameObject.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"

namespace ab {
namespace {

// Takes the fade screen rather than the controller, so the callback made in Leave can still run
// after the controller has gone.
void FadeHome(const Ref<FadeScreen>& fade) {
    if (FadeScreen* f = fade.get())
        f->FadeToScreen(GameController::kMenuScreen);
    else
        Log::Warn("battle flow: no fade screen to go home with");
}

}  // namespace

void GameController::Home() {
    FadeHome(fadeScreen);
}

// The battle is reported before the ad is requested, while the match and the user's record can
// still be read. Without either, the report is skipped but the user still goes home.
void GameController::Leave() {
    const ArenaController* match = arenaController.get();
    if (const PlayerInfo* u = User(); u && match) {
        const bool league = ArenaController::mode == Mode::League;
        BattleEvents::FinishOnLeave(AnalyticsProfile::Loadout(league),
                                    BattleOutcome::Of(*u, *match),
                                    BattleOutcome::LeagueStage(startLeague, startZone, startArena));
    }
    Ref<FadeScreen> fade = fadeScreen;
    auto home = [fade] { FadeHome(fade); };
    // With ads present, going home is left to the ad call's callback; without them it happens at
    // once.
    if (AdsIntegration* ads = AdsIntegration::Instance())
        ads->ShowInterstitial(home, AdsIntegration::kGoHome);
    else
        home();
}

void GameController::Restart() {
    LaunchRestart();
}

void GameController::LaunchRestart() {
    Preferences& prefs = Preferences::Instance();
    LeagueManager& league = LeagueManager::Instance();
    const bool inLeague = ArenaController::mode == Mode::League;
    std::string scene;
    if (inLeague) {
        // A new zone's fail counters and the battle count are stored together.
        ProfileTransaction restart("battle restart");
        // Must run before the arena and the stage numbers are read, since both have to describe
        // the battle about to start, not the one just ended.
        league.PrepareForBattle();
        scene = league.ActiveArena();
        // The count is raised only if the transaction is active, and before Commit, so that it
        // belongs to the same stored batch.
        if (restart.active()) prefs.SetLeagueCount(prefs.GetLeagueCount() + 1);
        restart.Commit();
    } else {
        scene = LoadingScreen::RandomGameScreen();
        prefs.SetDeathMatchCount(prefs.GetDeathMatchCount() + 1);
    }
    // Stays empty in a death match, which has no league stage. League indices are turned into
    // numbers from 1, as in Start.
    std::optional<BattleEvents::Stage> stage;
    if (inLeague)
        stage = BattleEvents::Stage{league.ActiveLeague() + 1, league.ActiveZone() + 1,
                                    league.ActiveArenaIndex() + 1};
    BattleEvents::Restart(AnalyticsProfile::Loadout(inLeague), stage);
    Load(scene);
}

void GameController::LaunchNextStage() {
    // Asks for the arena active now, not the stage captured at Start, which is the one already
    // played.
    Load(LeagueManager::Instance().ActiveArena());
}

// Without a loading screen the request is logged and dropped, so the current scene stays.
// Otherwise the screen is made active before it is told to load.
void GameController::Load(const std::string& scene) {
    LoadingScreen* loading = loadingScreen.get();
    if (!loading) {
        Log::Warn("battle flow: no loading screen to load \"{}\" with", scene);
        return;
    }
    loading->gameObject().SetActive(true);
    loading->LoadScene(scene);
}

}  // namespace ab
