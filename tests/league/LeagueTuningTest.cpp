/*
 * Checks the league tuning from file to lookup: the shipped values and their rising difficulty,
 * the setting chosen for the current stage, the single LeagueSettings object, and the refusal of
 * faulty documents. The lookup depends on state shared with LeagueManager, whose league, zone and
 * arena select the entry. The refusal tests edit a newly loaded copy of the shipped JSON and
 * compare the error's place, a slash-separated path with indices from 0.
 */
#include <gtest/gtest.h>

#include <functional>

#include "LeagueFixture.h"
#include "league/LeagueSettings.h"
#include "league/LeagueTuning.h"
#include "platform/core/JsonNode.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

using test::LeagueTest;

const std::filesystem::path kTuningFile = std::filesystem::path(AB_DATA_DIR) / "league.json";

nlohmann::json Tuning() {
    return JsonNode::LoadFile(kTuningFile);
}

// Joins the zones in playing order, so that neighbours across a zone border can be compared too.
// With 3 stages a zone, index 7 is the second stage of the third zone.
std::vector<ArenaSetting> Flatten(const LeagueSettings::Setting& league) {
    std::vector<ArenaSetting> all;
    for (const auto* zone : league.Settings())
        all.insert(all.end(), zone->begin(), zone->end());
    return all;
}

TEST_F(LeagueTest, TheShippedTuningIsCompleteAndGetsHarderStageByStageAndLeagueByLeague) {
    const auto leagues = LeagueTuning::Load(kTuningFile);
    ASSERT_EQ(leagues.size(), 3u);
    // Holds only if no compared field drops from a to b; equal values pass. One lower field fails
    // the pair, however much the others rise.
    auto harderOrEqual = [](const ArenaSetting& a, const ArenaSetting& b) {
        return b.players >= a.players && b.startLevel >= a.startLevel &&
               b.minQuality >= a.minQuality && b.maxQuality >= a.maxQuality &&
               b.equipPoints >= a.equipPoints && b.damageMod >= a.damageMod &&
               b.abilityDamageMod >= a.abilityDamageMod && b.stunMod >= a.stunMod;
    };
    for (size_t l = 0; l < leagues.size(); ++l) {
        const auto stages = Flatten(leagues[l]);
        ASSERT_EQ(stages.size(), 15u);
        for (size_t s = 1; s < stages.size(); ++s)
            EXPECT_TRUE(harderOrEqual(stages[s - 1], stages[s]))
                << "league " << l << " stage " << s;
        // The pairwise check would accept a league in which nothing changes, so players and damage
        // must also grow strictly from first stage to last.
        EXPECT_GT(stages.back().players, stages.front().players);
        EXPECT_GT(stages.back().damageMod, stages.front().damageMod);
        // The first league has no easier one to compare with, and l - 1 would wrap around for an
        // unsigned 0.
        if (l == 0) continue;
        const auto easier = Flatten(leagues[l - 1]);
        // Compares the same stage in neighbouring leagues. The start of a league may still be
        // easier than the end of the one before.
        for (size_t s = 0; s < stages.size(); ++s)
            EXPECT_TRUE(harderOrEqual(easier[s], stages[s])) << "league " << l << " stage " << s;
    }
}

TEST_F(LeagueTest, GetSettingReadsTheStageBeingPlayedAndTheThirdLeagueAfterTheCampaign) {
    Engine engine;
    auto* settings = engine.CreateObject("LeagueSettings")->AddComponent<LeagueSettings>();
    settings->leagues = LeagueTuning::Load(kTuningFile);
    league().SetActiveZone(3);
    league().PrepareForBattle();
    // Zone index 3 selects zone4, and one won arena moves the arena index from 0 to 1, hence
    // zone4[1].
    league().NextStage();
    EXPECT_EQ(settings->GetSetting(), settings->leagues[0].zone4[1]);

    league().SetActiveLeague(2);
    const ArenaSetting third = settings->leagues[2].zone4[1];
    EXPECT_EQ(settings->GetSetting(), third);
    // MaxLeague is the value reached after the campaign, one past the last index of the three
    // loaded leagues, so the lookup has to fall back to the third.
    league().SetActiveLeague(LeagueManager::MaxLeague);
    EXPECT_EQ(settings->GetSetting(), third);
    // If both leagues held equal values here, the checks above could not tell which one was read.
    EXPECT_NE(third, settings->leagues[1].zone4[1]);
}

TEST_F(LeagueTest, ASecondLeagueSettingsObjectDestroysItselfAndTheFirstSurvivesSceneLoads) {
    Engine engine;
    engine.scenes().Register("A", [](Engine& e) {
        e.CreateObject("Settings")->AddComponent<LeagueSettings>()->leagues.resize(1);
    });
    ASSERT_TRUE(engine.LoadScene("A"));
    LeagueSettings* first = LeagueSettings::Instance();
    ASSERT_NE(first, nullptr);
    // Loading the scene again runs its builder again, which creates a second LeagueSettings while
    // the first is still alive.
    ASSERT_TRUE(engine.LoadScene("A"));
    // The check for a single remaining object comes after a full frame, which gives the duplicate
    // time to be removed.
    engine.RunFrames(1);
    EXPECT_EQ(LeagueSettings::Instance(), first);
    EXPECT_EQ(engine.FindObjectOfType<LeagueSettings>(), first);
    EXPECT_EQ(first->leagues.size(), 1u);
}

// A broken tuning file: what to change, and the place the error must name.
struct BrokenTuning {
    const char* name;
    // Changes the document in place, so it must take it by reference.
    std::function<void(nlohmann::json&)> edit;
    const char* place;
};

