#pragma once

#include <string_view>

#include "profile/CharactersData.h"
#include "profile/Quality.h"
#include "profile/WeaponsData.h"

namespace ab {

// The player's copy of the catalogue: which characters and weapons are owned and at which
// upgrade level. Every change is written back through Preferences before the call returns.
// Also draws bot equipment from the built-in tables and gives the quality band bots get at the
// player's rank.
//
// A lazily created singleton: the first Instance() reads the weapon catalogue, then the
// character catalogue (each read runs the version merge when needed). ResetInstance() drops it
// so the next Instance() reads the store again; pointers and references into the old one
// dangle. Main thread only.
class ArmoryManager {
public:
    static constexpr int MaxUpgradeLevel = 30;

    static ArmoryManager& Instance();
    static void ResetInstance();
    // Reads the catalogue from the store again into the live instance, if there is one: after
    // a change that was not stored. Records keep their addresses when the tables keep their
    // sizes.
    static void ReloadInstance();

    // The live records (read-only here; change them through the operations below).
    const WeaponsData& weaponsData() const { return weaponsData_; }
    const CharactersData& charactersData() const { return charactersData_; }

    // The first record with exactly this name, or nullptr. The pointer stays valid for the
    // life of the instance.
    CharacterData* GetCharacterData(std::string_view name);
    WeaponData* GetWeaponData(std::string_view name);

    // Open or upgrade every record with the record's (or the given) name, then store the whole
    // catalogue. Balance, rank and level cap are the caller's to check. A name that is not in
    // the catalogue changes nothing, but the catalogue is still written back.
    void OpenCharacter(const CharacterData& character) { OpenCharacter(character.name); }
    void OpenCharacter(std::string_view name);
    void OpenWeapon(const WeaponData& weapon) { OpenWeapon(weapon.name); }
    void OpenWeapon(std::string_view name);
    void UpgradeCharacter(const CharacterData& character);
    void UpgradeWeapon(const WeaponData& weapon);

    // True if any weapon, or else any character, of the player's catalogue has exactly `rank`.
    bool HasNewItem(int rank) const;

    // The quality bands of death-match bots at the current account rank (RankManager).
    Quality GetMinCharacterQuality() const;
    Quality GetMinWeaponQuality() const;
    static Quality MinCharacterQualityAt(int rank);
    static Quality MinWeaponQualityAt(int rank);

    // Uniform draws (one Rng::Shared() integer) among the built-in records with quality at most
    // `max`, or within [min, max], in table order. They return the shared built-in objects
    // themselves, whose `lvl` the bot generator then writes. A range that matches nothing
    // (min above max) logs a warning and draws from the whole table instead.
    static CharacterData& GetCharacterDataByQuality(Quality max);
    static CharacterData& GetCharacterDataByQuality(Quality min, Quality max);
    static WeaponData& GetWeaponDataByQuality(Quality max);
    static WeaponData& GetWeaponDataByQuality(Quality min, Quality max);

private:
    ArmoryManager();

    WeaponsData weaponsData_;
    CharactersData charactersData_;
};

}  // namespace ab
