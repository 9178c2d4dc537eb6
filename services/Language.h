#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace ab {

// The language the player reads, as a code of the text table: "EN", "RU", "DE", "CH-s" …
//
// The device language comes from the POSIX locale of the process, read in the usual order of
// precedence: LC_ALL, then LC_MESSAGES, then LANG (the first one set and not empty). A locale
// name such as "pt_BR.UTF-8", "zh_CN", "sr_RS@latin" or "C" is reduced to its language part and
// mapped to the table's code; a language the table does not list, "C" and "POSIX" give "EN".
// All Chinese variants share "CH-s".
//
// The player can pin a language with `--language CODE` (SetOverride); it then wins over the
// device. Codes returned point into static storage and stay valid for the whole run.
class Language {
public:
    // The current code. Asked anew on every call, so a changed locale or override shows at once.
    static std::string_view ISO();

    // The code for a POSIX locale name; "EN" for anything the table does not list.
    static std::string_view FromLocale(std::string_view locale);

    // The locale name of the device: LC_ALL, LC_MESSAGES or LANG, empty when none is set.
    static std::string DeviceLocale();

    // The code for what a player may type after `--language`: a table code in any letter case
    // ("RU", "ch-s"), a POSIX locale of a listed language ("pt_BR.UTF-8"), "C" / "POSIX" for
    // English, or the language's English name ("Portuguese"). None for anything else.
    static std::optional<std::string_view> Parse(std::string_view name);

    // Pins the language. An unknown name changes nothing, returns false and, when `error` is
    // given, says why and which codes are accepted.
    static bool SetOverride(std::string_view name, std::string* error = nullptr);
    static void ClearOverride();
    static std::optional<std::string_view> Override();
};

}  // namespace ab
