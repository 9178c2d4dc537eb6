#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace ab {

// One quest of the player's quest list or of the five on offer. Copyable by value; field
// order is the order of the stored JSON keys ("id", "group", "progress", "completeCount",
// "collected").
struct Quest {
    std::string id;                  // "q_1" … "q_20"; also the localization key of its text
    std::int32_t group = 0;          // quests sharing a non-zero group are never active together
    std::int32_t progress = 0;       // the measured value, copied from the quest counters
    std::int32_t completeCount = 0;  // times completed so far; the goal grows with it
    bool collected = false;          // the reward of this active quest has been taken

    // Every quest the game knows (there is no q_5).
    static constexpr std::array<std::string_view, 19> kKnownIds{
        "q_1",  "q_2",  "q_3",  "q_4",  "q_6",  "q_7",  "q_8",  "q_9",  "q_10", "q_11",
        "q_12", "q_13", "q_14", "q_15", "q_16", "q_17", "q_18", "q_19", "q_20"};
    // The quest offered only from account rank kLeagueQuestMinRank (0-based) on.
    static constexpr std::string_view kLeagueQuestId = "q_17";
    static constexpr std::int32_t kLeagueQuestMinRank = 4;
    // The one quest with a ceiling (a time in seconds to stay under) instead of a floor.
    static constexpr std::string_view kTimeQuestId = "q_18";
    // Quests on offer at once.
    static constexpr int kActiveCount = 5;

    static bool IsKnownId(std::string_view id) {
        for (auto k : kKnownIds)
            if (k == id) return true;
        return false;
    }

    // The value to reach, from the quest table by id and completeCount (QuestTable); 0 for an
    // id the game does not know, which makes such a quest complete at once.
    std::int32_t Goal() const;
    // q_18: a measured time above 0 and at most the goal; every other quest: progress >= Goal.
    bool Completed() const;
    // The localized text keyed by id, with token 0 = Goal.
    std::string Description() const;

    bool operator==(const Quest&) const = default;
};

}  // namespace ab
