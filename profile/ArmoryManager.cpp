/*
 * Holds the working copy of the weapon and character tables, read from Preferences when the single
 * instance is made. Opening or upgrading an item changes that copy and writes the whole table
 * back. The random draws by quality are separate: they pick from the built-in tables, so what has
 * been opened or upgraded plays no part in them. The lowest quality for a draw can be derived from
 * a rank through the band tables.
 */
#include "profile/ArmoryManager.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

std::unique_ptr<ArmoryManager>& Slot() {
    static std::unique_ptr<ArmoryManager> instance;
    return instance;
}

// Quality bands of death-match bots: the first entry whose rank the account has reached.
struct Band {
    int fromRank;
    Quality quality;
};
// Entries must run from the highest rank down, since BandAt takes the first match: rank 12 fails
// 20, passes 9 and gives Epic, while rank 0 passes none and gives Common.
constexpr std::array<Band, 3> kCharacterBands{{
    {20, Quality::Legend},
    {9, Quality::Epic},
    {1, Quality::Rare},
}};
// At rank 1 no entry matches, so weapons are Common where characters are already Rare.
constexpr std::array<Band, 3> kWeaponBands{{
    {14, Quality::Legend},
    {8, Quality::Epic},
    {2, Quality::Rare},
}};

Quality BandAt(const std::array<Band, 3>& bands, int rank) {
    for (const Band& b : bands)
        if (rank >= b.fromRank) return b.quality;
    return Quality::Common;
}

// Both bounds are inclusive and rely on the order of the Quality values. A min above max matches
// nothing and so also falls back to the whole table. The result refers into the table passed in,
// not to a copy.
template <typename Record>
Record& Draw(std::vector<Record>& table, Quality min, Quality max, const char* kind) {
    std::vector<Record*> matching;
    for (Record& r : table)
        if (r.quality >= min && r.quality <= max) matching.push_back(&r);
    if (matching.empty()) {
        Log::Warn("no built-in {} has a quality from {} to {}; drawing from all of them", kind,
                  EnumName(min), EnumName(max));
        for (Record& r : table)
            matching.push_back(&r);
    }
    return *matching[Rng::Shared().Range(0, static_cast<int>(matching.size()))];
}

template <typename Record>
Record* Find(std::vector<Record>& table, std::string_view name) {
    for (Record& r : table)
        if (r.name == name) return &r;
    return nullptr;
}

}  // namespace

ArmoryManager& ArmoryManager::Instance() {
    if (!Slot()) Slot().reset(new ArmoryManager());
    return *Slot();
}

// Pointers from GetCharacterData and GetWeaponData end with the instance; the next Instance()
// reads the tables anew.
void ArmoryManager::ResetInstance() {
    Slot().reset();
}

namespace {

// Element by element, so pointers into `live` stay valid when the sizes agree.
template <typename Table>
void Refill(Table& live, const Table& stored) {
    // A changed size replaces the whole table, and pointers into it may then dangle. Otherwise
    // records are paired by index, not by name.
    if (live.data.size() != stored.data.size()) {
        live = stored;
        return;
    }
    for (size_t i = 0; i < live.data.size(); ++i)
        live.data[i] = stored.data[i];
}

}  // namespace

void ArmoryManager::ReloadInstance() {
    ArmoryManager* live = Slot().get();
    // With no instance yet there is nothing to refresh, as the first Instance() reads the stored
    // tables anyway.
    if (!live) return;
    Refill(live->weaponsData_, Preferences::Instance().GetWeaponsData());
    Refill(live->charactersData_, Preferences::Instance().GetCharactersData());
}

ArmoryManager::ArmoryManager() {
    // Weapons first, then characters: a fixed order, since each read may run its merge.
    weaponsData_ = Preferences::Instance().GetWeaponsData();
    charactersData_ = Preferences::Instance().GetCharactersData();
}

// Gives the live record, or null for an unknown name. Changes made through it are stored only when
// a later character call writes the table.
CharacterData* ArmoryManager::GetCharacterData(std::string_view name) {
    return Find(charactersData_.data, name);
}

WeaponData* ArmoryManager::GetWeaponData(std::string_view name) {
    return Find(weaponsData_.data, name);
}

// An unknown name changes no record, but the table is still written.
void ArmoryManager::OpenCharacter(std::string_view name) {
    for (CharacterData& c : charactersData_.data)
        if (c.name == name) c.isOpened = true;
    Preferences::Instance().SetCharactersData(charactersData_);
}

void ArmoryManager::OpenWeapon(std::string_view name) {
    for (WeaponData& w : weaponsData_.data)
        if (w.name == name) w.isOpened = true;
    Preferences::Instance().SetWeaponsData(weaponsData_);
}

// Only the name is taken from the argument, so a caller's own copy keeps its old level.
void ArmoryManager::UpgradeCharacter(const CharacterData& character) {
    const std::string name = character.name;  // the argument may be one of our own records
    for (CharacterData& c : charactersData_.data)
        if (c.name == name) ++c.lvl;
    Preferences::Instance().SetCharactersData(charactersData_);
}

void ArmoryManager::UpgradeWeapon(const WeaponData& weapon) {
    const std::string name = weapon.name;
    for (WeaponData& w : weaponsData_.data)
        if (w.name == name) ++w.lvl;
    Preferences::Instance().SetWeaponsData(weaponsData_);
}

// The rank must match exactly, so items of lower ranks do not count, and isOpened is not looked
// at.
bool ArmoryManager::HasNewItem(int rank) const {
    for (const WeaponData& w : weaponsData_.data)
        if (w.rank == rank) return true;
    for (const CharacterData& c : charactersData_.data)
        if (c.rank == rank) return true;
    return false;
}

Quality ArmoryManager::MinCharacterQualityAt(int rank) {
    return BandAt(kCharacterBands, rank);
}
Quality ArmoryManager::MinWeaponQualityAt(int rank) {
    return BandAt(kWeaponBands, rank);
}

Quality ArmoryManager::GetMinCharacterQuality() const {
    return MinCharacterQualityAt(RankManager::Instance().Rank());
}
Quality ArmoryManager::GetMinWeaponQuality() const {
    return MinWeaponQualityAt(RankManager::Instance().Rank());
}

CharacterData& ArmoryManager::GetCharacterDataByQuality(Quality max) {
    return GetCharacterDataByQuality(Quality::Common, max);
}
// Draws from the built-in records, so the result carries their starting values and not the levels
// held in charactersData_.
CharacterData& ArmoryManager::GetCharacterDataByQuality(Quality min, Quality max) {
    return Draw(CharactersData::InitialData().data, min, max, "character");
}
WeaponData& ArmoryManager::GetWeaponDataByQuality(Quality max) {
    return GetWeaponDataByQuality(Quality::Common, max);
}
WeaponData& ArmoryManager::GetWeaponDataByQuality(Quality min, Quality max) {
    return Draw(WeaponsData::InitialData().data, min, max, "weapon");
}

}  // namespace ab
