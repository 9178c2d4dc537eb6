#pragma once

#include <array>
#include <cstdint>
#include <limits>
#include <string_view>

namespace ab {

// The counters of play since the active quests were last replaced. Field order is the order of
// the stored JSON keys. All start at 0 except firstKillTime, whose largest value means "no
// time measured yet".
struct QuestStats {
    static constexpr std::int32_t kNoTime = std::numeric_limits<std::int32_t>::max();

    std::int32_t deathMatchPlayed = 0;
    std::int32_t battleRoyalePlayed = 0;
    std::int32_t firstKillTime = kNoTime;  // whole seconds from the arena's start
    std::int32_t kills = 0;
    std::int32_t bestKills = 0;
    std::int32_t bleedKills = 0;
    std::int32_t bleedSurvive = 0;
    std::int32_t damage = 0;
    std::int32_t heal = 0;
    std::int32_t chests = 0;
    std::int32_t runes = 0;
    std::int32_t characterUpgrades = 0;
    std::int32_t weaponUpgrades = 0;
    std::int32_t bestLevel = 0;
    std::int32_t hasteRuneKills = 0;
    std::int32_t damageRuneKills = 0;
    std::int32_t coins = 0;
    std::int32_t bestCoins = 0;
    std::int32_t dominatingCount = 0;

    struct Field {
        std::string_view key;
        std::int32_t QuestStats::*member;
    };
    // Every counter with its stored key, in order.
    static constexpr std::array<Field, 19> kFields{{
        {"deathMatchPlayed", &QuestStats::deathMatchPlayed},
        {"battleRoyalePlayed", &QuestStats::battleRoyalePlayed},
        {"firstKillTime", &QuestStats::firstKillTime},
        {"kills", &QuestStats::kills},
        {"bestKills", &QuestStats::bestKills},
        {"bleedKills", &QuestStats::bleedKills},
        {"bleedSurvive", &QuestStats::bleedSurvive},
        {"damage", &QuestStats::damage},
        {"heal", &QuestStats::heal},
        {"chests", &QuestStats::chests},
        {"runes", &QuestStats::runes},
        {"characterUpgrades", &QuestStats::characterUpgrades},
        {"weaponUpgrades", &QuestStats::weaponUpgrades},
        {"bestLevel", &QuestStats::bestLevel},
        {"hasteRuneKills", &QuestStats::hasteRuneKills},
        {"damageRuneKills", &QuestStats::damageRuneKills},
        {"coins", &QuestStats::coins},
        {"bestCoins", &QuestStats::bestCoins},
        {"dominatingCount", &QuestStats::dominatingCount},
    }};

    bool operator==(const QuestStats&) const = default;
};

}  // namespace ab
