#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "profile/QuestList.h"
#include "profile/QuestStats.h"

namespace ab {

// The stored JSON forms of the quest records: QuestStats as an object of its nineteen counters
// in field order; a quest list as {"quests":[{"id":..,"group":..,"progress":..,
// "completeCount":..,"collected":..}, ...]}. Missing keys read as the field defaults (0, false,
// no text; firstKillTime "no time"); a text that is not JSON or has a value of the wrong kind
// reads as none. A list object without "quests" reads as none too.
class QuestJson {
public:
    static nlohmann::ordered_json ToJson(const Quest& q);
    static std::string Write(const QuestStats& stats);
    static std::string Write(const QuestList& list);

    static std::optional<QuestStats> ReadStats(std::string_view text);
    static std::optional<QuestList> ReadList(std::string_view text);
    // One quest object (missing keys take their defaults); none when a value has the wrong kind.
    static std::optional<Quest> ReadQuest(const nlohmann::ordered_json& object);
};

}  // namespace ab
