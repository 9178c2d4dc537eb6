#pragma once

#include <span>
#include <string_view>

namespace ab {

// One text key the game's code looks up in the localization table, with what the code passes.
struct TextKeyUse {
    std::string_view key;
    int tokens = 0;      // tokens the code passes; the English text may use at most these
    bool array = false;  // read with TranslateArray: every text must be a list of JSON strings
};

// Every key the code looks up by name, in one list: the game checks its text table against it
// when the table is loaded (Localization::Instance), so a key the code needs can never be
// missing from data/localization.json or ask for more tokens than the code gives. Keys that
// come from content (quest identifiers, perk and ability descriptions, authored labels) are not
// listed; a lookup of a missing key logs one warning per key at run time.
//
// Code that starts looking up a new key adds it to TextKeys.cpp, in its feature's block.
class TextKeys {
public:
    static std::span<const TextKeyUse> Used();
};

}  // namespace ab
