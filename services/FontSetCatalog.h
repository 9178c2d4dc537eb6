#pragma once

#include <filesystem>
#include <map>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/ui/FontSets.h"

namespace ab {

// The font files of the game's font sets ("Fonts/DEF", "Fonts/TH", "Fonts/CJK";
// Localization::FontAsset names the one in use), read from data/fonts.json. ForLanguage() is what
// the UI's FontSets::Build takes.
//
//     { "Fonts/CJK": {
//         "files": [ { "path": "/usr/share/fonts/opentype/noto/NotoSansCJK-Regular.ttc",
//                      "face": 2, "languageFaces": { "JA": 0, "KO": 1 } },
//                    { "path": "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf" } ],
//         "fallback": "Fonts/DEF" }, … }
//
// A set lists its files in order of use: the first one present draws, the ones after it fill
// in glyphs it lacks. "face" (default 0, 0..255) picks a face of a collection; "languageFaces"
// overrides it per language code (Noto CJK carries the Japanese, Korean and Chinese glyph forms
// in one file). "scale" (default 1, 0.5..2) draws the file's letters that much larger than its
// line height alone makes them (FontFile::scale). A relative path is relative to the folder of
// fonts.json. "fallback" names the
// set to use when none of the set's files is on the machine. The three sets above must be
// present; a fallback must name another set and the chain must end.
class FontSetCatalog {
public:
    static constexpr std::string_view kDefault = "Fonts/DEF";

    // Reads and validates the file. Throws ContentError naming the file and the place.
    static FontSetCatalog Load(const std::filesystem::path& file);
    // Reads fonts.json of the content folder.
    static FontSetCatalog LoadDefault();
    FontSetCatalog(const nlohmann::json& doc, std::string fileName, std::filesystem::path baseDir);

    bool Has(std::string_view set) const { return sets_.find(set) != sets_.end(); }
    std::vector<std::string> Names() const;  // sorted

    // The files of `set` that exist on this machine, in order, with the face for `language`
    // (a table code; empty for the default faces). Missing files are skipped with a warning;
    // when none is left, the fallback set's files are returned. An unknown set name is a
    // warning and gives the default set. Empty only when no set of the chain has a file.
    std::vector<FontFile> Files(std::string_view set, std::string_view language = {}) const;

    // Every set with its Files for `language`, sorted by name.
    std::vector<FontSetSource> ForLanguage(std::string_view language = {}) const;
    // Only the sets a game in `language` draws with: the default set and the language's own
    // (Localization::FontAssetFor), with its Files for `language`. Where `texts` (the
    // player's nickname) use Thai or Chinese, Japanese or Korean letters, the files of
    // "Fonts/TH" or "Fonts/CJK" follow each set's own to fill them in. So an English game
    // with a Latin nickname reads no Thai and no CJK font at all.
    std::vector<FontSetSource> ForGame(std::string_view language,
                                       const std::vector<std::string>& texts) const;

private:
    struct Entry {
        std::filesystem::path path;
        int face = 0;
        float scale = 1.f;
        std::map<std::string, int, std::less<>> languageFaces;
    };
    struct Set {
        std::vector<Entry> files;
        std::string fallback;  // empty: none
    };

    std::string fileName_;
    std::map<std::string, Set, std::less<>> sets_;
};

}  // namespace ab
