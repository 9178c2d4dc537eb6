/*
 * Defines the weapon table in code and keeps one mutable copy of it for the process. BuiltIn
 * builds a new table on each call, InitialData stores one in a static and hands out a reference,
 * and RestoreInitialData copies new records over the stored ones. A write through InitialData is
 * therefore seen by all its users until the restore.
 */
#include "profile/WeaponsData.h"

namespace ab {
namespace {

constexpr float kWeaponRadius = 1.6f;  // every built-in weapon reaches 1.6 units

using M = Perk::Modificator;
using S = ItemSource;
using Q = Quality;

WeaponData Row(const char* name, S source, Q quality, int rank, int price, int day, bool opened,
               int damage, float speed, std::vector<Perk> perks = {}) {
    // The values follow WeaponData's field order, with the literal 0 as `lvl`. Rank, price and day
    // are neighbours of one type, so swapping them would still compile.
    return WeaponData{name,   source, quality, rank,  price,         day,
                      opened, 0,      damage,  speed, kWeaponRadius, std::move(perks)};
}

}  // namespace

WeaponsData WeaponsData::BuiltIn() {
    // After source and quality come rank, price, day, opened, damage and speed. Axe1, for example,
    // is a daily reward with rank 0, price 6000 and day 5.
    return WeaponsData{{
        Row("Sword1", S::Rank, Q::Common, 0, 800, 0, true, 45, 1.0f),
        Row("Sword2", S::Rank, Q::Common, 0, 1000, 0, false, 37, 1.6f),
        Row("Club", S::Rank, Q::Common, 0, 1200, 0, false, 55, 0.75f),
        Row("Axe", S::Rank, Q::Rare, 2, 3000, 0, false, 55, 1.2f, {{M::Crit, 0.1f}}),
        Row("Sword3", S::Rank, Q::Rare, 4, 3500, 0, false, 48, 1.0f,
            {{M::Crit, 0.17f}, {M::Vampirism, 0.05f}}),
        Row("Hammer", S::Rank, Q::Rare, 6, 4000, 0, false, 78, 0.6f),
        Row("Axe1", S::DailyReward, Q::Epic, 0, 6000, 5, false, 51, 0.65f, {{M::Crit, 0.2f}}),
        Row("Katana", S::Rank, Q::Epic, 8, 8000, 0, false, 57, 1.0f,
            {{M::Crit, 0.2f}, {M::Evasion, 0.1f}}),
        Row("Naginata", S::Rank, Q::Epic, 10, 9000, 0, false, 66, 0.75f,
            {{M::Crit, 0.15f}, {M::Bleed, 0.2f}}),
        Row("BoneAxe", S::Rank, Q::Epic, 12, 10000, 0, false, 58, 0.6f,
            {{M::Crit, 0.1f}, {M::Vampirism, 0.05f}}),
        Row("Spear1", S::IncludedSet, Q::Epic, 0, 15000, 0, true, 82, 0.8f, {{M::Bleed, 0.1f}}),
        Row("CrystalSword", S::Rank, Q::Legend, 14, 20000, 0, false, 51, 1.5f,
            {{M::Crit, 0.35f}, {M::Bleed, 0.5f}, {M::Evasion, 0.15f}}),
        Row("CrystalHalberd", S::Rank, Q::Legend, 16, 25000, 0, false, 60, 1.0f,
            {{M::Crit, 0.15f}, {M::Bleed, 0.15f}, {M::Vampirism, 0.1f}}),
        Row("CrystalSwordDouble", S::Rank, Q::Legend, 18, 30000, 0, false, 87, 0.75f,
            {{M::Crit, 0.2f}}),
        Row("Spear5", S::Included, Q::Legend, 0, 30000, 0, true, 90, 0.9f,
            {{M::Crit, 0.15f}, {M::Bleed, 0.15f}, {M::Vampirism, 0.25f}}),
    }};
}

WeaponsData& WeaponsData::InitialData() {
    static WeaponsData table = BuiltIn();
    return table;
}

void WeaponsData::RestoreInitialData() {
    WeaponsData& table = InitialData();
    const WeaponsData authored = BuiltIn();
    // Records are assigned one by one so that the vector keeps its storage and pointers to its
    // elements stay valid. The index runs over the live table, so this needs a table that still
    // has as many records, in the same order, as the authored one.
    for (size_t i = 0; i < table.data.size(); ++i)
        table.data[i] = authored.data[i];
}

}  // namespace ab
