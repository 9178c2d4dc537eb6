#pragma once

#include "menus/ItemCell.h"

namespace ab {

struct CharacterData;

// A cell of the character screen; its object is named after a catalogue character.
class CharacterCell : public ItemCell {
public:
    // The player's record of this character (ArmoryManager), or nullptr for a name the
    // catalogue does not know (a fault of the scene).
    CharacterData* Data() const;
    ItemRecord Record() const override;
};

}  // namespace ab
