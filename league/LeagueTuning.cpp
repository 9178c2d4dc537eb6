/*
 * Turns the league JSON into the nested settings table, stopping at the first fault. Load reads
 * the file and hands the document to Parse, which walks leagues, zones and stages and checks each
 * container's size before indexing into it. ReadStage then validates a single stage. The table
 * stays local to Parse until the last stage has passed, so a caller never receives a partly filled
 * one.
 */
#include "league/LeagueTuning.h"

#include <algorithm>
#include <string_view>

#include "league/LeagueManager.h"
#include "platform/core/JsonNode.h"
#include "profile/CharactersData.h"
#include "profile/WeaponsData.h"

namespace ab {
namespace {

// The result is cast straight to Quality, so the order of these names has to stay in step with the
// enumerators; the range check in ReadStage compares the cast values.
Quality ReadQuality(const JsonNode& node) {
    return static_cast<Quality>(node.OneOf({"Common", "Rare", "Epic", "Legend"}));
}

template <typename Table>
bool HasQuality(const Table& table, Quality q) {
    return std::any_of(table.data.begin(), table.data.end(),
                       [q](const auto& record) { return record.quality == q; });
}

// Both ends of a quality range need character and weapon records to draw from.
void CheckCatalogue(const JsonNode& node, Quality q) {
    const bool characters = HasQuality(CharactersData::InitialData(), q);
    const bool weapons = HasQuality(WeaponsData::InitialData(), q);
    // The message names the kind that is lacking: if characters were found, weapons must be the
    // gap. When both are missing it names characters.
    if (!characters || !weapons)
        node.Fail(std::string("a quality with ") + (characters ? "weapon" : "character") +
                  " records in the catalogue");
}

ArenaSetting ReadStage(const JsonNode& node, int capacity) {
    if (!node.IsObject()) node.Fail("a stage object");
    ArenaSetting s;
    s.players = node["players"].Int(LeagueTuning::kMinPlayers, LeagueTuning::kMaxPlayers);
    s.startLevel = node["startLevel"].Int(1, LeagueTuning::kMaxStartLevel);
    const JsonNode minQ = node["minQuality"];
    const JsonNode maxQ = node["maxQuality"];
    s.minQuality = ReadQuality(minQ);
    s.maxQuality = ReadQuality(maxQ);
    // Equal ends are accepted, so Epic to Epic passes while Epic to Rare fails, reported at
    // maxQuality.
    if (s.maxQuality < s.minQuality) maxQ.Fail("a quality not below minQuality");
    CheckCatalogue(minQ, s.minQuality);
    CheckCatalogue(maxQ, s.maxQuality);
    s.equipPoints = node["equipPoints"].Int(0, LeagueTuning::kMaxEquipPoints);
    s.damageMod = node["damageMod"].Float(LeagueTuning::kMinMod, LeagueTuning::kMaxMod);
    s.abilityDamageMod =
        node["abilityDamageMod"].Float(LeagueTuning::kMinMod, LeagueTuning::kMaxMod);
    s.stunMod = node["stunMod"].Float(LeagueTuning::kMinMod, LeagueTuning::kMaxMod);
    // A capacity of 0 skips the check. With 10 spawn points, 15 players give 10 combatants and
    // fit, while 16 give 11 and fail. Failure implies a capacity below 16, so capacity + 5 is the
    // true limit to report.
    if (capacity > 0 && LeagueTuning::CombatantsAtOnce(s.players) > capacity)
        node["players"].Fail("at most " + std::to_string(capacity + 5) +
                             " players, or combatants at once beyond the arena's " +
                             std::to_string(capacity) + " spawn points");
    return s;
}

void ExpectSize(const JsonNode& node, size_t size, const char* what) {
    if (!node.IsArray() || node.Size() != size)
        node.Fail("an array of " + std::to_string(size) + " " + what);
}

}  // namespace

// Gives 2 for 7 players, 16 for 21, and stays at 16 up to 60.
int LeagueTuning::CombatantsAtOnce(int players) {
    return std::min(kMaxCombatantsAtOnce, players - 5);
}

std::vector<LeagueSettings::Setting> LeagueTuning::Load(const std::filesystem::path& file,
                                                        const SpawnCapacity* capacity) {
    const nlohmann::json doc = JsonNode::LoadFile(file);
    return Parse(doc, file.string(), capacity);
}

std::vector<LeagueSettings::Setting> LeagueTuning::Parse(const nlohmann::json& doc,
                                                         const std::string& fileName,
                                                         const SpawnCapacity* capacity) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    if (!root.IsObject()) root.Fail("an object with \"leagues\"");
    const JsonNode leagues = root["leagues"];
    ExpectSize(leagues, LeagueManager::MaxLeague, "leagues");

    std::vector<LeagueSettings::Setting> out(LeagueManager::MaxLeague);
    for (size_t l = 0; l < out.size(); ++l) {
        const JsonNode league = leagues.At(l);
        if (!league.IsObject()) league.Fail("a league object with \"zones\"");
        const JsonNode zones = league["zones"];
        ExpectSize(zones, LeagueManager::ZoneCount, "zones");
        // These pointers lead into out[l]. They stay valid because `out` got its full size up
        // front and never grows.
        const auto targets = out[l].Settings();
        for (size_t z = 0; z < targets.size(); ++z) {
            const JsonNode zone = zones.At(z);
            ExpectSize(zone, LeagueManager::ArenasPerZone, "stages");
            for (size_t a = 0; a < LeagueManager::ArenasPerZone; ++a) {
                // Capacities are indexed by zone and arena only, so the same limits apply in each
                // league.
                const int cap = capacity ? (*capacity)[z][a] : 0;
                targets[z]->push_back(ReadStage(zone.At(a), cap));
            }
        }
    }
    return out;
}

}  // namespace ab
