/*
 * Builds ImGui font atlases from system font files and checks which glyphs each set holds, how
 * large they are drawn and what happens when a file cannot be used. A set lists its files in
 * order, the first as its main font and later ones to fill in characters it lacks. Build() puts
 * the sets into one atlas for the given texts, and Find(), Width() and Loaded() then answer by set
 * name. Tests that need a system font are skipped where it is not installed.
 */
#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>
#include <imgui.h>

#include "platform/ui/FontSets.h"

namespace ab {
namespace {

const char* kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";
const char* kThai = "/usr/share/fonts/truetype/tlwg/Waree.ttf";
const char* kCjk = "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc";

// Checks that the path exists, not that the file is a usable font.
bool Have(const char* path) {
    return std::filesystem::exists(path);
}

// Game texts: a Russian, a Thai and a Chinese label.
const std::vector<std::string> kTexts = {"\xD0\x9C\xD0\xB5\xD0\xBD\xD1\x8E",  // Меню
                                         "\xE0\xB9\x80\xE0\xB8\xA5\xE0\xB9\x88\xE0\xB8\x99",
                                         "\xE5\xBC\x80\xE5\xA7\x8B"};  // 开始

// The number after a path picks the face inside the file, which matters for a collection such as
// the CJK one. The lookups use FindGlyphNoFallback because FindGlyph returns a substitute for a
// missing character and would hide the gap.
TEST(FontSets, EachSetHoldsTheGlyphsOfTheGameTextsItsFontHas) {
    if (!Have(kDejaVu) || !Have(kThai) || !Have(kCjk)) GTEST_SKIP() << "system fonts not installed";
    ImFontAtlas atlas;
    FontSets sets;
    std::vector<std::string> errors;
    ASSERT_TRUE(sets.Build(atlas,
                           {{"Fonts/DEF", {{kDejaVu, 0}}},
                            {"Fonts/TH", {{kThai, 0}, {kDejaVu, 0}}},
                            {"Fonts/CJK", {{kCjk, 2}}}},
                           kTexts, 24.f, &errors))
        << (errors.empty() ? "" : errors.front());
    ImFont* def = sets.Find("Fonts/DEF");
    ImFont* th = sets.Find("Fonts/TH");
    ImFont* cjk = sets.Find("Fonts/CJK");
    ASSERT_TRUE(def && th && cjk);
    // A set that fails to load shares the default font, so different pointers show that the Thai
    // set has a font of its own.
    EXPECT_NE(def, th);
    EXPECT_TRUE(def->FindGlyphNoFallback(0x041C)) << "Cyrillic in DejaVu";
    EXPECT_FALSE(def->FindGlyphNoFallback(0x5F00)) << "DejaVu has no Chinese";
    EXPECT_TRUE(th->FindGlyphNoFallback(0x0E40)) << "Thai in the Thai font";
    EXPECT_TRUE(th->FindGlyphNoFallback(0x041C)) << "Cyrillic filled in from DejaVu";
    EXPECT_TRUE(cjk->FindGlyphNoFallback(0x5F00));
    EXPECT_TRUE(cjk->FindGlyphNoFallback('7')) << "ASCII is always there";
    // U+4E00 is a common Chinese character, but none of kTexts uses it.
    EXPECT_FALSE(cjk->FindGlyphNoFallback(0x4E00)) << "only the listed characters are built";
}

TEST(FontSets, AScaledSetDrawsLargerOnTheSameLineAsTheOthers) {
    if (!Have(kDejaVu) || !Have(kThai)) GTEST_SKIP() << "system fonts not installed";
    const std::string thai = kTexts[1];
    // The lambda returns nothing because ASSERT_TRUE needs a void function. The atlas comes from
    // the caller, since it owns the fonts that the sets hand out and must live as long as they are
    // used.
    const auto build = [&](ImFontAtlas& atlas, FontSets& sets, float scale) {
        ASSERT_TRUE(sets.Build(
            atlas, {{"Fonts/DEF", {{kDejaVu, 0}}}, {"Fonts/TH", {{kThai, 0, scale}, {kDejaVu, 0}}}},
            kTexts, 32.f));
    };
    ImFontAtlas plainAtlas, scaledAtlas;
    FontSets plain, scaled;
    build(plainAtlas, plain, 1.f);
    build(scaledAtlas, scaled, 1.3f);
    // If the plain text is 60 wide, the scaled one must be 78, give or take 0.6.
    EXPECT_NEAR(scaled.Width("Fonts/TH", 40.f, thai), 1.3f * plain.Width("Fonts/TH", 40.f, thai),
                0.01f * plain.Width("Fonts/TH", 40.f, thai));
    EXPECT_FLOAT_EQ(scaled.Width("Fonts/DEF", 40.f, "Menu"),
                    plain.Width("Fonts/DEF", 40.f, "Menu"));
    // The consonant's foot (on the baseline) sits where a Latin letter's does.
    const auto footOf = [](const ImFont* f, ImWchar c) {
        // Y1 is the glyph's bottom edge, measured down from the top of the line at the font's own
        // size. Bringing it to 40 points makes fonts of different sizes comparable: 24 in a
        // 32-point font becomes 24 * 40 / 32 = 30. A missing glyph gives 0, the top of the line,
        // far from any baseline.
        const ImFontGlyph* g = f->FindGlyphNoFallback(c);
        return g ? g->Y1 * 40.f / f->FontSize : 0.f;  // at 40 points
    };
    // The letter n has no part below the baseline, so its bottom edge marks it.
    const float latin = footOf(scaled.Find("Fonts/DEF"), 'n');
    EXPECT_NEAR(footOf(scaled.Find("Fonts/TH"), 0x0E19), latin, 2.f)
        << "Thai no nu on the baseline";
}

// Thai letters filling in the default set (a Thai nickname in another language's game) are drawn
// as large as the Thai set draws them, on the Latin baseline; the Latin letters keep their size.
TEST(FontSets, AScaledFillInDrawsItsLettersLargerInTheSet) {
    if (!Have(kDejaVu) || !Have(kThai)) GTEST_SKIP() << "system fonts not installed";
    const std::string thai = kTexts[1];
    // Here the scale belongs to the second file of the set, so it must change the filled-in
    // letters and leave those of the first file alone.
    const auto build = [&](ImFontAtlas& atlas, FontSets& sets, float scale) {
        ASSERT_TRUE(
            sets.Build(atlas, {{"Fonts/DEF", {{kDejaVu, 0}, {kThai, 0, scale}}}}, kTexts, 32.f));
    };
    ImFontAtlas plainAtlas, scaledAtlas;
    FontSets plain, scaled;
    build(plainAtlas, plain, 1.f);
    build(scaledAtlas, scaled, 1.3f);
    const float width = plain.Width("Fonts/DEF", 40.f, thai);
    EXPECT_NEAR(scaled.Width("Fonts/DEF", 40.f, thai), 1.3f * width, 0.03f * width);
    EXPECT_FLOAT_EQ(scaled.Width("Fonts/DEF", 40.f, "Menu"),
                    plain.Width("Fonts/DEF", 40.f, "Menu"));
    const ImFont* def = scaled.Find("Fonts/DEF");
    const ImFontGlyph* nu = def->FindGlyphNoFallback(0x0E19);
    const ImFontGlyph* n = def->FindGlyphNoFallback('n');
    ASSERT_TRUE(nu && n);
    // Both glyphs are in one font, so their bottom edges compare directly, without converting to a
    // common size.
    EXPECT_NEAR(nu->Y1, n->Y1, 2.f) << "Thai no nu on the baseline";
}

// One set is good, one names a missing file, and one has a text file followed by a face that its
// font does not have.
TEST(FontSets, BadFilesAreReportedAndTheSetFallsBackWithoutStopping) {
    if (!Have(kDejaVu)) GTEST_SKIP() << "system fonts not installed";
    const auto dir = std::filesystem::temp_directory_path() / "ab_fontsets_test";
    std::filesystem::create_directories(dir);
    const std::string notAFont = (dir / "notes.ttf").string();
    // The temporary stream closes at the end of this statement, so the text is on disk before
    // Build() reads it.
    std::ofstream(notAFont) << "this is not a font file at all";

    ImFontAtlas atlas;
    FontSets sets;
    std::vector<std::string> errors;
    const bool ok = sets.Build(atlas,
                               {{"Fonts/DEF", {{kDejaVu, 0}}},
                                {"Fonts/TH", {{"/no/such/font.ttf", 0}}},
                                {"Fonts/CJK", {{notAFont, 0}, {kDejaVu, 3}}}},
                               {"abc"}, 16.f, &errors);
    // One bad file is enough for false, even though the default set loaded.
    EXPECT_FALSE(ok);
    // Three errors for two bad sets: the failures are reported per file, in the order listed. The
    // count is asserted first because the next lines index into the list.
    ASSERT_EQ(errors.size(), 3u);
    EXPECT_NE(errors[0].find("/no/such/font.ttf"), std::string::npos);
    EXPECT_NE(errors[1].find("not a TrueType or OpenType font"), std::string::npos);
    EXPECT_NE(errors[2].find("face 3"), std::string::npos);
    EXPECT_TRUE(sets.Loaded("Fonts/DEF"));
    EXPECT_FALSE(sets.Loaded("Fonts/TH"));
    // Find() gives a failed or unknown set the default font, so a caller can draw without a check.
    // Loaded() tells the two cases apart.
    EXPECT_EQ(sets.Find("Fonts/TH"), sets.Find("Fonts/DEF"));
    EXPECT_EQ(sets.Find("Fonts/Unknown"), sets.Find("Fonts/DEF"));
    std::filesystem::remove_all(dir);
}

// A refused face gives empty data and a reason that names its number, so the caller need not know
// how many faces the collection has.
TEST(FontSets, ACollectionFaceBeyondItsCountIsRefused) {
    if (!Have(kCjk)) GTEST_SKIP() << "system fonts not installed";
    std::string why;
    EXPECT_TRUE(FontSets::ReadFontFile({kCjk, 2}, &why).size() > 0);
    EXPECT_TRUE(FontSets::ReadFontFile({kCjk, 99}, &why).empty());
    EXPECT_NE(why.find("face 99"), std::string::npos);
}

// Needs no system font, hence no skip. Build() returns false as its file is missing, yet the atlas
// is built and Find() gives a font. No error list is passed, so the list is optional.
TEST(FontSets, WithNoUsableFileTheBuiltInFontStillDraws) {
    ImFontAtlas atlas;
    FontSets sets;
    EXPECT_FALSE(sets.Build(atlas, {{"Fonts/DEF", {{"/missing.ttf", 0}}}}, {}, 13.f));
    ASSERT_NE(sets.Find("Fonts/DEF"), nullptr);
    EXPECT_TRUE(atlas.IsBuilt());
}

}  // namespace
}  // namespace ab
