/*
 * Checks how a font catalog read from JSON turns a set name, a language and the letters of a
 * nickname into an ordered list of font files. The first two tests load the default catalog, so
 * they need its real fonts installed on the machine that runs them. The others use a fixture that
 * writes its own fonts.json beside a dummy font in a temporary folder, and so decide which files
 * exist. Malformed settings are reported while loading, whereas a missing file is reported when a
 * set is asked for.
 */
#include "services/FontSetCatalog.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "support/TempDir.h"

namespace ab {
namespace {

TEST(FontSetCatalog, ShippedSetsResolveToInstalledFonts) {
    const FontSetCatalog catalog = FontSetCatalog::LoadDefault();
    // Opened after the load, so the zero warnings expected below cover resolving the sets, not
    // reading the catalog.
    LogCapture log;
    const std::vector<FontSetSource> sets = catalog.ForLanguage();
    ASSERT_EQ(sets.size(), 3u);
    for (const FontSetSource& set : sets) {
        ASSERT_FALSE(set.files.empty()) << set.name;
        for (const FontFile& file : set.files) {
            std::string error;
            EXPECT_FALSE(FontSets::ReadFontFile(file, &error).empty()) << error;
        }
    }
    EXPECT_EQ(log.Count(LogLevel::Warning), 0) << "a listed font file is missing";
    EXPECT_EQ(std::filesystem::path(catalog.Files("Fonts/TH").front().path).filename(),
              "Waree.ttf");
    EXPECT_FLOAT_EQ(catalog.Files("Fonts/TH").front().scale, 1.3f) << "Thai letters drawn larger";
    EXPECT_FLOAT_EQ(catalog.Files("Fonts/DEF").front().scale, 1.f);
    // The language picks the face inside the CJK font collection; an empty language gets face 2,
    // the same as CH-s.
    const struct {
        const char* language;
        int face;
    } faces[] = {{"JA", 0}, {"KO", 1}, {"CH-s", 2}, {"", 2}};
    for (const auto& f : faces)
        EXPECT_EQ(catalog.Files("Fonts/CJK", f.language).front().faceIndex, f.face) << f.language;
}

// A game loads the default set and its language's, and other sets' files only where the
// nickname's letters need them.
TEST(FontSetCatalog, AGameLoadsOnlyTheSetsItsLanguageAndNicknameNeed) {
    const FontSetCatalog catalog = FontSetCatalog::LoadDefault();
    const auto fileNames = [](const FontSetSource& set) {
        std::vector<std::string> names;
        for (const FontFile& f : set.files)
            names.push_back(std::filesystem::path(f.path).filename().string());
        return names;
    };
    const std::string dejavu = "DejaVuSans.ttf", waree = "Waree.ttf", loma = "Loma.ttf",
                      noto = "NotoSansCJK-Regular.ttc";
    struct Case {
        const char* language;
        const char* nick;
        std::vector<std::string> sets;
        std::vector<std::string> defFiles;
    };
    // File order counts, as the lists are compared element by element. Letters the default set
    // lacks append another set's list as a whole: the Thai nickname adds Waree, Loma and DejaVu,
    // which is why DejaVuSans.ttf appears twice. With JA and a Latin nickname the CJK set is
    // loaded on its own, and the default set stays at one file.
    const Case cases[] = {
        {"EN", "Player#1234", {"Fonts/DEF"}, {dejavu}},
        {"RU", "Игрок", {"Fonts/DEF"}, {dejavu}},  // DejaVu has Cyrillic
        {"EN", "สมชาย", {"Fonts/DEF"}, {dejavu, waree, loma, dejavu}},
        {"EN", "ケン", {"Fonts/DEF"}, {dejavu, noto, dejavu}},
        {"JA", "Player#1", {"Fonts/DEF", "Fonts/CJK"}, {dejavu}},
        {"TH", "김철수", {"Fonts/DEF", "Fonts/TH"}, {dejavu, noto, dejavu}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.nick);
        const std::vector<FontSetSource> sets = catalog.ForGame(c.language, {c.nick});
        std::vector<std::string> names;
        for (const FontSetSource& set : sets)
            names.push_back(set.name);
        EXPECT_EQ(names, c.sets);
        ASSERT_FALSE(sets.empty());
        EXPECT_EQ(fileNames(sets.front()), c.defFiles);
    }
    // The language's own set comes with its faces for the language, then the fill-ins.
    const std::vector<FontSetSource> ja = catalog.ForGame("JA", {"สม"});
    // Fill-ins go to the language's own set as well as the default one: noto and dejavu are the
    // CJK set's files, and the Thai letters then add waree, loma and dejavu.
    ASSERT_EQ(ja.size(), 2u);
    EXPECT_EQ(ja[1].files.front().faceIndex, 0) << "Japanese glyph forms";
    EXPECT_EQ(fileNames(ja[1]), (std::vector<std::string>{noto, dejavu, waree, loma, dejavu}));
}

class FontSetCatalogFiles : public ::testing::Test {
protected:
    // Four bytes that are no real font are enough, because the tests on this fixture resolve paths
    // and never call ReadFontFile.
    FontSetCatalogFiles() { std::ofstream(dir_ / "Main.ttf") << "font"; }

