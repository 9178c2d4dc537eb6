#pragma once

#include <optional>

#include "app/autoplay/VideoWait.h"
#include "platform/scene/Ref.h"

namespace ab {

class AutoplaySession;
class GameResultController;
struct BattleSceneParts;

// Plays the result screen that closes a battle, one tap per frame:
//   - the league-completed notice: its button; the zone-completed notice fades by itself;
//   - once the rank group shows, the payment is read off the screen (kills, coins) and
//     checked: against the battle HUD's last kills and coins, the coin ledger and the rank
//     experience (15 per kill);
//   - waits for the rank bar; closes the rank-up window (OK) and the rating dialog (Later);
//   - the double reward, once (unless the policy never watches videos): its video, then the
//     doubled payment is checked the same way;
//   - leaves: Continue after a win; after a loss Restart every kRestartEvery-th battle when the
//     next battle is of the same mode and the run goes on, else Home.
class ResultPlayer {
public:
    static constexpr int kRestartEvery = 4;

    // The battle HUD's last kills and coins before the screen opened.
    void Act(AutoplaySession& session, const BattleSceneParts& battle,
             std::optional<long long> hudKills, std::optional<long long> hudCoins);
    // A new scene.
    void Reset();

private:
    bool CheckPayment(AutoplaySession& s, const GameResultController& screen, int times,
                      std::optional<long long> hudKills, std::optional<long long> hudCoins);
    void Leave(AutoplaySession& s, const BattleSceneParts& battle, bool win);

    bool paid_ = false;
    bool doubleTried_ = false;
    bool left_ = false;
    VideoWait double_;
};

}  // namespace ab
