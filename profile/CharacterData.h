#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "profile/ItemSource.h"
#include "profile/Perk.h"
#include "profile/Quality.h"

namespace ab {

// One playable character of the catalogue: the body (health, armor, move speed, passive perks)
// and the player's ownership of it. Field order is the order of the persisted JSON keys.
struct CharacterData {
    std::string name;  // unique key; also the model's and the selection cell's name
    ItemSource source = ItemSource::Rank;
    Quality quality = Quality::Common;
    std::int32_t rank = 0;    // account rank (0-based) from which it can be opened
    std::int32_t price = 0;   // coins to open; base of the upgrade price
    std::int32_t day = 0;     // carried and saved; nothing reads it
    bool isOpened = false;    // owned by the player
    std::int32_t lvl = 0;     // upgrade level, 0 .. ArmoryManager::MaxUpgradeLevel
    std::int32_t health = 0;  // at level 0
    std::int32_t armor = 0;   // at level 0
    float speed = 0;          // movement speed, world units per second
    std::vector<Perk> perks;

    bool operator==(const CharacterData&) const = default;
};

}  // namespace ab
