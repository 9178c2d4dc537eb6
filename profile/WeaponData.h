#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/ItemSource.h"
#include "profile/Perk.h"
#include "profile/Quality.h"

namespace ab {

// One melee weapon of the catalogue and the player's ownership of it. The first eight fields
// match CharacterData; field order is the order of the persisted JSON keys.
struct WeaponData {
    std::string name;  // unique key; also the weapon template's and selection cell's name
    ItemSource source = ItemSource::Rank;
    Quality quality = Quality::Common;
    std::int32_t rank = 0;
    std::int32_t price = 0;
    std::int32_t day = 0;
    bool isOpened = false;
    std::int32_t lvl = 0;
    std::int32_t damage = 0;  // at level 0
    float speed = 0;          // attack speed multiplier
    float radius = 0;         // attack radius, world units
    std::vector<Perk> perks;

    bool operator==(const WeaponData&) const = default;
};

}  // namespace ab