class BrokenTuningTest : public LeagueTest, public ::testing::WithParamInterface<BrokenTuning> {};

TEST_P(BrokenTuningTest, IsRefusedNamingTheFileAndThePlace) {
    nlohmann::json doc = Tuning();
    GetParam().edit(doc);
    try {
        LeagueTuning::Parse(doc, "league.json");
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        // The place is compared as a whole, so an error that names only the enclosing object or
        // array does not pass.
        EXPECT_EQ(e.file(), "league.json");
        EXPECT_EQ(e.place(), GetParam().place) << e.what();
    }
}

// Returns a reference into the document, so assigning to it or erasing from it changes d. Indices
// count from 0 and must exist: on a non-const array the JSON library fills up to a larger index
// with nulls instead of failing.
nlohmann::json& Stage(nlohmann::json& d, int l, int z, int a) {
    return d["leagues"][l]["zones"][z][a];
}

// The place depends on the kind of fault. A wrong number of entries is reported at the array, a
// missing member at the stage that lacks it, and a bad value at the field itself.
INSTANTIATE_TEST_SUITE_P(
    League, BrokenTuningTest,
    ::testing::Values(
        BrokenTuning{"TwoLeagues", [](auto& d) { d["leagues"].erase(2); }, "/leagues"},
        BrokenTuning{"FourZones", [](auto& d) { d["leagues"][1]["zones"].erase(4); },
                     "/leagues/1/zones"},
        BrokenTuning{"TwoStages", [](auto& d) { d["leagues"][2]["zones"][3].erase(0); },
                     "/leagues/2/zones/3"},
        BrokenTuning{"SixPlayers", [](auto& d) { Stage(d, 0, 0, 0)["players"] = 6; },
                     "/leagues/0/zones/0/0/players"},
        BrokenTuning{"QualitiesReversed",
                     [](auto& d) {
                         // Both ends are set, so the range is reversed whatever the shipped stage
                         // contains. The error names the upper end.
                         Stage(d, 1, 2, 1)["minQuality"] = "Epic";
                         Stage(d, 1, 2, 1)["maxQuality"] = "Rare";
                     },
                     "/leagues/1/zones/2/1/maxQuality"},
        BrokenTuning{"UnknownQuality", [](auto& d) { Stage(d, 0, 1, 2)["minQuality"] = "Gold"; },
                     "/leagues/0/zones/1/2/minQuality"},
        BrokenTuning{"MissingStunMod", [](auto& d) { Stage(d, 2, 4, 2).erase("stunMod"); },
                     "/leagues/2/zones/4/2"},
        BrokenTuning{"NegativeEquipPoints", [](auto& d) { Stage(d, 0, 0, 1)["equipPoints"] = -1; },
                     "/leagues/0/zones/0/1/equipPoints"},
        BrokenTuning{"ZeroDamageMod", [](auto& d) { Stage(d, 0, 3, 0)["damageMod"] = 0; },
                     "/leagues/0/zones/3/0/damageMod"},
        BrokenTuning{"StageNotAnObject", [](auto& d) { Stage(d, 1, 0, 0) = 12; },
                     "/leagues/1/zones/0/0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(LeagueTest, AQualityWithoutCatalogueRecordsIsRefused) {
    // The built-in table is shared for the process: take the common weapons out and put the
    // whole table back afterwards (RestoreInitialData only resets records in place).
    auto& weapons = WeaponsData::InitialData().data;
    // A full copy, because the erase below works on the shared table through a reference.
    const std::vector<WeaponData> saved = weapons;
    std::erase_if(weapons, [](const WeaponData& w) { return w.quality == Quality::Common; });
    nlohmann::json doc = Tuning();
    Stage(doc, 0, 0, 0)["minQuality"] = "Common";
    std::string place, what;
    // The error is only stored here and checked after the table is restored. If Parse accepts the
    // document, place stays empty and the comparison fails.
    try {
        LeagueTuning::Parse(doc, "league.json");
    } catch (const ContentError& e) {
        place = e.place();
        what = e.what();
    }
    weapons = saved;
    EXPECT_EQ(place, "/leagues/0/zones/0/0/minQuality");
    EXPECT_NE(what.find("weapon records"), std::string::npos) << what;
}

TEST_F(LeagueTest, PlayersMustFitTheSpawnPointsOfTheirArena) {
    nlohmann::json doc = Tuning();
    for (int l = 0; l < 3; ++l)
        Stage(doc, l, 2, 1)["players"] = 14;  // 9 at once
    // Entries left at zero set no limit: the first Parse succeeds although only one arena is given
    // a capacity.
    LeagueTuning::SpawnCapacity capacity{};
    capacity[2][1] = 9;
    EXPECT_NO_THROW(LeagueTuning::Parse(doc, "league.json", &capacity));
    // One spawn point fewer than the 9 combatants needed is enough for a refusal, and the first
    // league is the one named.
    capacity[2][1] = 8;
    try {
        LeagueTuning::Parse(doc, "league.json", &capacity);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.place(), "/leagues/0/zones/2/1/players");
    }
    EXPECT_EQ(LeagueTuning::CombatantsAtOnce(40), 16);
}

TEST_F(LeagueTest, AMissingTuningFileIsAContentError) {
    // A missing file raises the same exception type as faulty content, so a caller can handle both
    // in one place.
    EXPECT_THROW(LeagueTuning::Load(kTuningFile.parent_path() / "no_such_league.json"),
                 ContentError);
}

}  // namespace
}  // namespace ab
