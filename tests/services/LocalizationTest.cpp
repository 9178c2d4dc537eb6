/*
 * Checks the text table from loading to lookup: a broken table is refused with a ContentError,
 * while a missing key or text during play gives a fallback and at most a warning. Most tests build
 * a small table in memory and pin the language, since lookups follow the current language at the
 * time of the call. The font set is the exception, being chosen when the table is built. The last
 * test uses the one shared instance and resets it before and after.
 */
#include "services/Localization.h"

#include <gtest/gtest.h>

#include <fstream>

#include "LanguageScope.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// Each row prepares particular cases: an empty PT text, a RU text with its placeholders swapped,
// doubled braces, and a FR list that begins well and then breaks off. In the raw string \" reaches
// the JSON parser as an escape, so the stored text of "streaks" contains the quotation marks.
const char* const kTable = R"({
    "score_n":  {"EN": "Score {0}", "PT": "", "RU": "Счёт {0}", "DE": "Punkte {0}"},
    "versus":   {"EN": "{0} vs {1}", "RU": "{1} против {0}"},
    "braces":   {"EN": "{{{0}}}"},
    "streaks":  {"EN": "\"First\",\"Second\"", "RU": "", "DE": "\"Erste\", \"Zweite\"",
                 "FR": "\"Premier\", oops"},
    "plain":    {"EN": "Plain", "TH": "ธรรมดา"}
})";

// The second argument is just the name that messages show; no such file is read.
Localization Table() {
    return Localization(nlohmann::json::parse(kTable), "test.json");
}

TEST(Localization, TranslateUsesTheLanguageElseEnglish) {
    const Localization table = Table();
    // Tokens are matched by number, not by position: with Red as 0 and Blue as 1, "{1} против {0}"
    // gives "Blue против Red". In "{{{0}}}" the doubled braces become single ones around the 5.
    const struct {
        const char* language;
        const char* key;
        const char* expected;
    } cases[] = {
        {"PT", "score_n", "Score 5"},  // empty own text: English, with the token put in
        {"RU", "score_n", "Счёт 5"},
        {"JA", "score_n", "Score 5"},  // no text in that language at all
        {"RU", "versus", "Blue против Red"},
        {"EN", "braces", "{5}"},
        {"TH", "plain", "ธรรมดา"},
        {"EN", "no_such_key", ""},  // unknown keys give an empty text
    };
    for (const auto& c : cases) {
        test::LanguageScope language(c.language);
        if (std::string_view(c.key) == "versus")
            EXPECT_EQ(table.Translate(c.key, {"Red", "Blue"}), c.expected);
        else
            EXPECT_EQ(table.Translate(c.key, {5}), c.expected) << c.language << " " << c.key;
    }
}

TEST(Localization, TranslateTakesTextTokensAsScenesAuthorThem) {
    test::LanguageScope language("EN");
    const Localization table = Table();
    const std::vector<std::string> tokens{"Red", "Blue"};
    EXPECT_EQ(table.Translate("versus", tokens), "Red vs Blue");
    // A placeholder without a token stays in the text as written and is no error.
    EXPECT_EQ(table.Translate("versus", std::vector<std::string>{"Red"}), "Red vs {1}");
    // Spare tokens are ignored, even twelve of them for a text without placeholders.
    EXPECT_EQ(table.Translate("plain", std::vector<std::string>(12, "x")), "Plain");
    EXPECT_EQ(table.Translate("no_such_key", tokens), "");
}

TEST(Localization, TranslateArrayReadsTheItemsInOrder) {
    const Localization table = Table();
    using Items = std::vector<std::string>;
    // The RU row is where this differs from Translate, which shows English for an empty text. The
    // DE row has a blank after the comma, which must not end up in the item.
    const struct {
        const char* language;
        const char* key;
        Items expected;
    } cases[] = {
        {"EN", "streaks", Items{"First", "Second"}},
        {"DE", "streaks", Items{"Erste", "Zweite"}},
        {"JA", "streaks", Items{"First", "Second"}},  // no such language: English
        {"RU", "streaks", Items{}},                   // an empty own text does not fall back
        {"EN", "no_such_key", Items{}},
    };
    for (const auto& c : cases) {
        test::LanguageScope language(c.language);
        EXPECT_EQ(table.TranslateArray(c.key), c.expected) << c.language << " " << c.key;
    }
}

