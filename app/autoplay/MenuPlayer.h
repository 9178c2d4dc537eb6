#pragma once

#include <cstdint>

#include "app/autoplay/ShopPlayer.h"
#include "app/autoplay/VideoWait.h"
#include "platform/scene/Ref.h"

namespace ab {

class AutoplaySession;
class MenuController;
struct MenuSceneParts;

// Plays the menu scene between battles, one tap per frame, from the visit's second frame (the
// menu's first update is what fills its balances and the quest badge), in this order:
//   - closes what should not be open (the exit dialog: Cancel; the rating dialog: Later; the
//     league map the menu reopens on after a zone was passed: its back button);
//   - collects the daily reward when its window is up (its coins, as the day's cell shows them,
//     go to the ledger);
//   - opens the quests when the badge shows finished ones and collects each (each row's reward);
//   - shops (ShopPlayer);
//   - every kExitEvery-th visit, presses the back key and expects the exit dialog;
//   - every kVideoEvery-th visit, watches a video for coins (+) unless the policy never
//     watches videos: the balance must rise by the button's 300 or stay;
//   - starts the next battle: PLAY, then Death match, or League and the playable zone's card
//     on the league map once the page has come to rest (Death match instead while the League
//     button is locked). When the menu reopens on the league map and a Death match is next, the
//     map's back button first.
class MenuPlayer {
public:
    static constexpr int kExitEvery = 5;
    static constexpr int kVideoEvery = 3;

    explicit MenuPlayer(const AutoplayPolicy& policy) : policy_(policy), shop_(policy) {}

    void Act(AutoplaySession& session, const MenuSceneParts& menu);
    int visits() const { return visits_; }

private:
    void NewVisit();
    bool ActOnDialogs(AutoplaySession& s, const MenuSceneParts& m);
    bool ActOnDailyReward(AutoplaySession& s, const MenuSceneParts& m);
    bool ActOnQuests(AutoplaySession& s, const MenuSceneParts& m);
    bool ActOnExitKey(AutoplaySession& s, const MenuSceneParts& m);
    bool ActOnVideo(AutoplaySession& s, const MenuSceneParts& m);
    void StartBattle(AutoplaySession& s, const MenuSceneParts& m);
    void TapZone(AutoplaySession& s, const MenuSceneParts& m);

    const AutoplayPolicy& policy_;
    Ref<MenuController> visit_;
    int visits_ = 0;
    ShopPlayer shop_;
    bool questsDone_ = false;
    bool exitDone_ = false;
    bool exitExpected_ = false;
    bool videoDone_ = false;
    VideoWait video_;
    std::int32_t coinsBeforeVideo_ = 0;
    bool choosing_ = false;  // the menu's work is done: on to the next battle
    bool started_ = false;
};

}  // namespace ab
