/*
 * Turns locale names and player input into the text table's language codes and decides which code
 * is current. Both paths meet in one static table: player input is compared with codes and English
 * names first, then cut to its language part and compared with the POSIX codes, which is all a
 * locale goes through. A pinned code lives in one function-local slot that is asked before the
 * environment. Nothing is cached, and the codes handed out are views of string literals.
 */
#include "services/Language.h"

#include <array>
#include <cstdlib>

namespace ab {
namespace {

// One language of the table: its code, its English name and the ISO 639 language parts of the
// POSIX locales that mean it ("iw" and "in" are the old names of Hebrew and Indonesian; the
// Serbo-Croatian code covers Serbian, Croatian and Bosnian; Norwegian covers Bokmål and Nynorsk).
struct LanguageRow {
    std::string_view code;
    std::string_view name;
    // Places a row does not use stay empty views, so a search has to skip them.
    std::array<std::string_view, 4> posix;
};

// Some codes differ from the POSIX part, as BY for "be" and CH-s for "zh", so a code cannot be
// made from a locale by changing its letter case.
constexpr std::array<LanguageRow, 40> kLanguages{{
    {"AF", "Afrikaans", {"af"}},
    {"AR", "Arabic", {"ar"}},
    {"EU", "Basque", {"eu"}},
    {"BY", "Belarusian", {"be"}},
    {"BG", "Bulgarian", {"bg"}},
    {"CA", "Catalan", {"ca"}},
    {"CH-s", "Chinese", {"zh"}},
    {"CS", "Czech", {"cs"}},
    {"DA", "Danish", {"da"}},
    {"NL", "Dutch", {"nl"}},
    {"EN", "English", {"en"}},
    {"ET", "Estonian", {"et"}},
    {"FO", "Faroese", {"fo"}},
    {"FI", "Finnish", {"fi"}},
    {"FR", "French", {"fr"}},
    {"DE", "German", {"de"}},
    {"EL", "Greek", {"el"}},
    {"IW", "Hebrew", {"he", "iw"}},
    {"HU", "Hungarian", {"hu"}},
    {"IS", "Icelandic", {"is"}},
    {"IN", "Indonesian", {"id", "in"}},
    {"IT", "Italian", {"it"}},
    {"JA", "Japanese", {"ja"}},
    {"KO", "Korean", {"ko"}},
    {"LV", "Latvian", {"lv"}},
    {"LT", "Lithuanian", {"lt"}},
    {"NO", "Norwegian", {"no", "nb", "nn"}},
    {"PL", "Polish", {"pl"}},
    {"PT", "Portuguese", {"pt"}},
    {"RO", "Romanian", {"ro"}},
    {"RU", "Russian", {"ru"}},
    {"SH", "Serbo-Croatian", {"sh", "sr", "hr", "bs"}},
    {"SK", "Slovak", {"sk"}},
    {"SL", "Slovenian", {"sl"}},
    {"ES", "Spanish", {"es"}},
    {"SV", "Swedish", {"sv"}},
    {"TH", "Thai", {"th"}},
    {"TR", "Turkish", {"tr"}},
    {"UK", "Ukrainian", {"uk"}},
    {"VI", "Vietnamese", {"vi"}},
}};

constexpr std::string_view kFallback = "EN";

// Folds ASCII letters only, so the result does not depend on the C locale of the process.
char Lower(char c) {
    return (c >= 'A' && c <= 'Z') ? static_cast<char>(c - 'A' + 'a') : c;
}

bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (Lower(a[i]) != Lower(b[i])) return false;
    return true;
}

// "pt_BR.UTF-8@euro" -> "pt"; "zh-Hans" -> "zh".
std::string_view LanguagePart(std::string_view locale) {
    // Without a separator the search gives npos and substr keeps the whole name. A name that
    // starts with one, such as ".UTF-8", gives an empty part.
    const size_t end = locale.find_first_of("_-.@");
    return locale.substr(0, end);
}

const LanguageRow* RowForPosix(std::string_view locale) {
    const std::string_view part = LanguagePart(locale);
    if (part.empty()) return nullptr;
    for (const LanguageRow& row : kLanguages)
        for (std::string_view p : row.posix)
            if (!p.empty() && EqualsIgnoreCase(p, part)) return &row;
    return nullptr;
}

bool IsEnglishAlias(std::string_view name) {
    const std::string_view part = LanguagePart(name);
    return EqualsIgnoreCase(part, "C") || EqualsIgnoreCase(part, "POSIX");
}

std::optional<std::string_view>& OverrideSlot() {
    static std::optional<std::string_view> code;
    return code;
}

}  // namespace

std::string_view Language::FromLocale(std::string_view locale) {
    if (const LanguageRow* row = RowForPosix(locale)) return row->code;
    return kFallback;
}

std::string Language::DeviceLocale() {
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return value;
    return {};
}

std::string_view Language::ISO() {
    if (const auto& pinned = OverrideSlot()) return *pinned;
    // The first variable with a value decides, even if its language is not listed: LC_ALL=eo with
    // LANG=de_DE gives EN, not DE. An empty LC_ALL is passed over.
    for (const char* variable : {"LC_ALL", "LC_MESSAGES", "LANG"})
        if (const char* value = std::getenv(variable); value && *value) return FromLocale(value);
    return kFallback;
}

std::optional<std::string_view> Language::Parse(std::string_view name) {
    if (name.empty()) return std::nullopt;
    // Whole names must be compared before the name is cut: "ch-s" would shrink to "ch", which no
    // row lists.
    for (const LanguageRow& row : kLanguages)
        if (EqualsIgnoreCase(row.code, name) || EqualsIgnoreCase(row.name, name)) return row.code;
    // FromLocale reaches EN for these through its fallback, but here an unmatched name means none,
    // so they need their own test. "C.UTF-8" passes because its language part is "C".
    if (IsEnglishAlias(name)) return kFallback;
    // A table code is also a prefix of many locale names ("ES" / "es_MX"), so codes are tried
    // first and locale names second.
    if (const LanguageRow* row = RowForPosix(name)) return row->code;
    return std::nullopt;
}

bool Language::SetOverride(std::string_view name, std::string* error) {
    const std::optional<std::string_view> code = Parse(name);
    if (!code) {
        if (error) {
            *error = "unknown language \"" + std::string(name) + "\"; expected one of";
            for (const LanguageRow& row : kLanguages)
                *error += " " + std::string(row.code);
            *error += ", a locale name such as pt_BR.UTF-8, or a language name such as Russian";
        }
        return false;
    }
    // The slot keeps this view after the call, which works because Parse returns a static literal
    // and not a piece of `name`.
    OverrideSlot() = *code;
    return true;
}

void Language::ClearOverride() {
    OverrideSlot().reset();
}

std::optional<std::string_view> Language::Override() {
    return OverrideSlot();
}

}  // namespace ab
