#pragma once

#include <vector>

#include "profile/Quest.h"

namespace ab {

// The stored form of a list of quests: one field, `quests`.
struct QuestList {
    std::vector<Quest> quests;

    bool operator==(const QuestList&) const = default;
};

}  // namespace ab
