/*
 * Derives text keys and readable names from record names by comparing each character with the one
 * before it, keeping no state between calls.
 */
#include "services/ItemNames.h"

#include <cctype>

#include "services/Localization.h"

namespace ab {
namespace {

bool Upper(char c) {
    // The cast is needed because isupper is undefined for negative values other than EOF, which a
    // plain char can hold.
    return std::isupper(static_cast<unsigned char>(c)) != 0;
}
bool Lower(char c) {
    return std::islower(static_cast<unsigned char>(c)) != 0;
}
bool Digit(char c) {
    return std::isdigit(static_cast<unsigned char>(c)) != 0;
}

}  // namespace

std::string ItemNames::Key(std::string_view name) {
    std::string key = "item_";
    for (size_t i = 0; i < name.size(); ++i) {
        const char c = name[i];
        if (i > 0 && Upper(c) && (Lower(name[i - 1]) || Digit(name[i - 1]))) key += '_';
        key += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    return key;
}

std::string ItemNames::Display(std::string_view name) {
    const Localization& texts = Localization::Instance();
    const std::string key = Key(name);
    // HasKey is asked first because translating an unknown key logs a warning and gives an empty
    // text.
    return texts.HasKey(key) ? texts.Translate(key) : Spaced(name);
}

std::string ItemNames::Spaced(std::string_view name) {
    std::string out;
    for (size_t i = 0; i < name.size(); ++i) {
        const char prev = i > 0 ? name[i - 1] : ' ';
        // Unlike in Key, a capital after a digit starts no new word: "Axe1B" becomes "Axe 1B" here
        // but "item_axe1_b" there.
        const bool word = Upper(name[i]) && Lower(prev);
        const bool number = Digit(name[i]) && (Lower(prev) || Upper(prev));
        if (i > 0 && (word || number)) out += ' ';
        out += name[i];
    }
    return out;
}

}  // namespace ab
