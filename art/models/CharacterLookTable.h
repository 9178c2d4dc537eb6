#pragma once

#include <string_view>
#include <vector>

#include "art/models/CharacterLook.h"

namespace ab {

// The looks of the 20 catalogue characters, in catalogue order, keyed by the record's exact
// name ("Warrior" … "Admiral").
class CharacterLookTable {
public:
    static const std::vector<CharacterLook>& All();
    // The look of a character record, or nullptr for a name that is not in the catalogue.
    static const CharacterLook* Find(std::string_view name);
};

}  // namespace ab
