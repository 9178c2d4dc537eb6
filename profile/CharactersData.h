#pragma once

#include <vector>

#include "profile/CharacterData.h"

namespace ab {

// The character catalogue: the player's copy (stored by Preferences) or the built-in table.
struct CharactersData {
    std::vector<CharacterData> data;

    // The built-in table, created on first use and kept for the process. Its records are shared
    // objects: the bot generator writes a bot's `lvl` into the record it drew.
    static CharactersData& InitialData();
    // A fresh copy of the table as authored (every `lvl` 0). New profiles and the catalogue
    // merge start from this, never from InitialData, so a bot's level written into a shared
    // record can never leak into the player's catalogue.
    static CharactersData BuiltIn();
    // Puts InitialData back to the authored values in place (the same objects stay); for a
    // fresh start inside one process (tests, tools).
    static void RestoreInitialData();

    bool operator==(const CharactersData&) const = default;
};

}  // namespace ab
