#pragma once

#include "menus/ItemCell.h"

namespace ab {

struct WeaponData;

// A cell of the weapon screen; its object is named after a catalogue weapon.
class WeaponCell : public ItemCell {
public:
    WeaponData* Data() const;
    ItemRecord Record() const override;
};

}  // namespace ab
