/*
 * Turns the campaign progress held by LeagueManager into the state of the league map, and a tap on
 * a zone page into a running battle. Showing the map only reads that progress; starting a battle
 * writes the active zone, the battle mode and the run state, then hands the arena's scene name to
 * the loading screen. Position carries the meaning: a badge's or page's index among its siblings
 * is its league or zone number, so the scene order must match the campaign order.
 */
#include "league/LeagueSelection.h"

#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/BattleEvents.h"
#include "combat/ArenaController.h"
#include "league/LeagueIndicator.h"
#include "league/LeagueManager.h"
#include "league/LeagueZone.h"
#include "menus/LoadingScreen.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/PagingScrollView.h"
#include "platform/ui/Text.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"
#include "services/Localization.h"
#include "services/MusicManager.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

// A completed campaign (league 3) keeps the gold title.
const char* TitleKey(int league) {
    if (league <= 0) return "bronze_league";
    if (league == 1) return "silver_league";
    return "gold_league";
}

LeagueZone* ZoneOf(Transform& page) {
    if (page.childCount() == 0) return nullptr;
    return page.GetChild(0)->gameObject().GetComponent<LeagueZone>();
}

}  // namespace

void LeagueSelection::Show() {
    LeagueManager& league = LeagueManager::Instance();
    const int L = league.ActiveLeague();
    const int Z = league.ZonePassed();
    if (Text* t = leagueTitle.get()) t->text = Localization::Instance().Translate(TitleKey(L));

    if (GameObject* badges = leagueIndicators.get()) {
        int i = 0;
        for (Transform* child : badges->transform().children()) {
            if (auto* badge = child->gameObject().GetComponent<LeagueIndicator>()) {
                using S = LeagueIndicator::State;
                // With L = 1, badge 0 is passed, 1 active and 2 locked; with L = 3 all three are
                // passed.
                badge->UpdateState(i < L ? S::Passed : (i > L ? S::Locked : S::Active));
            }
            // Counts children without a badge too, so the index stays the sibling position.
            ++i;
        }
    }
    if (GameObject* pages = zoneIndicators.get()) {
        int i = 0;
        for (Transform* page : pages->transform().children()) {
            if (LeagueZone* zone = ZoneOf(*page)) {
                using S = LeagueZone::State;
                // The league test comes first because finishing the campaign resets ZonePassed to
                // 0, which alone would lock zones 1 to 4.
                if (L == LeagueManager::MaxLeague || i < Z)
                    zone->UpdateState(S::Passed);
                else
                    zone->UpdateState(i > Z ? S::Locked : S::Active);
            }
            ++i;
        }
    }
    if (PagingScrollView* view = scrollSnap.get()) {
        view->startingPage = Z;
        if (view->CurrentPage() != Z) view->GoToScreen(Z);
    }
    gameObject().SetActive(true);
}

void LeagueSelection::StartBattle(GameObject* zonePage) {
    if (!zonePage) return;
    LeagueManager& league = LeagueManager::Instance();
    const int i = zonePage->transform().GetSiblingIndex();
    if (i != league.ZonePassed() && league.ActiveLeague() <= 2) return;

    league.SetActiveZone(i);
    ArenaController::mode = Mode::League;
    {
        // The battle count and a new zone's fail counters are stored together.
        ProfileTransaction start("league start");
        Preferences& prefs = Preferences::Instance();
        if (start.active()) prefs.SetLeagueCount(prefs.GetLeagueCount() + 1);
        // Stage numbers are reported from 1: league 0, page 2 gives 1, 3, 1.
        BattleEvents::StartFromLeagueMap(AnalyticsProfile::Loadout(true),
                                         BattleEvents::Stage{league.ActiveLeague() + 1, i + 1, 1});
        league.PrepareForBattle();
        start.Commit();
    }
    if (LoadingScreen* loading = loadingScreen.get()) {
        loading->gameObject().SetActive(true);
        // Relies on SetActiveZone and PrepareForBattle having run: page 2 with the arena reset to
        // 0 gives "Arena_3_1".
        loading->screenName = league.ActiveArena();
        loading->LoadSceneAsync();
    }
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->SelectMode();
    if (MusicManager* music = MusicManager::Instance()) music->PlayBattleMusic();
}

}  // namespace ab
