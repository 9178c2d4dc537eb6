#pragma once

#include <vector>

#include "profile/WeaponData.h"

namespace ab {

// The weapon catalogue: the player's copy (stored by Preferences) or the built-in table.
struct WeaponsData {
    std::vector<WeaponData> data;

    // The built-in table, created on first use and kept for the process; its records are
    // shared objects whose `lvl` the bot generator writes.
    static WeaponsData& InitialData();
    // A fresh copy of the table as authored (every `lvl` 0), for new profiles and the merge.
    static WeaponsData BuiltIn();
    // Puts InitialData back to the authored values in place.
    static void RestoreInitialData();

    bool operator==(const WeaponsData&) const = default;
};

}  // namespace ab
