/*
 * Runs TextCase::Upper over a table of UTF-8 strings and compares each whole result.
 */
#include <gtest/gtest.h>

#include <string>

#include "battle_ui/TextCase.h"

namespace ab {
namespace {

// The language is only a label for failure messages; Upper receives the text alone, so one mapping
// must serve every row.
struct UpperCase {
    const char* language;
    std::string in;
    std::string out;
};

TEST(TextCaseTest, UpperCasesEveryCasedScriptOfTheGameAndLeavesTheRestAlone) {
    // Results may change length, as ß becomes SS. Malformed bytes are dropped: the last input
    // keeps only its two letters. Its literal is split because b is a hex digit and would
    // otherwise extend the \xFF escape.
    const UpperCase cases[] = {
        {"EN", "Miss", "MISS"},
        {"RU", "Промах", "ПРОМАХ"},
        {"RU ё", "ёлка", "ЁЛКА"},
        {"UK", "їжак ґанок", "ЇЖАК ҐАНОК"},
        {"FR", "Raté", "RATÉ"},
        {"DE", "Straße", "STRASSE"},
        {"PL", "żółć", "ŻÓŁĆ"},
        {"TR", "ığdır", "IĞDIR"},
        {"RO", "ștafetă", "ȘTAFETĂ"},
        {"VI", "trời ơi", "TRỜI ƠI"},
        {"EL", "αστέρας", "ΑΣΤΈΡΑΣ"},
        {"PT", "Errou ção", "ERROU ÇÃO"},
        {"TH", "พลาด", "พลาด"},
        {"JA", "ミス", "ミス"},
        {"CH-s", "未命中", "未命中"},
        {"digits and signs", "+30 120!", "+30 120!"},
        {"malformed bytes",
         "a\xFF"
         "b\xC3",
         "AB"},
    };
    for (const UpperCase& c : cases)
        EXPECT_EQ(TextCase::Upper(c.in), c.out) << c.language;
}

}  // namespace
}  // namespace ab
