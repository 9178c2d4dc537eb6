/*
 * Holds the names under which profile values are stored and tells whether a given string is one of
 * them. IsKnown searches the kAll array, not the constants themselves, so a name has to stand in
 * both places to be recognised. All of it is constexpr and can be used in compile-time checks.
 */
#pragma once

#include <array>
#include <string_view>

namespace ab {

// Every key the game keeps in the profile store.
struct PreferenceKeys {
    // The texts are the storage names themselves. Changing one leaves a value saved under the old
    // name unread, and giving two constants the same text would make them share one entry. They
    // view string literals, so a copy of a view stays valid for the whole run.
    static constexpr std::string_view FirstLaunch = "first_launch";
    static constexpr std::string_view League = "league";
    static constexpr std::string_view Zone = "zone";
    static constexpr std::string_view BestStage = "best_stage";
    static constexpr std::string_view CurrentZoneFails = "current_zone_fails";
    static constexpr std::string_view LeagueCount = "league_count";
    static constexpr std::string_view DeathMatchCount = "death_match_count";
    // The three reward keys work as a set: the day gives the place in the cycle, the timeline
    // holds that cycle's entries, and the date is the local time from which the next reward may be
    // collected.
    static constexpr std::string_view RewardDate = "reward_date";
    // Counts all rewards collected and not the place in the cycle: a stored 7 means index 7 % 5 =
    // 2.
    static constexpr std::string_view RewardDay = "reward_day";
    // Needs five entries when read in mid-cycle; with another number the reward manager builds and
    // stores a new list.
    static constexpr std::string_view RewardTimeline = "reward_timeline";
    static constexpr std::string_view CharactersData = "characters_data";
    static constexpr std::string_view WeaponsData = "weapons_data";
    static constexpr std::string_view CharactersVersion = "characters_version";
    static constexpr std::string_view WeaponsVersion = "weapons_version";
    static constexpr std::string_view Character = "character";
    static constexpr std::string_view Weapon = "weapon";
    static constexpr std::string_view Coins = "coins";
    static constexpr std::string_view Skulls = "skulls";
    static constexpr std::string_view Rank = "rank";
    static constexpr std::string_view RankProgress = "rank_progress";
    static constexpr std::string_view UpdateQuestDate = "update_quest_date";
    static constexpr std::string_view QuestStats = "quest_stats";
    static constexpr std::string_view QuestList = "quest_list";
    static constexpr std::string_view ActiveQuests = "active_quests";
    static constexpr std::string_view Nick = "nick";
    static constexpr std::string_view Vibro = "vibro";
    static constexpr std::string_view Sound = "sound";
    static constexpr std::string_view Music = "music";
    // Also the beginning of the next two keys, as "rank" is of "rank_progress", so keys have to be
    // compared whole and not by prefix.
    static constexpr std::string_view RateUs = "rate_us";
    static constexpr std::string_view RateUsCount = "rate_us_count";
    // A key added here also needs a place in kAll and a larger size there. One name too many for
    // the size does not compile, but one too few leaves an empty view at the end, and IsKnown
    // would then accept an empty key.
    static constexpr std::string_view RateUsDate = "rate_us_date";

    // In the order of the profile's key table.
    static constexpr std::array<std::string_view, 31> kAll{FirstLaunch,
                                                           League,
                                                           Zone,
                                                           BestStage,
                                                           CurrentZoneFails,
                                                           LeagueCount,
                                                           DeathMatchCount,
                                                           RewardDate,
                                                           RewardDay,
                                                           RewardTimeline,
                                                           CharactersData,
                                                           WeaponsData,
                                                           CharactersVersion,
                                                           WeaponsVersion,
                                                           Character,
                                                           Weapon,
                                                           Coins,
                                                           Skulls,
                                                           Rank,
                                                           RankProgress,
                                                           UpdateQuestDate,
                                                           QuestStats,
                                                           QuestList,
                                                           ActiveQuests,
                                                           Nick,
                                                           Vibro,
                                                           Sound,
                                                           Music,
                                                           RateUs,
                                                           RateUsCount,
                                                           RateUsDate};

    // Compares whole strings and minds case: "coins" is known, "Coins" and "coin" are not. The
    // search is linear, at most 31 comparisons for an unknown key.
    static constexpr bool IsKnown(std::string_view key) {
        for (auto k : kAll)
            if (k == key) return true;
        return false;
    }
};

}  // namespace ab
