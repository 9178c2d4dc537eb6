#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextMeasurer.h"
#include "platform/ui/Utf8.h"

namespace ab {
namespace {

// Half the size per Latin letter or space, the whole size per other character, nothing for a
// combining mark: exact numbers for the cases below.
class GridMeasurer : public TextMeasurer {
public:
    float Width(std::string_view, float size, std::string_view utf8) const override {
        float w = 0.f;
        for (const char32_t c : Utf8::Decode(utf8)) {
            const bool mark =
                c == 0x0E31 || (c >= 0x0E34 && c <= 0x0E3A) || (c >= 0x0E47 && c <= 0x0E4E);
            w += mark ? 0.f : c < 0x80 ? size * 0.5f : size;
        }
        return w;
    }
};

struct FitCase {
    const char* name;
    std::string text;
    Vec2 box;
    TextFit::Rules rules;
    std::string lines;  // expected, joined by '\n'
    float size;
    bool fits;
};

class TextFitTest : public ::testing::TestWithParam<FitCase> {};

TEST_P(TextFitTest, ShrinksWithinItsLimitThenBreaksLinesAndNeverOverflows) {
    const FitCase& c = GetParam();
    const GridMeasurer m;
    const FittedText f = TextFit::Fit(m, "Fonts/DEF", c.text, c.box, c.rules);
    EXPECT_EQ(f.text, c.lines);
    EXPECT_NEAR(f.size, c.size, 1e-3f);
    EXPECT_EQ(f.fits, c.fits);
    if (f.fits) {
        EXPECT_LE(f.width, c.box.x + TextFit::kSlack) << "no line wider than its box";
        EXPECT_LE(static_cast<float>(f.lines) * f.size, c.box.y + TextFit::kSlack);
    }
}

// A 20-point label: a Latin letter is 10 points wide, a CJK or Thai character 20.
INSTANTIATE_TEST_SUITE_P(
    Labels, TextFitTest,
    ::testing::Values(
        FitCase{"FitsAsSet", "Quests", {100, 30}, {20, 0.7f, false}, "Quests", 20, true},
        // 12 letters = 120 points in 100: shrunk to 100/120 of the size, on one line.
        FitCase{"Shrinks",
                "Daily reward",
                {100, 30},
                {20, 0.7f, false},
                "Daily reward",
                20.f * 100.f / 120.f,
                true},
        // 17 letters = 170 in 100 would need 59 %: broken into lines instead, at the largest
        // size where they fit the 50-point height (three lines at 20, two at 18).
        FitCase{"ShrinksThenWraps",
                "Daily rewards won",
                {100, 50},
                {20, 0.7f, false},
                "Daily\nrewards won",
                18.f,
                true},
        FitCase{"ParagraphWrapsFirst",
                "Walk into the portal",
                {120, 80},
                {20, 1.f, true},
                "Walk into\nthe portal",
                20,
                true},
        FitCase{"NewlinesKept",
                "Speed 5.0\nCrit 12%",
                {100, 50},
                {20, 0.7f, false},
                "Speed 5.0\nCrit 12%",
                20,
                true},
        // Japanese breaks between characters, but never before the full stop.
        FitCase{"Japanese",
                "毎日報酬を受け取る。",
                {100, 50},
                {20, 0.7f, true},
                "毎日報酬を\n受け取る。",
                20,
                true},
        // Thai keeps its marks on their consonant and a leading vowel on the consonant after
        // it: "ที่" and "เก็" are one cluster each.
        FitCase{"ThaiClusters", "ที่เก็บ", {60, 50}, {20, 0.7f, true}, "ที่เก็\nบ", 20, true},
        // One word too wide for the box even at the limit: cut between its letters.
        FitCase{"LongWordCut",
                "Characteristics",
                {80, 50},
                {20, 0.7f, false},
                "Characte\nristics",
                20,
                true},
        // Four lines' worth in a one-line box: shrunk past the limit (to 40 %), flagged, not
        // cut off.
        FitCase{"PastTheLimit",
                "A very long caption indeed",
                {60, 20},
                {20, 0.7f, false},
                "A very long\ncaption indeed",
                8.f,
                false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(TextFit, ALabelDrawsItsFittedLinesAndKeepsThemWhileNothingChanges) {
    const GridMeasurer m;
    Text label("Daily reward", 20.f);
    const FittedText& first = label.Fit(m, {100, 30}, 1.f);
    EXPECT_NEAR(first.size, 20.f * 100.f / 120.f, 1e-3f);
    EXPECT_EQ(&label.Fit(m, {100, 30}, 1.f), &first);
    label.minFontScale = 1.f;  // may not shrink: must break
    EXPECT_EQ(label.Fit(m, {100, 50}, 1.f).text, "Daily\nreward");
    label.text = "Quests";
    EXPECT_EQ(label.Fit(m, {100, 50}, 1.f).text, "Quests");
}

}  // namespace
}  // namespace ab
