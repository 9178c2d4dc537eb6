#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/ui/GlyphRangeBuilder.h"
#include "platform/ui/TextMeasurer.h"

struct ImFont;
struct ImFontAtlas;

namespace ab {

// One font file of a font set: a TrueType / OpenType file or a collection (.ttc) with the face
// to use (Noto Sans CJK: 0 Japanese, 1 Korean, 2 Simplified Chinese).
struct FontFile {
    std::string path;
    int faceIndex = 0;
    // How much larger its letters are drawn than its line height alone would make them (1 =
    // as the font says). Thai fonts keep much of their height for the marks stacked above and
    // below, so at one line height their letters come out a third smaller than Latin ones;
    // this evens them out. The first file of a set, the one that draws, scales the whole set; a
    // file that fills in with a larger scale than that (Thai letters in the default set, for a
    // Thai nickname) has its own glyphs drawn that much larger again, on the set's baseline.
    float scale = 1.f;
};

// A named font set ("Fonts/DEF", "Fonts/TH", "Fonts/CJK"): the first file draws, the following
// files fill in characters the first one lacks.
struct FontSetSource {
    std::string name;
    std::vector<FontFile> files;
};

// The game's font sets in a Dear ImGui font atlas, each holding only the glyphs of the texts
// the caller lists (see GlyphRangeBuilder), rasterised once at `pixelSize` and scaled when drawn.
//
// Files are checked before Dear ImGui sees them (it stops the program on a bad file): a file
// that is missing, unreadable, not a font, or a collection without the asked face is reported
// in `errors` and skipped. A set with no usable file draws with the first set that loaded, or
// with Dear ImGui's built-in font when none did; Find never returns null after Build.
//
// A set whose drawing file has a scale (FontFile::scale) is drawn that much larger at every
// size, its baseline where the first set's lies in the line, so a line of it mixes with the
// others and keeps the same height.
//
// It measures texts as they are drawn (TextMeasurer), which needs no window: the layout check
// builds the atlas of each language without drawing.
class FontSets : public TextMeasurer {
public:
    static constexpr float kDefaultPixelSize = 32.f;

    // Replaces whatever the atlas held. Returns false when any file was skipped or the atlas
    // failed to build (the sets that loaded still work).
    bool Build(ImFontAtlas& atlas, const std::vector<FontSetSource>& sets,
               const std::vector<std::string>& texts, float pixelSize = kDefaultPixelSize,
               std::vector<std::string>* errors = nullptr);

    ImFont* Find(std::string_view name) const;
    ImFont* fallback() const { return fallback_; }
    // Whether a set of that name loaded from its own files.
    bool Loaded(std::string_view name) const;
    // Whether the last Build was asked for every character of `utf8` (a text with others needs
    // a new Build to draw them).
    bool Covers(std::string_view utf8) const { return glyphs_.Covers(utf8); }

    float Width(std::string_view font, float size, std::string_view utf8) const override;

    // Reads a font file and checks its header (and the face of a collection); the bytes on
    // success, else empty with `error` saying why.
    static std::vector<unsigned char> ReadFontFile(const FontFile& file, std::string* error);

private:
    struct Entry {
        std::string name;
        ImFont* font;
    };
    std::vector<Entry> fonts_;
    ImFont* fallback_ = nullptr;
    GlyphRangeBuilder glyphs_;  // the characters asked for
    std::vector<std::uint16_t> ranges_;
};

}  // namespace ab
