/*
 * Checks which characters the range builder collects from texts for a font atlas, and how
 * Utf8::Sanitize cleans a string. Added text ends up as sorted pairs of first and last character
 * with a 0 at the end, the form ImGui reads. Covers() answers beforehand whether a text would add
 * anything.
 */
#include <gtest/gtest.h>

#include "platform/ui/GlyphRangeBuilder.h"
#include "platform/ui/Utf8.h"

namespace ab {
namespace {

using Ranges = std::vector<std::uint16_t>;

TEST(GlyphRangeBuilder, AlwaysHoldsPrintableAsciiAsOneRange) {
    GlyphRangeBuilder b;
    // From 0x20 to 0x7E inclusive is 126 - 32 + 1 = 95 characters; the closing 0 is not one of
    // them.
    EXPECT_EQ(b.Build(), (Ranges{0x20, 0x7E, 0}));
    EXPECT_EQ(b.glyphCount(), 95u);
}

TEST(GlyphRangeBuilder, TextsAddTheirCharactersAsMergedSortedPairs) {
    GlyphRangeBuilder b;
    // "ก" U+0E01, "ข" U+0E02 (adjacent), "中" U+4E2D; repeated and out of order.
    b.AddTexts({"\xE4\xB8\xAD \xE0\xB8\x82", "\xE0\xB8\x81\xE4\xB8\xAD", "plain"});
    // The neighbours U+0E01 and U+0E02 share one pair although they came from different texts. A
    // lone character is a pair with equal ends.
    EXPECT_EQ(b.Build(), (Ranges{0x20, 0x7E, 0x0E01, 0x0E02, 0x4E2D, 0x4E2D, 0}));
    EXPECT_TRUE(b.Contains(0x4E2D));
    EXPECT_FALSE(b.Contains(0x4E2E));
}

TEST(GlyphRangeBuilder, SkipsWhatCannotBeStoredOrShown) {
    GlyphRangeBuilder b;
    // An emoji (U+1F600), C1 control U+0085, a lone continuation byte and a surrogate.
    b.AddText("\xF0\x9F\x98\x80\xC2\x85\x80\xED\xA0\x80\xC3\xA9");
    EXPECT_EQ(b.Build(), (Ranges{0x20, 0x7E, 0xE9, 0xE9, 0})) << "only é is added";
    b.AddRange(0xFFF0, 0x10FFFF);
    const Ranges r = b.Build();
    // The last entry is the closing 0, so the one before it is the end of the last range.
    EXPECT_EQ(r[r.size() - 2], 0xFFFF) << "ranges stop at the 16-bit limit";
}

// Whether a text needs a new atlas: only characters that would be added count.
TEST(GlyphRangeBuilder, CoversATextWhenItWouldAddNothing) {
    GlyphRangeBuilder b;
    b.AddText("\xE4\xB8\xAD");  // 中
    EXPECT_TRUE(b.Covers("Player#12 \xE4\xB8\xAD"));
    EXPECT_TRUE(b.Covers("\xF0\x9F\x98\x80\xC2\x85\t")) << "what is never stored is no gap";
    EXPECT_FALSE(b.Covers("Player\xE0\xB8\x81")) << "ก is missing";
    EXPECT_FALSE(b.Covers("\xC3\xA9"));
}

// A limit of 0 means no limit: the plain case keeps all six letters.
struct Utf8Case {
    const char* name;
    std::string in;
    size_t limit;
    std::string out;
};

TEST(Utf8, SanitizeKeepsWellFormedPrintableTextWithinTheLimit) {
    // The overlong case splits its literal because a b right after \xAF would be read as another
    // hex digit. In the controls case just the escape byte goes, and the printable [31m after it
    // stays.
    const std::vector<Utf8Case> cases = {
        {"plain", "Zakmon", 0, "Zakmon"},
        {"limit counts code points", "\xD0\x98\xD0\xB2\xD0\xB0\xD0\xBD", 3,
         "\xD0\x98\xD0\xB2\xD0\xB0"},
        {"overlong encoding of '/'",
         "a\xC0\xAF"
         "b",
         0, "ab"},
        {"truncated sequence", "a\xE4\xB8", 0, "a"},
        {"above U+10FFFF", "\xF4\x90\x80\x80x", 0, "x"},
        {"controls", "a\x01\x1B[31mb", 0, "a[31mb"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Utf8::Sanitize(c.in, c.limit), c.out) << c.name;
}

}  // namespace
}  // namespace ab