TEST(Localization, BrokenArrayTextIsReportedAndReadFromEnglish) {
    test::LanguageScope language("FR");
    const Localization table = Table();
    LogCapture log;
    // The FR text has one good item before the bad one. The whole text is dropped for the English
    // list, so "Premier" must not appear.
    EXPECT_EQ(table.TranslateArray("streaks"), (std::vector<std::string>{"First", "Second"}));
    EXPECT_TRUE(log.Contains("the FR text of \"streaks\" is not a list of JSON strings"));
}

TEST(Localization, TextsForAFontAtlasFallBackLikeTranslate) {
    const Localization table = Table();
    // Texts come in the alphabetical order of their keys, from "braces" to "versus", and
    // unformatted, with placeholders and doubled braces as stored. PT has no usable text of its
    // own, so the list is all English.
    EXPECT_EQ(table.TextsFor("PT"),
              (std::vector<std::string>{"{{{0}}}", "Plain", "Score {0}", "\"First\",\"Second\"",
                                        "{0} vs {1}"}));
    // Index 2 is "score_n", the third key in that order.
    EXPECT_EQ(table.TextsFor("RU")[2], "Счёт {0}");
}

TEST(Localization, FontSetIsChosenOnceForTheLanguageOfTheDay) {
    const struct {
        const char* language;
        const char* font;
    } cases[] = {{"TH", "Fonts/TH"},    {"KO", "Fonts/CJK"}, {"JA", "Fonts/CJK"},
                 {"CH-s", "Fonts/CJK"}, {"DE", "Fonts/DEF"}, {"RU", "Fonts/DEF"}};
    for (const auto& c : cases) {
        test::LanguageScope language(c.language);
        // A new table is built for each row, after the language is pinned, because building it is
        // what chooses the font.
        EXPECT_EQ(Table().FontAsset(), c.font) << c.language;
    }
    test::LanguageScope thai("TH");
    Localization table = Table();
    // Pinned on top of the Thai guard, after the table was built, to act as a change of language
    // during play.
    test::LanguageScope german("DE");
    EXPECT_EQ(table.FontAsset(), "Fonts/TH");  // does not follow a later change
    // The explicit call is what makes the table choose again, now for DE.
    table.SelectAsset();
    EXPECT_EQ(table.FontAsset(), "Fonts/DEF");
}

std::string LoadError(const std::string& json) {
    try {
        // Built only to see whether it throws. The JSON of a case must be well formed, as the
        // parser's own exception is not caught here.
        Localization(nlohmann::json::parse(json), "data/localization.json");
    } catch (const ContentError& e) {
        return e.what();
    }
    return "no error";
}

