/*
 * Derives a quest's goal, completion and text on demand; all three depend on Goal(), so raising
 * completeCount can change each of them.
 */
#include "profile/Quest.h"

#include "profile/QuestTable.h"
#include "services/Localization.h"

namespace ab {

std::int32_t Quest::Goal() const {
    return QuestTable::Goal(id, completeCount);
}

bool Quest::Completed() const {
    const std::int32_t goal = Goal();
    // Zero means no time measured yet; without the lower bound it would pass as under the ceiling.
    if (id == kTimeQuestId) return progress > 0 && progress <= goal;
    return progress >= goal;
}

std::string Quest::Description() const {
    return Localization::Instance().Translate(id, {Goal()});
}

}  // namespace ab