    FontSetCatalog Load(const std::string& json) {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // Load reads it. Each call overwrites the previous file, which lets one test load many
        // variants.
        std::ofstream(dir_ / "fonts.json") << json;
        return FontSetCatalog::Load(dir_ / "fonts.json");
    }
    std::string LoadError(const std::string& json) {
        try {
            Load(json);
        } catch (const ContentError& e) {
            return e.what();
        }
        // Matches none of the expected messages, so a broken file that loads without complaint
        // fails the test.
        return "no error";
    }
    std::string Main() const { return (dir_ / "Main.ttf").string(); }

    test::TempDir dir_;
};

TEST_F(FontSetCatalogFiles, MissingFilesAreSkippedAndAnEmptySetFallsBack) {
    const FontSetCatalog catalog = Load(R"({
        "Fonts/DEF": {"files": [{"path": "Main.ttf"}]},
        "Fonts/TH":  {"files": [{"path": "/nonexistent/Thai.ttf"}], "fallback": "Fonts/DEF"},
        "Fonts/CJK": {"files": [{"path": "/nonexistent/Cjk.ttc", "face": 2}, {"path": "Main.ttf"}]}
    })");
    LogCapture log;
    const std::vector<FontFile> thai = catalog.Files("Fonts/TH");
    ASSERT_EQ(thai.size(), 1u);
    EXPECT_EQ(thai[0].path, Main());  // relative to the folder of fonts.json
    EXPECT_TRUE(log.Contains("/nonexistent/Thai.ttf of Fonts/TH is missing"));
    EXPECT_TRUE(log.Contains("using Fonts/DEF"));

    const std::vector<FontFile> cjk = catalog.Files("Fonts/CJK");
    ASSERT_EQ(cjk.size(), 1u);
    EXPECT_EQ(cjk[0].path, Main());
    // The missing file's face 2 must not carry over to the file that takes its place.
    EXPECT_EQ(cjk[0].faceIndex, 0);
    // A name the catalog does not hold still yields a file; front() on an empty list would be
    // undefined.
    EXPECT_EQ(catalog.Files("Fonts/Unknown").front().path, Main());
}

TEST_F(FontSetCatalogFiles, NoFileAnywhereGivesNoneAndAnError) {
    const FontSetCatalog catalog = Load(R"({
        "Fonts/DEF": {"files": [{"path": "Gone.ttf"}]},
        "Fonts/TH":  {"files": [{"path": "Gone.ttf"}], "fallback": "Fonts/DEF"},
        "Fonts/CJK": {"files": [{"path": "Gone.ttf"}], "fallback": "Fonts/TH"}
    })");
    // Resolving walks from CJK to TH to DEF and finds nothing, yet logs one error for the whole
    // chain, not one per set.
    LogCapture log;
    EXPECT_TRUE(catalog.Files("Fonts/CJK").empty());
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

TEST_F(FontSetCatalogFiles, BrokenFilesNameTheFileAndThePlace) {
    const std::string def = R"("Fonts/DEF": {"files": [{"path": "Main.ttf"}]})";
    const std::string th = R"("Fonts/TH": {"files": [{"path": "Main.ttf"}]})";
    // Left without its closing brace so that a case can append a fallback before closing the
    // object.
    const std::string cjkFiles = R"("Fonts/CJK": {"files": [{"path": "Main.ttf"}])";
    // Range errors are located by their path in the JSON, as with face 300 and scale 3. In the
    // last case TH falls back to CJK and CJK back to TH, so the chain has no end.
    const struct {
        std::string json;
        const char* expected;
    } cases[] = {
        {"{" + def + "," + th + "}", "expected a member \"Fonts/CJK\""},
        {"{" + def + "," + th + R"(, "Fonts/CJK": {"files": []}})",
         "a non-empty array of font files"},
        {"{" + def + "," + th + R"(, "Fonts/CJK": {"files": [{"path": ""}]}})",
         "expected a non-empty string"},
        {"{" + def + "," + th + R"(, "Fonts/CJK": {"files": [{"path": "a.ttc", "face": 300}]}})",
         "/Fonts/CJK/files/0/face"},
        {"{" + def + "," + th + R"(, "Fonts/CJK": {"files": [{"path": "a.ttc", "scale": 3}]}})",
         "/Fonts/CJK/files/0/scale"},
        {"{" + def + "," + th + "," + cjkFiles + R"(, "fallback": "Fonts/X"}})",
         "expected the name of another font set"},
        {"{" + def +
             R"(, "Fonts/TH": {"files": [{"path": "Main.ttf"}], "fallback": "Fonts/CJK"},)" +
             cjkFiles + R"(, "fallback": "Fonts/TH"}})",
         "expected a fallback chain that ends"},
    };
    for (const auto& c : cases) {
        const std::string error = LoadError(c.json);
        EXPECT_NE(error.find("fonts.json"), std::string::npos) << error;
        EXPECT_NE(error.find(c.expected), std::string::npos) << error;
    }
}

}  // namespace
}  // namespace ab
