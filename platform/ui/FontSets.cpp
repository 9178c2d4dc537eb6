#include "platform/ui/FontSets.h"

#include <algorithm>
#include <cfloat>
#include <cstdio>
#include <cstring>
#include <fstream>

#include <imgui.h>

#include "platform/core/Log.h"

namespace ab {
namespace {

static_assert(sizeof(ImWchar) == sizeof(std::uint16_t),
              "glyph ranges are built as 16-bit characters");

constexpr size_t kMinFontBytes = 12;  // the sfnt / collection header

std::uint32_t BigEndian32(const unsigned char* p) {
    return (std::uint32_t{p[0]} << 24) | (std::uint32_t{p[1]} << 16) | (std::uint32_t{p[2]} << 8) |
           std::uint32_t{p[3]};
}

bool Tag(const unsigned char* p, const char* tag) {
    return std::memcmp(p, tag, 4) == 0;
}

constexpr float kMinScale = 0.5f, kMaxScale = 2.f;

// Draws `font` `scale` times larger at every size: its nominal size shrinks by that much (the
// painter scales by size / FontSize), and its glyphs move up so the baseline sits as far down
// the line as in `reference` (at `scale` times the size the font's own would sink below it).
void Enlarge(ImFont& font, float scale, const ImFont& reference) {
    scale = std::clamp(scale, kMinScale, kMaxScale);
    if (scale == 1.f || &font == &reference || font.FontSize <= 0.f) return;
    const auto baseline = [](const ImFont& f) {
        const float h = f.Ascent - f.Descent;
        return h > 0.f ? f.Ascent / h : 0.8f;
    };
    const float size = font.FontSize;
    const float up = (baseline(font) - baseline(reference) / scale) * size;
    for (ImFontGlyph& g : font.Glyphs) {
        g.Y0 -= up;
        g.Y1 -= up;
    }
    font.FontSize = size / scale;
}

}  // namespace

// An empty result is the failure signal Build tests for; a success holds at least kMinFontBytes
// bytes.
std::vector<unsigned char> FontSets::ReadFontFile(const FontFile& file, std::string* error) {
    const auto fail = [&](std::string why) {
        if (error) *error = file.path + ": " + why;
        return std::vector<unsigned char>{};
    };
    // Opened at the end so that tellg gives the size.
    std::ifstream in(file.path, std::ios::binary | std::ios::ate);
    if (!in) return fail("cannot open the font file");
    const std::streamoff size = in.tellg();
    if (size < static_cast<std::streamoff>(kMinFontBytes))
        return fail("not a font file (too short)");
    // The header first: a wrong file or face is refused without reading megabytes.
    unsigned char h[kMinFontBytes];
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(h), kMinFontBytes))
        return fail("cannot read the font file");
    if (Tag(h, "ttcf")) {
        const std::uint32_t faces = BigEndian32(h + 8);
        if (file.faceIndex < 0 || static_cast<std::uint32_t>(file.faceIndex) >= faces)
            return fail("font collection has " + std::to_string(faces) + " faces, face " +
                        std::to_string(file.faceIndex) + " asked");
    } else {
        const bool sfnt =
            (h[0] == 0 && h[1] == 1 && h[2] == 0 && h[3] == 0) || Tag(h, "OTTO") || Tag(h, "true");
        if (!sfnt) return fail("not a TrueType or OpenType font");
        if (file.faceIndex != 0)
            return fail("face " + std::to_string(file.faceIndex) + " asked of a single-face font");
    }
    std::vector<unsigned char> bytes(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(reinterpret_cast<char*>(bytes.data()), size))
        return fail("cannot read the font file");
    if (Tag(h, "ttcf")) {
        // The table of face offsets follows the 12-byte header, 4 bytes per face: face 2 has its
        // entry at 12 + 4 * 2 = 20. Both the entry and the start of the face it points to must lie
        // inside the file.
        const size_t entry = 12 + 4 * static_cast<size_t>(file.faceIndex);
        if (entry + 4 > bytes.size() || BigEndian32(&bytes[entry]) + kMinFontBytes > bytes.size())
            return fail("font collection is truncated");
    }
    return bytes;
}

bool FontSets::Build(ImFontAtlas& atlas, const std::vector<FontSetSource>& sets,
                     const std::vector<std::string>& texts, float pixelSize,
                     std::vector<std::string>* errors) {
    bool ok = true;
    const auto report = [&](const std::string& message) {
        ok = false;
        Log::Warn("ui fonts: {}", message);
        if (errors) errors->push_back(message);
    };
    atlas.Clear();
    fonts_.clear();
    fallback_ = nullptr;
    glyphs_ = GlyphRangeBuilder();
    glyphs_.AddTexts(texts);
    ranges_ = glyphs_.Build();

    std::vector<float> scales;  // of each set in fonts_, from its drawing file
    for (const FontSetSource& set : sets) {
        ImFont* font = nullptr;
        float scale = 1.f;
        for (const FontFile& file : set.files) {
            std::string why;
            std::vector<unsigned char> bytes = ReadFontFile(file, &why);
            if (bytes.empty()) {
                report(set.name + ": " + why);
                continue;
            }
            ImFontConfig cfg;
            cfg.FontNo = file.faceIndex;
            cfg.OversampleH = 1;  // CJK atlases are large; scaled text looks the same
            cfg.OversampleV = 1;
            cfg.PixelSnapH = true;
            cfg.MergeMode = font != nullptr;
            std::snprintf(cfg.Name, sizeof(cfg.Name), "%s", set.name.c_str());
            void* data = ImGui::MemAlloc(bytes.size());  // the atlas owns and frees it
            std::memcpy(data, bytes.data(), bytes.size());
            // A fill-in scaled beyond the set's is rasterised larger (never smaller: a set's
            // Latin fill-in keeps the size it had).
            const float size =
                font ? pixelSize * std::clamp(file.scale / scale, 1.f, kMaxScale) : pixelSize;
            ImFont* added =
                atlas.AddFontFromMemoryTTF(data, static_cast<int>(bytes.size()), size, &cfg,
                                           reinterpret_cast<const ImWchar*>(ranges_.data()));
            if (!font) {
                font = added;
                scale = file.scale;
            }
        }
        if (font) {
            fonts_.push_back(Entry{set.name, font});
            scales.push_back(scale);
        }
    }
    if (fonts_.empty()) {
        ImFontConfig cfg;
        cfg.SizePixels = pixelSize;
        fallback_ = atlas.AddFontDefault(&cfg);
    } else {
        fallback_ = fonts_.front().font;
    }
    if (!atlas.Build()) report("the font atlas could not be built");
    // The baseline to match: that of the first set drawn as its font says.
    const auto reference = std::find(scales.begin(), scales.end(), 1.f);
    if (reference != scales.end())
        for (size_t i = 0; i < fonts_.size() && i < scales.size(); ++i)
            Enlarge(*fonts_[i].font, scales[i], *fonts_[reference - scales.begin()].font);
    return ok;
}

ImFont* FontSets::Find(std::string_view name) const {
    for (const Entry& e : fonts_)
        if (e.name == name) return e.font;
    return fallback_;
}

float FontSets::Width(std::string_view name, float size, std::string_view utf8) const {
    const ImFont* font = Find(name);
    if (!font || utf8.empty() || !font->IsLoaded()) return 0.f;
    return font->CalcTextSizeA(size, FLT_MAX, 0.f, utf8.data(), utf8.data() + utf8.size()).x;
}

bool FontSets::Loaded(std::string_view name) const {
    for (const Entry& e : fonts_)
        if (e.name == name) return true;
    return false;
}

}  // namespace ab
