/*
 * Checks the filling of numbered placeholders, written {index,alignment:format}, with numbers,
 * texts, bools and enums. IsValidPattern tells whether a pattern suits a number of arguments,
 * while F copies a malformed placeholder to the output unchanged. Enums print by name through an
 * EnumName function, or as a number if they have none.
 */
#include "platform/core/TextFormat.h"

#include <gtest/gtest.h>

namespace ab {
enum class Quality { Common = 0, Rare = 1, Epic = 2, Legend = 3 };
// Sits in the namespace of Quality, where argument-dependent lookup finds it. The value is the
// index, so the names must keep the enum's order, starting at 0.
std::string_view EnumName(Quality q) {
    static constexpr std::string_view kNames[] = {"Common", "Rare", "Epic", "Legend"};
    return kNames[static_cast<int>(q)];
}
// Has no EnumName, so even the name format G prints 7.
enum class Unnamed { A = 7 };
}  // namespace ab

namespace ab {
namespace {

struct Case {
    const char* pattern;
    std::string expected;
    std::string got;
};

TEST(TextFormat, PatternsAndArguments) {
    // The results are computed while the table is built; the loop below only compares. Floats
    // print with the fewest digits that identify them, so 0.1f gives 0.1. Fixed formats round the
    // exact stored value. In {{{0}}} the outer pairs become single braces around the argument,
    // giving {5}. A positive alignment pads on the left, a negative one on the right.
    const Case cases[] = {
        {"{0}", "87.5", TextFormat::F("{0}", 87.5f)},
        {"{0}", "100", TextFormat::F("{0}", 100.0f)},
        {"{0}", "0.1", TextFormat::F("{0}", 0.1f)},
        {"{0}", "0.1", TextFormat::F("{0}", 0.1)},
        {"{0}", "1E+20", TextFormat::F("{0}", 1e20f)},
        {"{0}", "-3", TextFormat::F("{0}", -3)},
        {"{0} / {1}", "12 / 30", TextFormat::F("{0} / {1}", 12, 30)},
        {"{1}{0}", "ba", TextFormat::F("{1}{0}", "a", "b")},
        {"{0:F1}", "2.5", TextFormat::F("{0:F1}", 2.45f)},  // 2.45f is 2.4500000476...
        {"{0:F1}", "0.1", TextFormat::F("{0:F1}", 0.05)},   // 0.05 is 0.05000000000000000277
        {"{0:F2}", "3.00", TextFormat::F("{0:F2}", 3)},
        {"{0:F2}", "0.00", TextFormat::F("{0:F2}", -0.001)},  // no negative zero
        {"{0:F0}", "0", TextFormat::F("{0:F0}", -0.2)},
        {"{0:G}_{1}", "Epic_Sword1", TextFormat::F("{0:G}_{1}", Quality::Epic, "Sword1")},
        {"{0:D}_{1}", "2_Sword1", TextFormat::F("{0:D}_{1}", Quality::Epic, "Sword1")},
        {"{0}", "Legend", TextFormat::F("{0}", Quality::Legend)},
        {"{0:G}", "7", TextFormat::F("{0:G}", Unnamed::A)},
        {"{0:D3}", "007", TextFormat::F("{0:D3}", 7)},
        {"{0:N0}", "1,234,567", TextFormat::F("{0:N0}", 1234567)},
        {"{{0}}", "{0}", TextFormat::F("{{0}}", 5)},
        {"{{{0}}}", "{5}", TextFormat::F("{{{0}}}", 5)},
        {"{0,4}|{0,-4}|", "  ab|ab  |", TextFormat::F("{0,4}|{0,-4}|", "ab")},
        {"{0}%", "35%", TextFormat::F("{0}%", 35)},
        {"{0}", "True", TextFormat::F("{0}", true)},
        {"Player#{0}", "Player#12", TextFormat::F("Player#{0}", 12)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(c.got, c.expected) << "pattern " << c.pattern;
}

TEST(TextFormat, MalformedPlaceholdersAreCopiedNotFatal) {
    // Three ways to be malformed: an index with no argument, an index that is not a number, and a
    // brace that never closes.
    EXPECT_EQ(TextFormat::F("a {1} b", 1), "a {1} b");
    EXPECT_EQ(TextFormat::F("a {x} b", 1), "a {x} b");
    EXPECT_EQ(TextFormat::F("open {0", 1), "open {0");
    // The second parameter is the number of arguments, so with 1 only index 0 is valid.
    EXPECT_TRUE(TextFormat::IsValidPattern("{0} and {{literal}}", 1));
    EXPECT_FALSE(TextFormat::IsValidPattern("{1}", 1));
    EXPECT_FALSE(TextFormat::IsValidPattern("stray } brace", 0));
    EXPECT_FALSE(TextFormat::IsValidPattern("{0", 1));
}

// An alignment may pad a text to at most 1000 characters; a larger one is a malformed
// placeholder (it would build a string of gigabytes, or negate the smallest int).
TEST(TextFormat, AlignmentsAreLimitedAndExtremeNumbersPrintExactly) {
    for (const char* pattern : {"{0,2147483647}", "{0,-2147483648}", "{0,1001}", "{0,-1001}"}) {
        EXPECT_FALSE(TextFormat::IsValidPattern(pattern, 1)) << pattern;
        EXPECT_EQ(TextFormat::F(pattern, "x"), pattern);
    }
    EXPECT_TRUE(TextFormat::IsValidPattern("{0,-1000}", 1));
    EXPECT_EQ(TextFormat::F("{0,1000}", "x").size(), 1000u);
    // The smallest int64 has no positive counterpart, so its digits cannot come from negating it
    // in the same type.
    EXPECT_EQ(TextFormat::F("{0:D}", INT64_MIN), "-9223372036854775808");
    // The width counts digits, not the sign: 19 digits get two zeros in front.
    EXPECT_EQ(TextFormat::F("{0:D21}", INT64_MIN), "-009223372036854775808");
    EXPECT_EQ(TextFormat::F("{0}", INT64_MIN), "-9223372036854775808");
    EXPECT_EQ(TextFormat::F("{0:X99}", -1).size(), 99u);
}

}  // namespace
}  // namespace ab
