// Checks of the shipped text table: complete, consistent and holding every key the game asks for.
#include <gtest/gtest.h>

#include <algorithm>

#include "LanguageScope.h"
#include "platform/core/Paths.h"
#include "services/Localization.h"

namespace ab {
namespace {

// The languages that the shipped table must hold in full; Language knows further codes, such as BY
// and IW, that are not required here. EN has to stay first, because the array test takes its item
// count from the first language.
const char* const kLanguages[] = {"EN", "RU", "DE", "ES", "FR", "PT", "TH", "JA", "KO", "CH-s"};

const Localization& GameTable() {
    // Loaded on the first call and shared by the tests, which can only read it.
    static const Localization table = Localization::Load(Paths::Content("localization.json"));
    return table;
}

// The placeholders of a pattern as written ("{0}", "{1:F1}"), sorted; doubled braces are text.
std::vector<std::string> Placeholders(const std::string& text) {
    std::vector<std::string> found;
    for (size_t i = 0; i < text.size(); ++i) {
        // Moves onto the second brace, and the loop steps past it. In "{{{0}}}" the first two
        // braces are skipped, "{0}" is taken from index 2 to 4, and the last two are skipped,
        // which leaves just "{0}".
        if (text.compare(i, 2, "{{") == 0 || text.compare(i, 2, "}}") == 0) {
            ++i;
        } else if (text[i] == '{') {
            const size_t close = text.find('}', i);
            found.push_back(text.substr(i, close - i + 1));
            i = close;
        }
    }
    // Sorting lets a translation put its placeholders in another order, as in "{1} ... {0}".
    // Repeats are kept, so using one twice where English has it once still counts as a difference.
    std::sort(found.begin(), found.end());
    return found;
}

// An array text is a list of quoted JSON strings without the brackets, such as "First","Second",
// so its first character is a quotation mark.
bool IsArrayText(const std::string& english) {
    return !english.empty() && english[0] == '"';
}

TEST(LocalizationData, EveryKeyHasEveryLanguageWithTheEnglishPlaceholders) {
    const Localization& table = GameTable();
    for (const std::string& key : table.Keys()) {
        // Safe to dereference only because loading refuses a key without an English text.
        const std::string& english = *table.RawText(key, "EN");
        for (const char* language : kLanguages) {
            const std::string* text = table.RawText(key, language);
            // Must be an ASSERT, since the lines after it dereference the pointer.
            ASSERT_NE(text, nullptr) << key << " has no " << language << " text";
            EXPECT_FALSE(text->empty()) << key << " " << language;
            EXPECT_EQ(Placeholders(*text), Placeholders(english)) << key << " " << language;
        }
    }
}

TEST(LocalizationData, ArrayTextsParseWithTheSameItemCountEverywhere) {
    const Localization& table = GameTable();
    int arrays = 0;
    for (const std::string& key : table.Keys()) {
        if (!IsArrayText(*table.RawText(key, "EN"))) continue;
        ++arrays;
        size_t englishCount = 0;
        for (const char* language : kLanguages) {
            // TranslateArray takes no language and follows the current one, so each language is
            // pinned for its turn.
            test::LanguageScope scope(language);
            const std::vector<std::string> items = table.TranslateArray(key);
            // Zero means that no count is known yet. The pass for EN sets it, and the later
            // languages are compared with it.
            if (englishCount == 0) englishCount = items.size();
            EXPECT_EQ(items.size(), englishCount) << key << " " << language;
            for (const std::string& item : items)
                EXPECT_FALSE(item.empty()) << key << " " << language;
        }
        EXPECT_GT(englishCount, 0u) << key;
    }
    EXPECT_GE(arrays, 1);  // at least "kill_streaks"
    EXPECT_TRUE(IsArrayText(*table.RawText("kill_streaks", "EN")));
}

TEST(LocalizationData, HoldsEveryKeyTheGameLooksUp) {
    std::vector<std::string> keys = {
        // looked up by code, with the tokens the screens pass
        "common", "rare", "epic", "legendary", "lvl_n", "max_lvl_n", "unlock_on_rank_n", "n_hps",
        "miss", "day_n", "kill_streaks", "bronze_league", "silver_league", "gold_league",
        "bronze_league_passed", "silver_league_passed", "gold_league_passed", "shambles_opened",
        "tundra_opened", "desert_opened", "dungeon_opened", "vendor_perk", "vendor_heal",
        // perk and ability cards
        "perk_health", "perk_damage", "perk_attack_speed", "perk_crit_chance", "perk_bleed",
        "perk_vampirism", "perk_move_speed", "ability_fireball", "ability_spear",
        "ability_ground_slam", "ability_whirlwind", "ability_charge", "ability_battle_cry",
        "ability_blood_pact", "ability_bear_trap", "ability_life_drain",
        // static labels of the screens
        "play", "death_match", "league", "settings", "sound", "music", "vibration", "back",
        "continue", "revive", "watch_video", "double_reward", "home", "restart", "next", "coins",
        "rank", "upgrade", "select", "open", "owned", "locked", "quests", "daily_rewards",
        "collect", "rate_us", "later", "never", "not_enough_coins", "privacy_policy", "nickname",
        // the ad wrapper's panels and the desktop ad card
        "consent_title", "consent_text", "accept", "loading_video", "cancel", "close",
        "ad_video_title", "ad_video_reward_in", "ad_video_reward_earned", "ad_video_tap"};
    // The quest texts run from q_1 to q_20 with a gap at 5, which makes 19 keys. The gap is
    // checked below as well, so adding q_5 to the table means changing this test.
    for (int q = 1; q <= 20; ++q)
        if (q != 5) keys.push_back("q_" + std::to_string(q));
    const Localization& table = GameTable();
    // EXPECT rather than ASSERT, so that one run lists all the missing keys.
    for (const std::string& key : keys)
        EXPECT_TRUE(table.HasKey(key)) << key;
    EXPECT_FALSE(table.HasKey("q_5"));

    // Texts that show a number carry its token.
    std::vector<std::string> withToken = {"lvl_n", "max_lvl_n", "unlock_on_rank_n",
                                          "n_hps", "day_n",     "ad_video_reward_in"};
    // Looks for "q_" at the very start only, so "quests" is not taken for a numbered text.
    for (const std::string& key : keys)
        if (key.rfind("q_", 0) == 0) withToken.push_back(key);
    for (const std::string& key : withToken)
        EXPECT_EQ(Placeholders(*table.RawText(key, "EN")), std::vector<std::string>{"{0}"}) << key;
}

}  // namespace
}  // namespace ab
