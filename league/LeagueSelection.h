#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class LoadingScreen;
class PagingScrollView;
class Text;

// The league map of the menu: the league the user is in (its title and the row of league
// badges) and the league's five zones as cards on a horizontal paging scroll view, one page per
// zone. Only the next zone (ZonePassed) can be played until every league is passed; then any
// zone can. Tapping it starts a zone run: the league state is prepared, "player_battle_start"
// is reported and the loading screen loads the zone's first arena.
class LeagueSelection : public Component {
public:
    Ref<LoadingScreen> loadingScreen;
    Ref<Text> leagueTitle;
    Ref<GameObject> leagueIndicators;  // one child with a LeagueIndicator per league, in order
    Ref<GameObject> zoneIndicators;    // the zone pages in order; each page's first child holds
                                       // its LeagueZone
    Ref<PagingScrollView> scrollSnap;

    // Fills the title, badges and cards from LeagueManager, turns to the playable zone's page
    // and shows the screen.
    void Show();
    // The zone card's button, with its page object. Does nothing for a zone that cannot be
    // played now.
    void StartBattle(GameObject* zonePage);
};

}  // namespace ab
