#pragma once

#include <filesystem>
#include <initializer_list>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/TextFormat.h"
#include "services/TextKeys.h"

namespace ab {

// Every visible text of the game, looked up by key in the player's language (Language::ISO),
// with English as the fallback, plus the font set that can draw that language.
//
// The table is the content file data/localization.json ("localization"): an object whose member
// names are text keys (lower snake case) and whose values are objects from language codes to
// texts. A text is a composite pattern ("{0}", "{0:F1}", "{{"). A text read with TranslateArray
// holds the items of a JSON array without its brackets: "\"First blood!\",\"Double kill!\"".
// On load the table must hold at least one key, every key must have a non-empty "EN" text,
// every text must be a string and a well-formed pattern, and no translation may ask for a token
// its English text does not use; anything else is a ContentError naming the file and the key.
//
// Instance() builds the table on first use and also checks it against every key the code looks
// up (TextKeys). The app calls it once at start-up so that a broken table stops the program
// there (a load boundary) and never inside a frame. Looking up a key the table does not have
// gives an empty text and logs one warning for that key.
class Localization {
public:
    // Most tokens one text may use ("{0}" … "{9}").
    static constexpr int kMaxTokens = 10;

    static Localization& Instance();
    // Drops the table; the next Instance() reads the file again and chooses the font again.
    static void ResetInstance();

    // Reads and validates a table file. Throws ContentError.
    static Localization Load(const std::filesystem::path& file);
    // Validates a parsed table; `fileName` names it in errors. Throws ContentError.
    Localization(const nlohmann::json& table, std::string fileName);

    // Throws ContentError naming the file and the key unless every key of `used` is in the
    // table, its English text uses at most the tokens the code passes and, for a key read as
    // an array, every text of it is a list of JSON strings.
    void CheckUsedKeys(std::span<const TextKeyUse> used) const;

    // The text of `key` in the current language with the tokens put in; the "EN" text when the
    // language has none or an empty one; an empty text for an unknown key (logged once a key).
    std::string Translate(std::string_view key, std::initializer_list<FormatArg> tokens = {}) const;
    // The same with text tokens, as labels authored in a scene carry them. At most kMaxTokens
    // are used.
    std::string Translate(std::string_view key, std::span<const std::string> tokens) const;

    // The text of `key` read as an array: the current language's text when the key has that
    // language at all (an empty text gives an empty array, without falling back), else the
    // "EN" text. An unknown key gives an empty array. A text that is not a list of JSON strings
    // is logged as a content fault and read from "EN" instead.
    std::vector<std::string> TranslateArray(std::string_view key) const;

    bool HasKey(std::string_view key) const;
    // Keys in no particular order; for content checks.
    std::vector<std::string> Keys() const;
    // The raw, unformatted text of `key` in `language`, or null when there is none.
    const std::string* RawText(std::string_view key, std::string_view language) const;
    // Every text a player reading `language` can see (its own non-empty text, else the English
    // one), unformatted and sorted by key: what the font atlas needs glyphs for.
    std::vector<std::string> TextsFor(std::string_view language) const;

    // The font set ("Fonts/DEF", "Fonts/TH" or "Fonts/CJK") for the language at the time the
    // table was built. It does not follow a later language change.
    const std::string& FontAsset() const { return fontAsset_; }
    // Chooses FontAsset for the current language (done once when the table is built).
    void SelectAsset();
    // The font set that draws `language`: "TH" -> "Fonts/TH"; "JA", "KO", "CH-s" ->
    // "Fonts/CJK"; everything else the default set "Fonts/DEF".
    static std::string_view FontAssetFor(std::string_view language);

private:
    struct Text {
        std::string value;
        bool present = false;
    };
    struct KeyHash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
    };
    using Entry = std::vector<Text>;  // indexed like languages_

    int LanguageIndex(std::string_view code) const;
    const Entry* Find(std::string_view key) const;
    // Find for a lookup by the game: a missing key is logged, once.
    const Entry* Lookup(std::string_view key) const;
    const std::string* Pattern(std::string_view key) const;

    std::string fileName_;
    std::vector<std::string> languages_;  // codes in the order first met; "EN" is index 0
    std::unordered_map<std::string, Entry, KeyHash, std::equal_to<>> dictionary_;
    std::string fontAsset_;
    mutable std::unordered_set<std::string, KeyHash, std::equal_to<>> missingLogged_;
};

}  // namespace ab
