#pragma once

#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {

// The stored JSON form of the catalogue: {"data":[record, ...]}, each record with its twelve
// keys in field order, enumerations as numbers, "perks" as [{"modificator":n,"value":x}].
// Reading is strict about kinds and lenient about absence: a missing key of a record keeps the
// field's default, anything else that does not fit (not JSON, no "data" or an empty one, a
// string where a number belongs, an enumeration number out of range) makes the whole text
// unreadable (none). A `lvl` outside 0..ArmoryManager::MaxUpgradeLevel reads as the nearest
// bound, with a warning.
class CatalogueJson {
public:
    static nlohmann::ordered_json ToJson(const CharacterData& c);
    static nlohmann::ordered_json ToJson(const WeaponData& w);
    static std::string Write(const CharactersData& table);
    static std::string Write(const WeaponsData& table);

    static std::optional<CharactersData> ReadCharacters(std::string_view text);
    static std::optional<WeaponsData> ReadWeapons(std::string_view text);
};

}  // namespace ab
