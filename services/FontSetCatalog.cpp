/*
 * Turns a JSON description of font sets into a map, then answers which font files on this machine
 * serve a given language. The constructor checks the structure and throws at the offending node;
 * it also rejects fallback loops, which lets Files follow the links without counting steps.
 * Whether a font file exists is tested on each query, not at load, so results can change as files
 * come and go. ForLanguage and ForGame both build on Files and differ in the sets they include.
 */
#include "services/FontSetCatalog.h"

#include <system_error>

#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "platform/ui/Utf8.h"
#include "services/Localization.h"

namespace ab {
namespace {

constexpr int kMaxFace = 255;
constexpr std::string_view kRequiredSets[] = {"Fonts/DEF", "Fonts/TH", "Fonts/CJK"};
constexpr float kMinScale = 0.5f, kMaxScale = 2.f;

// Which other sets' letters a text needs: Thai, or Chinese, Japanese and Korean (kana, hangul,
// ideographs and the full-width forms).
bool NeedsThai(char32_t c) {
    return c >= 0x0E00 && c <= 0x0E7F;
}
bool NeedsCjk(char32_t c) {
    return (c >= 0x1100 && c <= 0x11FF) || (c >= 0x2E80 && c <= 0x9FFF) ||
           (c >= 0xA960 && c <= 0xA97F) || (c >= 0xAC00 && c <= 0xD7FF) ||
           (c >= 0xF900 && c <= 0xFAFF) || (c >= 0xFE30 && c <= 0xFE4F) ||
           (c >= 0xFF00 && c <= 0xFFEF);
}

bool FileExists(const std::filesystem::path& path) {
    // With the error_code overload a path that cannot be examined counts as absent instead of
    // throwing, so Files skips it and goes on.
    std::error_code ec;
    return std::filesystem::is_regular_file(path, ec);
}

}  // namespace

FontSetCatalog FontSetCatalog::Load(const std::filesystem::path& file) {
    const nlohmann::json doc = JsonNode::LoadFile(file);
    return FontSetCatalog(doc, file.string(), file.parent_path());
}

FontSetCatalog FontSetCatalog::LoadDefault() {
    return Load(Paths::Content("fonts.json"));
}

FontSetCatalog::FontSetCatalog(const nlohmann::json& doc, std::string fileName,
                               std::filesystem::path baseDir)
    : fileName_(std::move(fileName)) {
    // The fileName parameter has been moved from by now, so error locations must be built from
    // fileName_.
    const JsonNode root = JsonNode::Root(doc, fileName_);
    if (!root.IsObject()) root.Fail("an object whose members are font sets");
    for (const std::string& name : root.Keys()) {
        const JsonNode node = root[name];
        if (!node.IsObject()) node.Fail("a font set: an object with \"files\"");
        const JsonNode files = node["files"];
        if (!files.IsArray() || files.Size() == 0) files.Fail("a non-empty array of font files");
        Set set;
        for (const JsonNode& file : files.Elements()) {
            Entry entry;
            entry.path = file["path"].NonEmptyString();
            if (entry.path.is_relative()) entry.path = baseDir / entry.path;
            // Optional members are read through Get, so an absent one keeps the default set in
            // Entry; the [] used for "path" and "files" makes those members required.
            if (auto face = file.Get("face")) entry.face = face->Int(0, kMaxFace);
            if (auto scale = file.Get("scale")) entry.scale = scale->Float(kMinScale, kMaxScale);
            if (auto faces = file.Get("languageFaces")) {
                if (!faces->IsObject()) faces->Fail("an object from language codes to faces");
                for (const std::string& code : faces->Keys())
                    entry.languageFaces[code] = (*faces)[code].Int(0, kMaxFace);
            }
            set.files.push_back(std::move(entry));
        }
        if (auto fallback = node.Get("fallback")) set.fallback = fallback->NonEmptyString();
        sets_.emplace(name, std::move(set));
    }
    for (std::string_view required : kRequiredSets)
        if (!Has(required)) root[required];  // throws: expected a member "…"
    // Fallbacks are checked in a second pass because a set may name one that stands later in the
    // file.
    for (const auto& [name, set] : sets_) {
        if (set.fallback.empty()) continue;
        const JsonNode fallback = root[name]["fallback"];
        if (!Has(set.fallback)) fallback.Fail("the name of another font set of this file");
        // Follow the chain; more steps than there are sets means it loops.
        std::string_view next = set.fallback;
        // Each set has at most one fallback, so a walk of as many steps as there are sets must
        // have met one twice. With three sets, A to B to C to B never returns to A, yet fails when
        // steps reaches 3; next == name catches a loop through the starting set sooner.
        for (size_t steps = 0; !next.empty(); ++steps) {
            if (steps >= sets_.size() || next == name) fallback.Fail("a fallback chain that ends");
            next = sets_.find(next)->second.fallback;
        }
    }
}

std::vector<std::string> FontSetCatalog::Names() const {
    std::vector<std::string> names;
    for (const auto& [name, set] : sets_)
        names.push_back(name);
    return names;
}

std::vector<FontFile> FontSetCatalog::Files(std::string_view setName,
                                            std::string_view language) const {
    auto it = sets_.find(setName);
    if (it == sets_.end()) {
        Log::Warn("{}: no font set \"{}\"; drawing with {}", fileName_, setName, kDefault);
        // This lookup finds an entry because the constructor refuses a file without kDefault.
        it = sets_.find(kDefault);
    }
    // Validation guarantees the chain ends.
    while (it != sets_.end()) {
        // The list starts empty for each set, so files of different sets are not mixed here. One
        // present file is enough to return, and the fallback is tried only when the whole set
        // yields nothing.
        std::vector<FontFile> found;
        for (const Entry& entry : it->second.files) {
            if (!FileExists(entry.path)) {
                Log::Warn("{}: font file {} of {} is missing", fileName_, entry.path.string(),
                          it->first);
                continue;
            }
            // With face 2 and languageFaces {JA: 0, KO: 1}, "KO" draws with face 1, while "CH-s"
            // has no entry and keeps face 2.
            const auto face = entry.languageFaces.find(language);
            found.push_back({entry.path.string(),
                             face == entry.languageFaces.end() ? entry.face : face->second,
                             entry.scale});
        }
        if (!found.empty()) return found;
        if (it->second.fallback.empty()) break;
        Log::Warn("{}: no file of {} is on this machine; using {}", fileName_, it->first,
                  it->second.fallback);
        it = sets_.find(it->second.fallback);
    }
    Log::Error("{}: no font file found for {}", fileName_, setName);
    return {};
}

std::vector<FontSetSource> FontSetCatalog::ForLanguage(std::string_view language) const {
    std::vector<FontSetSource> sets;
    for (const auto& [name, set] : sets_)
        sets.push_back({name, Files(name, language)});
    return sets;
}

std::vector<FontSetSource> FontSetCatalog::ForGame(std::string_view language,
                                                   const std::vector<std::string>& texts) const {
    bool thai = false, cjk = false;
    for (const std::string& text : texts)
        for (char32_t c : Utf8::Decode(text)) {
            thai = thai || NeedsThai(c);
            cjk = cjk || NeedsCjk(c);
        }
    std::vector<std::string_view> names{kDefault};
    // The language's own set is added only when it differs, so the default is not listed twice:
    // "EN" gives one name, "JA" gives Fonts/DEF and Fonts/CJK.
    if (const std::string_view own = Localization::FontAssetFor(language); own != kDefault)
        names.push_back(own);
    std::vector<FontSetSource> sets;
    for (std::string_view name : names) {
        FontSetSource set{std::string(name), Files(name, language)};
        // Extra files are appended last so that they only fill in glyphs the set lacks. A Korean
        // game with a Thai nickname adds the result for Fonts/TH to both of its sets; with a
        // Korean nickname only Fonts/DEF is extended, since extra != name keeps Fonts/CJK from
        // being appended to itself.
        for (const auto& [needed, extra] : {std::pair{thai, std::string_view("Fonts/TH")},
                                            std::pair{cjk, std::string_view("Fonts/CJK")}})
            if (needed && extra != name && Has(extra))
                for (const FontFile& f : Files(extra, language))
                    set.files.push_back(f);
        sets.push_back(std::move(set));
    }
    return sets;
}

}  // namespace ab
