/*
 * Converts whole catalogue tables to JSON text and back. One template per direction walks the
 * table, and overloads for the two record types add their own fields to the shared ones. When
 * reading, each record and each perk gets its own StoredJsonReader, whose state is checked after
 * its fields have been read. A bad perk fails its record and a bad record fails the table, so a
 * caller receives a complete table or none. ordered_json keeps insertion order, so the order of
 * the assignments is the order of the stored keys.
 */
#include "profile/CatalogueJson.h"

#include <algorithm>

#include "platform/core/Log.h"
#include "profile/ArmoryManager.h"
#include "profile/StoredJsonReader.h"

namespace ab {
namespace {

using Json = nlohmann::ordered_json;

// Starting from Json::array() makes an empty list come out as []; a default Json would be written
// as null.
Json PerksToJson(const std::vector<Perk>& perks) {
    Json out = Json::array();
    for (const Perk& p : perks) {
        Json j;
        j["modificator"] = static_cast<std::int32_t>(p.modificator);
        j["value"] = StoredJsonReader::FloatValue(p.value);
        out.push_back(std::move(j));
    }
    return out;
}

void ReadPerks(StoredJsonReader& r, std::vector<Perk>& out) {
    const Json* perks = r.Member("perks");
    if (!perks) return;
    // Absent perks leave the list empty, but perks of another kind make the record unreadable.
    if (!perks->is_array()) return r.Fail();
    for (const Json& p : *perks) {
        StoredJsonReader pr(p);
        Perk perk;
        pr.Enum("modificator", perk.modificator, Perk::kModificatorCount);
        pr.Float("value", perk.value);
        // The perk has its own reader, so its failure has to be passed on to the record's reader
        // by hand. The perk is appended only after this check.
        if (!pr.ok()) return r.Fail();
        out.push_back(perk);
    }
}

// The eight fields characters and weapons share, in their stored order.
template <typename Record>
void WriteCommon(Json& j, const Record& r) {
    j["name"] = r.name;
    j["source"] = static_cast<std::int32_t>(r.source);
    j["quality"] = static_cast<std::int32_t>(r.quality);
    j["rank"] = r.rank;
    j["price"] = r.price;
    j["day"] = r.day;
    j["isOpened"] = r.isOpened;
    j["lvl"] = r.lvl;
}

template <typename Record>
void ReadCommon(StoredJsonReader& r, Record& rec) {
    r.String("name", rec.name);
    r.Enum("source", rec.source, kItemSourceCount);
    r.Enum("quality", rec.quality, kQualityCount);
    r.Int("rank", rec.rank);
    r.Int("price", rec.price);
    r.Int("day", rec.day);
    r.Bool("isOpened", rec.isOpened);
    r.Int("lvl", rec.lvl);
    // The game never stores a level outside 0..MaxUpgradeLevel; one that is (a damaged or
    // edited profile) would overflow every stat formula, so it is read as the nearest bound.
    const std::int32_t level = std::clamp(rec.lvl, 0, ArmoryManager::MaxUpgradeLevel);
    // Warns only while the record is still readable; after a failed field it is rejected anyway. A
    // stored 45 becomes 30 and a stored -3 becomes 0.
    if (r.ok() && level != rec.lvl) {
        Log::Warn(
            "The stored catalogue gives \"{}\" the level {}; reading it as {} (levels go "
            "from 0 to {})",
            rec.name, rec.lvl, level, ArmoryManager::MaxUpgradeLevel);
        rec.lvl = level;
    }
}

// ReadTable picks between this overload and the weapon one by its table's record type. Fields are
// read even after an earlier one failed, and the result reports them all together.
bool ReadRecord(StoredJsonReader& r, CharacterData& c) {
    ReadCommon(r, c);
    r.Int("health", c.health);
    r.Int("armor", c.armor);
    r.Float("speed", c.speed);
    ReadPerks(r, c.perks);
    return r.ok();
}

bool ReadRecord(StoredJsonReader& r, WeaponData& w) {
    ReadCommon(r, w);
    r.Int("damage", w.damage);
    r.Float("speed", w.speed);
    r.Float("radius", w.radius);
    ReadPerks(r, w.perks);
    return r.ok();
}

template <typename Table>
std::string WriteTable(const Table& table) {
    Json records = Json::array();
    for (const auto& rec : table.data)
        records.push_back(CatalogueJson::ToJson(rec));
    Json root;
    root["data"] = std::move(records);
    // An indent of -1 writes everything on one line. The replace handler puts U+FFFD in place of
    // invalid UTF-8 in a name, where the default handler would throw.
    return root.dump(-1, ' ', false, Json::error_handler_t::replace);
}

template <typename Table>
std::optional<Table> ReadTable(std::string_view text) {
    const Json root = Json::parse(text, nullptr, /*allow_exceptions=*/false);
    StoredJsonReader r(root);  // a parse failure is "discarded", which is not an object
    // The game always stores a table with records; one without (no "data", or an empty list)
    // is damaged, and playing on it would leave the player nothing to fight with.
    const Json* data = r.Member("data");
    if (!data || !data->is_array() || data->empty()) return std::nullopt;
    Table table;
    for (const Json& element : *data) {
        StoredJsonReader er(element);
        // A new record for each element, so a missing key falls back to the field's default and
        // not to the previous record's value.
        typename decltype(table.data)::value_type rec;
        // One unreadable record gives up the whole table: with 20 records and one bad one the
        // result is none, not 19.
        if (!ReadRecord(er, rec)) return std::nullopt;
        table.data.push_back(std::move(rec));
    }
    return table;
}

}  // namespace

// The shared fields must be written first: the eight from WriteCommon, then these four, make up
// the stored key order.
Json CatalogueJson::ToJson(const CharacterData& c) {
    Json j;
    WriteCommon(j, c);
    j["health"] = c.health;
    j["armor"] = c.armor;
    j["speed"] = StoredJsonReader::FloatValue(c.speed);
    j["perks"] = PerksToJson(c.perks);
    return j;
}

Json CatalogueJson::ToJson(const WeaponData& w) {
    Json j;
    WriteCommon(j, w);
    j["damage"] = w.damage;
    j["speed"] = StoredJsonReader::FloatValue(w.speed);
    j["radius"] = StoredJsonReader::FloatValue(w.radius);
    j["perks"] = PerksToJson(w.perks);
    return j;
}

std::string CatalogueJson::Write(const CharactersData& table) {
    return WriteTable(table);
}
std::string CatalogueJson::Write(const WeaponsData& table) {
    return WriteTable(table);
}

// The table type is named explicitly because it appears only in ReadTable's return type and cannot
// be deduced from the argument.
std::optional<CharactersData> CatalogueJson::ReadCharacters(std::string_view text) {
    return ReadTable<CharactersData>(text);
}
std::optional<WeaponsData> CatalogueJson::ReadWeapons(std::string_view text) {
    return ReadTable<WeaponsData>(text);
}

}  // namespace ab
