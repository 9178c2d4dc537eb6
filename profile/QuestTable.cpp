/*
 * Maps a quest id to two functions: one picks the counter the quest measures out of QuestStats,
 * the other works out the goal from the completion count. Callers either take the whole row
 * through Find or just the number through Goal. Goals are computed in 64 bits and narrowed at the
 * end. For q_18 the goal is a ceiling, not an amount to reach, and nothing in its row says so;
 * code comparing progress with goal has to know it.
 */
#include "profile/QuestTable.h"

#include <algorithm>
#include <array>
#include <limits>

namespace ab {
namespace {

using S = QuestStats;
using Int = std::int64_t;

// Naming Int explicitly widens both limits to 64 bits, so the comparison happens before the
// narrowing cast. For q_1 a count of 20,000,000 gives 4,000,000,300, which comes back as
// 2,147,483,647.
std::int32_t Saturate(Int v) {
    return static_cast<std::int32_t>(std::clamp<Int>(v, std::numeric_limits<std::int32_t>::min(),
                                                     std::numeric_limits<std::int32_t>::max()));
}

// The braces widen the first counter before the addition; two large 32-bit counters could
// otherwise overflow inside the sum, before Saturate sees it.
std::int32_t PlayedBoth(const S& s) {
    return Saturate(Int{s.deathMatchPlayed} + s.battleRoyalePlayed);
}

// Counts 0, 3 and 5 give 30, 18 and 10 seconds; 6 would give 6 and is held at 10. The upper bound
// matters only for a negative count, where the subtraction would raise the goal above its start.
std::int32_t TimeGoal(Int cc) {
    return Saturate(std::clamp<Int>(QuestTable::kTimeGoalStart - QuestTable::kTimeGoalStep * cc,
                                    QuestTable::kTimeGoalFloor, QuestTable::kTimeGoalStart));
}

// clang-format off
const std::array<QuestTable::Entry, 19> kTable{{
    {"q_1",  [](const S& s) { return s.damage; },             [](Int cc) { return Saturate(200 * cc + 300); }},
    {"q_2",  [](const S& s) { return s.chests; },             [](Int cc) { return Saturate(2 * cc + 1); }},
    {"q_3",  [](const S& s) { return s.bestKills; },          [](Int cc) { return Saturate(3 * cc + 1); }},
    {"q_4",  [](const S& s) { return s.runes; },              [](Int cc) { return Saturate(2 * cc + 1); }},
    {"q_6",  [](const S& s) { return s.characterUpgrades; },  [](Int) { return std::int32_t{1}; }},
    {"q_7",  [](const S& s) { return s.weaponUpgrades; },     [](Int) { return std::int32_t{1}; }},
    {"q_8",  [](const S& s) { return s.bestLevel; },          [](Int cc) { return Saturate(cc + 2); }},
    {"q_9",  [](const S& s) { return s.kills; },              [](Int cc) { return Saturate(3 * cc + 3); }},
    {"q_10", [](const S& s) { return s.hasteRuneKills; },     [](Int cc) { return Saturate(cc + 1); }},
    {"q_11", [](const S& s) { return s.bleedKills; },         [](Int cc) { return Saturate(cc + 1); }},
    {"q_12", [](const S& s) { return s.heal; },               [](Int cc) { return Saturate(100 * cc + 100); }},
    {"q_13", [](const S& s) { return s.coins; },              [](Int cc) { return Saturate(100 * cc + 100); }},
    {"q_14", [](const S& s) { return s.bestCoins; },          [](Int cc) { return Saturate(25 * cc + 40); }},
    {"q_15", [](const S& s) { return s.dominatingCount; },    [](Int cc) { return Saturate(cc + 1); }},
    {"q_16", &PlayedBoth,                                     [](Int cc) { return Saturate(2 * cc + 3); }},
    {"q_17", [](const S& s) { return s.battleRoyalePlayed; }, [](Int cc) { return Saturate(2 * cc + 1); }},
    {"q_18", [](const S& s) { return s.firstKillTime; },      &TimeGoal},
    {"q_19", [](const S& s) { return s.bleedSurvive; },       [](Int) { return std::int32_t{1}; }},
    {"q_20", [](const S& s) { return s.damageRuneKills; },    [](Int cc) { return Saturate(cc + 1); }},
}};
// clang-format on

}  // namespace

// Compares ids exactly, row by row. The pointer refers to a constant table that lives as long as
// the program, so callers may keep it and must not free it.
const QuestTable::Entry* QuestTable::Find(std::string_view id) {
    for (const Entry& e : kTable)
        if (e.id == id) return &e;
    return nullptr;
}

std::int32_t QuestTable::Goal(std::string_view id, std::int32_t completeCount) {
    const Entry* e = Find(id);
    return e ? e->goal(completeCount) : 0;
}

}  // namespace ab
