/*
 * Passes kills on to the linked summary, if there is one, and merely counts streaks.
 */
#include "battle_ui/KillFeedListener.h"

#include "battle_ui/Summary.h"

namespace ab {

void KillFeedListener::ShowKill(const PlayerInfo& who, const PlayerInfo& whom) {
    if (Summary* feed = summary.get()) feed->AddRow(who, whom);
}

void KillFeedListener::ShowStreak(const PlayerInfo&) {
    ++streaks_;
}

}  // namespace ab
