/*
 * Loads the text table, validates it and then answers lookups from memory. Construction turns each
 * key into a row of texts indexed by position in one shared language list with English at 0, so a
 * lookup finds the language's column and falls back by reading column 0. The font set is chosen at
 * the end of construction, while displayed texts follow the current language at each call. Lookups
 * for display log missing keys; checks and raw reads use a silent search.
 */
#include "services/Localization.h"

#include <algorithm>
#include <array>
#include <optional>
#include <utility>

#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/Paths.h"
#include "services/Language.h"

namespace ab {
namespace {

constexpr std::string_view kEnglish = "EN";
constexpr std::string_view kTableFile = "localization.json";

std::unique_ptr<Localization>& InstanceSlot() {
    static std::unique_ptr<Localization> instance;
    return instance;
}

bool IsLowerSnakeCase(std::string_view key) {
    if (key.empty()) return false;
    return std::all_of(key.begin(), key.end(), [](char c) {
        return (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '_';
    });
}

// The number of tokens a pattern asks for: the smallest count it is valid with, or none when
// it is malformed or asks for more than the table allows.
std::optional<int> TokenCount(std::string_view pattern) {
    // Counts are tried upwards, so the first that fits is the smallest: "{0} of {1}" fails with 0
    // and 1 and gives 2.
    for (int n = 0; n <= Localization::kMaxTokens; ++n)
        if (TextFormat::IsValidPattern(pattern, n)) return n;
    return std::nullopt;
}

// TextFormat takes its arguments as an initializer list, which cannot be built from a run-time
// list; one small function per token count bridges the two.
using TextTokensFormatter = std::string (*)(std::string_view, std::span<const std::string>);

template <size_t N>
std::string FormatTextTokens(std::string_view pattern, std::span<const std::string> tokens) {
    // Expands to one FormatArg per index, so N = 2 passes tokens[0] and tokens[1] as the list. The
    // caller must supply at least N tokens.
    return [&]<size_t... I>(std::index_sequence<I...>) {
        return TextFormat::Format(pattern, {FormatArg(tokens[I])...});
    }
    (std::make_index_sequence<N>{});
}

// Place n holds the formatter for n tokens. Zero tokens needs a place too, hence kMaxTokens + 1
// entries: 11 for a limit of 10.
constexpr auto kTextTokensFormatters = []<size_t... N>(std::index_sequence<N...>) {
    return std::array<TextTokensFormatter, sizeof...(N)>{&FormatTextTokens<N>...};
}
(std::make_index_sequence<Localization::kMaxTokens + 1>{});

std::optional<std::vector<std::string>> ParseArrayText(const std::string& text) {
    // The added brackets make the stored items a JSON array: "A","B" gives two items, and an empty
    // text gives an empty list, which is distinct from none. The false argument turns bad JSON
    // into a discarded value in place of an exception, so a lookup can report it and go on.
    const auto doc = nlohmann::json::parse("[" + text + "]", nullptr, false);
    if (doc.is_discarded() || !doc.is_array()) return std::nullopt;
    std::vector<std::string> items;
    items.reserve(doc.size());
    for (const auto& item : doc) {
        if (!item.is_string()) return std::nullopt;
        items.push_back(item.get<std::string>());
    }
    return items;
}

}  // namespace

Localization& Localization::Instance() {
    std::unique_ptr<Localization>& slot = InstanceSlot();
    if (!slot) {
        // The table reaches the slot only after loading and the key check have both passed. If
        // either throws, the slot stays empty and the next call reads the file again.
        auto table = std::make_unique<Localization>(Load(Paths::Content(std::string(kTableFile))));
        table->CheckUsedKeys(TextKeys::Used());
        slot = std::move(table);
    }
    return *slot;
}

void Localization::ResetInstance() {
    InstanceSlot().reset();
}

Localization Localization::Load(const std::filesystem::path& file) {
    const nlohmann::json doc = JsonNode::LoadFile(file);
    return Localization(doc, file.string());
}

Localization::Localization(const nlohmann::json& table, std::string fileName)
    : fileName_(std::move(fileName)), languages_{std::string(kEnglish)} {
    const JsonNode root = JsonNode::Root(table, fileName_);
    if (!root.IsObject()) root.Fail("an object whose members are text keys");
    if (root.Keys().empty())
        throw ContentError(fileName_, "/", "expected at least one text key, found an empty object");
    for (const std::string& key : root.Keys()) {
        const JsonNode texts = root[key];
        if (!IsLowerSnakeCase(key))
            texts.Fail("a text key in lower snake case, not \"" + key + "\"");
        if (!texts.IsObject()) texts.Fail("an object from language codes to texts");
        // English is read before the other texts because its token count is the limit for every
        // text of the key.
        const JsonNode english = texts[kEnglish];
        const std::string englishText = english.NonEmptyString();
        const std::optional<int> tokens = TokenCount(englishText);
        if (!tokens)
            english.Fail("a text pattern with well-formed placeholders {0} to {" +
                         std::to_string(kMaxTokens - 1) + "} and doubled literal braces");
        Entry entry(languages_.size());
        for (const std::string& code : texts.Keys()) {
            const JsonNode node = texts[code];
            std::string text = node.String();
            // With the English text "{0} wins" the count is 1, so a translation using {1} is
            // refused.
            if (!TextFormat::IsValidPattern(text, *tokens))
                node.Fail("a well-formed text pattern using only the placeholders of the " +
                          std::string(kEnglish) + " text");
            int index = LanguageIndex(code);
            // A code met for the first time gets the next column. This row grows at once, but rows
            // stored earlier stay short until the loop that follows.
            if (index < 0) {
                index = static_cast<int>(languages_.size());
                languages_.push_back(code);
            }
            if (static_cast<size_t>(index) >= entry.size()) entry.resize(index + 1);
            entry[index] = Text{std::move(text), true};
        }
        dictionary_.emplace(key, std::move(entry));
    }
    // Widens earlier rows to the final language list. A row of 1 text gets 2 absent ones if the
    // list ended with 3 codes. Lookups index rows by language column without a size test, so they
    // depend on this.
    for (auto& [key, entry] : dictionary_)
        entry.resize(languages_.size());
    SelectAsset();
}

int Localization::LanguageIndex(std::string_view code) const {
    // A handful of codes: a scan beats hashing.
    for (size_t i = 0; i < languages_.size(); ++i)
        if (languages_[i] == code) return static_cast<int>(i);
    return -1;
}

const Localization::Entry* Localization::Find(std::string_view key) const {
    const auto it = dictionary_.find(key);
    return it == dictionary_.end() ? nullptr : &it->second;
}

const Localization::Entry* Localization::Lookup(std::string_view key) const {
    const Entry* entry = Find(key);
    if (!entry && missingLogged_.find(key) == missingLogged_.end()) {
        // The set is mutable because lookups are const but still have to remember which keys were
        // reported.
        missingLogged_.emplace(key);
        Log::Warn("{}: no text for the key \"{}\"; showing an empty text", fileName_, key);
    }
    return entry;
}

void Localization::CheckUsedKeys(std::span<const TextKeyUse> used) const {
    for (const TextKeyUse& use : used) {
        const Entry* entry = Find(use.key);
        const std::string key(use.key);
        if (!entry)
            throw ContentError(fileName_, "/",
                               "expected a text for the key \"" + key + "\", which the game shows");
        const std::string& english = (*entry)[0].value;
        // Counting the English text is enough, as construction has held each translation to its
        // count. When the game passes 2 tokens, "{0}" counts 1 and is accepted, while "{2}" counts
        // 3 and is refused.
        const std::optional<int> tokens = TokenCount(english);
        if (!tokens || *tokens > use.tokens)
            throw ContentError(fileName_, "/" + key + "/" + std::string(kEnglish),
                               "expected a text with at most " + std::to_string(use.tokens) +
                                   " placeholders (the game passes " + std::to_string(use.tokens) +
                                   " tokens), found \"" + english + "\"");
        if (!use.array) continue;
        // Absent translations are passed over, since TranslateArray reads the English text for
        // them.
        for (size_t i = 0; i < languages_.size(); ++i)
            if ((*entry)[i].present && !ParseArrayText((*entry)[i].value))
                throw ContentError(fileName_, "/" + key + "/" + languages_[i],
                                   "expected a list of JSON strings (\"First\",\"Second\"), "
                                   "as the game reads this key as a list");
    }
}

const std::string* Localization::Pattern(std::string_view key) const {
    const Entry* entry = Lookup(key);
    if (!entry) return nullptr;
    const int index = LanguageIndex(Language::ISO());
    // Index -1 (a language the table lacks) and 0 (English itself) both take the English text
    // below. An absent translation has an empty value, so one test covers absent and empty texts.
    // The pointer refers to the table's own string.
    if (index > 0 && !(*entry)[index].value.empty()) return &(*entry)[index].value;
    return &(*entry)[0].value;
}

std::string Localization::Translate(std::string_view key,
                                    std::initializer_list<FormatArg> tokens) const {
    const std::string* pattern = Pattern(key);
    return pattern ? TextFormat::Format(*pattern, tokens) : std::string();
}

std::string Localization::Translate(std::string_view key,
                                    std::span<const std::string> tokens) const {
    const std::string* pattern = Pattern(key);
    if (!pattern) return {};
    // The count selects the formatter, so it must stay inside the array: 12 tokens become 10 and
    // the last two are dropped.
    const size_t used = std::min<size_t>(tokens.size(), kMaxTokens);
    return kTextTokensFormatters[used](*pattern, tokens.first(used));
}

std::vector<std::string> Localization::TranslateArray(std::string_view key) const {
    const Entry* entry = Lookup(key);
    if (!entry) return {};
    const std::string_view language = Language::ISO();
    const int index = LanguageIndex(language);
    // Tests `present` and not emptiness, unlike Pattern: an empty translation is a valid empty
    // list and must not bring back the English items.
    const bool own = index >= 0 && (*entry)[index].present;
    const std::string& text = own ? (*entry)[index].value : (*entry)[0].value;
    if (auto items = ParseArrayText(text)) return std::move(*items);
    Log::Warn("{}: the {} text of \"{}\" is not a list of JSON strings", fileName_,
              own ? language : kEnglish, key);
    // Skipped when the English text was the one that failed, since parsing it again would fail the
    // same way.
    if (own && index != 0)
        if (auto items = ParseArrayText((*entry)[0].value)) return std::move(*items);
    return {};
}

bool Localization::HasKey(std::string_view key) const {
    return Find(key) != nullptr;
}

std::vector<std::string> Localization::Keys() const {
    std::vector<std::string> keys;
    keys.reserve(dictionary_.size());
    for (const auto& [key, entry] : dictionary_)
        keys.push_back(key);
    std::sort(keys.begin(), keys.end());
    return keys;
}

const std::string* Localization::RawText(std::string_view key, std::string_view language) const {
    const Entry* entry = Find(key);
    const int index = LanguageIndex(language);
    // English is not substituted here, so a caller can tell an absent translation (null) from an
    // empty one.
    if (!entry || index < 0 || !(*entry)[index].present) return nullptr;
    return &(*entry)[index].value;
}

std::vector<std::string> Localization::TextsFor(std::string_view language) const {
    const int index = LanguageIndex(language);
    std::vector<std::string> texts;
    for (const std::string& key : Keys()) {
        // Keys() lists the dictionary itself, so Find cannot return null here. The choice below
        // has to match the one in Pattern, or the gathered texts would differ from those drawn.
        const Entry& entry = *Find(key);
        const bool own = index > 0 && !entry[index].value.empty();
        texts.push_back(entry[own ? index : 0].value);
    }
    return texts;
}

void Localization::SelectAsset() {
    fontAsset_ = FontAssetFor(Language::ISO());
}

std::string_view Localization::FontAssetFor(std::string_view language) {
    // The font sets by language code; every other code draws with the default set.
    static constexpr std::array<std::pair<std::string_view, std::string_view>, 5> kFontAssets{{
        {"DEF", "Fonts/DEF"},
        {"TH", "Fonts/TH"},
        {"JA", "Fonts/CJK"},
        {"KO", "Fonts/CJK"},
        {"CH-s", "Fonts/CJK"},
    }};
    for (const auto& [code, set] : kFontAssets)
        if (code == language) return set;
    // The first row doubles as the default and must stay first. A code without a row, such as RU,
    // ends here with "Fonts/DEF".
    return kFontAssets[0].second;
}

}  // namespace ab
