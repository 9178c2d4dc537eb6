#pragma once

#include <filesystem>
#include <vector>

#include "profile/Quest.h"

namespace ab {

// The quest list a new profile starts from: the content file data/quests.json (the text
// resource "quests"). Schema — a JSON array with one object per quest:
//   "id"            required; one of Quest::kKnownIds, each listed exactly once
//   "group"         required; integer >= 0; quests sharing a non-zero group are never on offer
//                   together, 0 means no group
//   "progress", "completeCount"   optional integers >= 0 (default 0)
//   "collected"     optional bool (default false)
// No other keys. The groups must let Quest::kActiveCount quests be on offer together even
// while the league quest (q_17) is held back, or the daily draw could never finish: the
// quests of group 0 plus the distinct non-zero groups, q_17 left out, must be at least five.
class QuestResource {
public:
    // Paths::Content("quests.json").
    static std::filesystem::path DefaultPath();
    // Reads and validates the file; throws ContentError naming the file, the place and what
    // was expected. Nothing is half-loaded.
    static std::vector<Quest> Load(const std::filesystem::path& file);
    static std::vector<Quest> Load() { return Load(DefaultPath()); }
    // How many quests can be on offer together under the group rule, q_17 left out.
    static int MaxCompatibleWithoutLeagueQuest(const std::vector<Quest>& quests);
};

}  // namespace ab