TEST(Localization, BrokenTablesNameTheFileAndTheKey) {
    // A translation may not use a placeholder that English lacks: with only "{0}" in English,
    // "{1}" in RU is refused. The last two rows put the largest and smallest 32-bit integers after
    // the comma, and these must be refused on loading too.
    const struct {
        const char* json;
        const char* expected;
    } cases[] = {
        {R"({"play": {"RU": "Играть"}})", "at /play: expected a member \"EN\""},
        {R"({"play": {"EN": ""}})", "at /play/EN: expected a non-empty string"},
        {R"({"play": {"EN": "Play", "DE": 3}})", "at /play/DE: expected a string"},
        {R"({"play": "Play"})", "at /play: expected an object from language codes to texts"},
        {R"({"lvl_n": {"EN": "Level {0"}})", "at /lvl_n/EN: expected a text pattern"},
        {R"({"lvl_n": {"EN": "Level {0}", "RU": "Уровень {1}"}})",
         "at /lvl_n/RU: expected a well-formed text pattern using only the placeholders"},
        {R"({"lvl_n": {"EN": "Level {0}", "DE": "Stufe {0"}})", "at /lvl_n/DE"},
        {R"({"Play Now": {"EN": "Play"}})", "expected a text key in lower snake case"},
        {R"(["play"])", "expected an object whose members are text keys"},
        {R"({})", "at /: expected at least one text key, found an empty object"},
        {R"({"lvl_n": {"EN": "Level {0,2147483647}"}})", "at /lvl_n/EN: expected a text pattern"},
        {R"({"lvl_n": {"EN": "Level {0}", "RU": "Уровень {0,-2147483648}"}})", "at /lvl_n/RU"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.json);
        EXPECT_NE(error.find("data/localization.json: "), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

TEST(Localization, AMissingKeyGivesAnEmptyTextAndOneWarning) {
    const Localization table = Table();
    LogCapture log;
    EXPECT_EQ(table.Translate("no_such_key"), "");
    EXPECT_EQ(table.Translate("no_such_key", {3}), "");
    EXPECT_TRUE(table.TranslateArray("no_such_key").empty());
    EXPECT_TRUE(table.TranslateArray("other_key").empty());
    EXPECT_EQ(table.Translate("plain"), "Plain");
    // Three lookups of "no_such_key" through two different methods give one warning, "other_key"
    // gives the second, and the key that exists gives none.
    ASSERT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_EQ(log.entries()[0].message,
              "test.json: no text for the key \"no_such_key\"; showing an empty text");
    EXPECT_TRUE(log.Contains("\"other_key\""));
}

// The game's table is checked against the keys its code looks up.
TEST(Localization, TheKeysTheCodeUsesMustBeThereWithNoMoreTokensThanGiven) {
    const Localization table = Table();
    // The number is how many tokens the game passes, and a text may use fewer: "plain" is given 3
    // and uses none. The flag says whether the text is read as a list. "streaks" passes with false
    // although its FR list is broken, and fails with true below.
    EXPECT_NO_THROW(table.CheckUsedKeys(std::vector<TextKeyUse>{
        {"score_n", 1}, {"versus", 2}, {"plain", 3}, {"streaks", 0, false}}));
    const struct {
        TextKeyUse use;
        const char* expected;
    } cases[] = {
        {{"play"}, "test.json: at /: expected a text for the key \"play\", which the game shows"},
        {{"versus", 1},
         "test.json: at /versus/EN: expected a text with at most 1 placeholders (the game "
         "passes 1 tokens), found \"{0} vs {1}\""},
        {{"streaks", 0, true}, "test.json: at /streaks/FR: expected a list of JSON strings"},
        {{"score_n", 1, true}, "test.json: at /score_n/EN: expected a list of JSON strings"},
    };
    for (const auto& c : cases) {
        // A good key comes first, so the check has to go on past it to find the bad one.
        const std::vector<TextKeyUse> used{{"plain"}, c.use};
        try {
            table.CheckUsedKeys(used);
            // Reached only when nothing was thrown.
            ADD_FAILURE() << "accepted " << c.use.key;
        } catch (const ContentError& e) {
            // Searching backwards from position 0 can match only at the start, so the message must
            // begin with the expected text but may go on after it.
            EXPECT_EQ(std::string(e.what()).rfind(c.expected, 0), 0u) << e.what();
        }
    }
    // The shipped table holds every key the code uses.
    EXPECT_NO_THROW(
        Localization::Load(Paths::Content("localization.json")).CheckUsedKeys(TextKeys::Used()));
}

TEST(Localization, LoadReadsAFileAndReportsAMissingOne) {
    test::TempDir dir;
    std::ofstream(dir / "localization.json") << R"({"play": {"EN": "Play"}})";
    test::LanguageScope language("EN");
    EXPECT_EQ(Localization::Load(dir / "localization.json").Translate("play"), "Play");
    EXPECT_THROW(Localization::Load(dir / "missing.json"), ContentError);
}

TEST(Localization, InstanceReadsTheGameTableAndCanBeRebuilt) {
    // An earlier test may have built the instance under another language, which would fix its
    // font.
    Localization::ResetInstance();
    {
        test::LanguageScope language("JA");
        EXPECT_EQ(Localization::Instance().FontAsset(), "Fonts/CJK");
        EXPECT_TRUE(Localization::Instance().HasKey("kill_streaks"));
    }
    test::LanguageScope language("EN");
    EXPECT_EQ(Localization::Instance().FontAsset(), "Fonts/CJK");  // kept for the run
    // Pinning EN changed nothing above; the next call to Instance builds the table again and
    // chooses the font for EN.
    Localization::ResetInstance();
    EXPECT_EQ(Localization::Instance().FontAsset(), "Fonts/DEF");
    // Leaves no instance behind that later tests would share.
    Localization::ResetInstance();
}

}  // namespace
}  // namespace ab
