#pragma once

#include <string>
#include <string_view>

namespace ab {

// What the player reads for a catalogue item: a character or weapon record is named in code
// and in the profile by its record name ("VikingChief", "Axe1"), and shown by the text of
// "item_" and that name in lower snake case ("item_viking_chief", "item_axe1") in the
// player's language. Every shown screen (the selection cells, the rank-up window, the daily
// reward) goes through Display.
class ItemNames {
public:
    // "item_viking_chief" for "VikingChief": an underscore before each capital that follows a
    // small letter or a digit, then everything in small letters.
    static std::string Key(std::string_view recordName);
    // The localized name; the record name with its words spaced ("Viking Chief") when the
    // table has no text for it, so a new item shows readably before it is translated.
    static std::string Display(std::string_view recordName);
    // "Viking Chief" for "VikingChief", "Axe 1" for "Axe1".
    static std::string Spaced(std::string_view recordName);
};

}  // namespace ab
