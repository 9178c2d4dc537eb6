/*
 * Checks how typed profile values are written to a key-value store and read back, including
 * missing, mistyped and damaged ones. Such reads give a default, an empty record or a built-in
 * table and leave the store as it was. Tests of damaged data therefore write raw values to the
 * store and read them through the accessors. The last two tests use no fixture and do their own
 * binding.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/core/Log.h"
#include "profile/PreferenceKeys.h"

namespace ab {
namespace {

using PreferencesTest = test::ProfileTest;
using K = PreferenceKeys;

TEST_F(PreferencesTest, AFreshProfileReadsTheDefaults) {
    // Three of the date defaults follow the current time, so the clock is set to a known time with
    // uneven minutes and seconds.
    clock->SetLocal(DateTime{2026, 3, 5, 8, 30, 15});
    Preferences& p = prefs();
    EXPECT_EQ(p.GetCharacter(), "Warrior");
    EXPECT_EQ(p.GetWeapon(), "Sword1");
    for (int v : {p.GetCoins(), p.GetSkulls(), p.GetRank(), p.GetRankProgress(), p.GetLeague(),
                  p.GetZone(), p.GetBestStage(), p.GetLeagueCount(), p.GetDeathMatchCount(),
                  p.GetRewardDay(), p.GetRateUsCount()})
        EXPECT_EQ(v, 0);
    for (bool b : {p.GetVibro(), p.GetSound(), p.GetMusic(), p.GetRateUs(), p.GetFirstLaunch()})
        EXPECT_TRUE(b);
    EXPECT_EQ(p.GetNick(), "");
    EXPECT_TRUE(p.GetActiveQuests().empty());
    EXPECT_TRUE(p.GetRewardTimeline().empty());
    EXPECT_TRUE(p.GetCurrentZoneFails().empty());
    EXPECT_EQ(p.GetQuestStats(), QuestStats{});
    // The largest int stands for no time measured yet, so a real time is smaller when the minimum
    // is kept.
    EXPECT_EQ(p.GetQuestStats().firstKillTime, 2147483647);
    // One day before now, which makes a new profile due for quests at once; the other two dates
    // default to now itself.
    EXPECT_EQ(p.GetUpdateQuestDate(), (DateTime{2026, 3, 4, 8, 30, 15}));
    EXPECT_EQ(p.GetRewardDate(), (DateTime{2026, 3, 5, 8, 30, 15}));
    EXPECT_EQ(p.GetRateUsDate(), (DateTime{2026, 3, 5, 8, 30, 15}));
    EXPECT_FALSE(p.GetCharactersVersion());
    EXPECT_EQ(store->writeCount(), 0) << "reading defaults writes nothing";
}

TEST_F(PreferencesTest, BoolsAreOneOrZeroAndOnlyOneReadsTrue) {
    prefs().SetSound(false);
    EXPECT_EQ(store->FindInt(K::Sound), 0);
    prefs().SetSound(true);
    EXPECT_EQ(store->FindInt(K::Sound), 1);
    // Non-zero numbers other than 1 read as false, unlike the usual conversion to bool.
    store->SetInt(K::Vibro, 2);
    EXPECT_FALSE(prefs().GetVibro());
    store->SetInt(K::Music, -1);
    EXPECT_FALSE(prefs().GetMusic());
}

TEST_F(PreferencesTest, DatesAreWrittenSortableAndReadLeniently) {
    prefs().SetRewardDate(DateTime{2024, 3, 5, 9, 0, 0});
    EXPECT_EQ(store->FindString(K::RewardDate), "2024-03-05T09:00:00");
    EXPECT_EQ(prefs().GetRewardDate(), (DateTime{2024, 3, 5, 9, 0, 0}));
    // A one-digit month and day, a space for the T and missing seconds are all accepted; the
    // seconds become 0.
    store->SetString(K::RateUsDate, "2024-3-5 9:07");
    EXPECT_EQ(prefs().GetRateUsDate(), (DateTime{2024, 3, 5, 9, 7, 0}));
    // A stored but unreadable date gives the year 1 value, not the time-based default of a missing
    // one. 30 February is refused and not moved into March.
    for (const char* bad : {"tomorrow", "", "2024-02-30T00:00:00", "05/03/2024"}) {
        store->SetString(K::UpdateQuestDate, bad);
        EXPECT_EQ(prefs().GetUpdateQuestDate(), DateTime{}) << bad;  // 0001-01-01T00:00:00
    }
}

TEST_F(PreferencesTest, AValueOfTheOtherKindReadsAsTheDefault) {
    // A text under a number's key, or a number under a text's key as below, is treated as missing
    // and not converted.
    store->SetString(K::Coins, "lots");
    EXPECT_EQ(prefs().GetCoins(), 0);
    store->SetInt(K::Character, 7);
    EXPECT_EQ(prefs().GetCharacter(), "Warrior");
}

TEST_F(PreferencesTest, RecordsRoundTripAndAnUnreadableOneReadsAsMissingWithOneWarning) {
    QuestStats stats;
    stats.kills = 12;
    stats.firstKillTime = 25;
    prefs().SetQuestStats(stats);
    EXPECT_EQ(prefs().GetQuestStats(), stats);
    const std::vector<Quest> active{{"q_9", 4, 3, 1, false}, {"q_18", 0, 25, 0, true}};
    prefs().SetActiveQuests(active);
    // Pins the field names and their order, because profiles already stored depend on them.
    EXPECT_EQ(store->FindString(K::ActiveQuests),
              R"({"quests":[{"id":"q_9","group":4,"progress":3,"completeCount":1,)"
              R"("collected":false},{"id":"q_18","group":0,"progress":25,"completeCount":0,)"
              R"("collected":true}]})");
    EXPECT_EQ(prefs().GetActiveQuests(), active);

    const std::string broken = R"({"kills": 12, "damage": )";
    store->SetString(K::QuestStats, broken);
    // Valid JSON, but with a number where a list is needed, so the whole record counts as
    // unreadable.
    store->SetString(K::ActiveQuests, "{\"quests\": 5}");
    // Created after the damaged values are written, so it counts the two reads below, one warning
    // each and in that order.
    LogCapture log;
    EXPECT_EQ(prefs().GetQuestStats(), QuestStats{});
    EXPECT_TRUE(prefs().GetActiveQuests().empty());
    ASSERT_EQ(log.Count(LogLevel::Warning), 2);
    EXPECT_NE(log.entries()[0].message.find("\"quest_stats\""), std::string::npos);
    EXPECT_NE(log.entries()[1].message.find("\"active_quests\""), std::string::npos);
    EXPECT_EQ(store->FindString(K::QuestStats), broken) << "the stored text is left as it is";
}

// An empty or incomplete stored catalogue would leave the player with nothing to fight with:
// it reads as unreadable, the game plays on the built-in table, and the stored text stays.
TEST_F(PreferencesTest, AnEmptyStoredCatalogueReadsAsTheBuiltInTableAndIsKept) {
    for (const char* stored : {R"({"data":[]})", "{}"}) {
        for (bool sameVersion : {true, false}) {
            SCOPED_TRACE(std::string(stored) + (sameVersion ? " same version" : " older"));
            // Each combination starts from an empty store and a new log capture, so the count of 2
            // means one warning per catalogue.
            store->DeleteAll();
            store->SetString(K::CharactersData, stored);
            store->SetString(K::WeaponsData, stored);
            const std::string version = sameVersion ? Preferences::ApplicationVersion() : "0.0.1";
            store->SetString(K::CharactersVersion, version);
            store->SetString(K::WeaponsVersion, version);
            LogCapture log;
            EXPECT_EQ(prefs().GetCharactersData(), CharactersData::BuiltIn());
            EXPECT_EQ(prefs().GetWeaponsData(), WeaponsData::BuiltIn());
            EXPECT_EQ(log.Count(LogLevel::Warning), 2);
            EXPECT_TRUE(log.Contains("\"characters_data\" is not a readable record"));
            EXPECT_EQ(store->FindString(K::CharactersData), stored);
            EXPECT_EQ(store->FindString(K::WeaponsVersion), version);
        }
    }
}

TEST_F(PreferencesTest, TheQuestListFallsBackToTheQuestResource) {
    const std::vector<Quest> fromFile = prefs().GetQuestList();
    EXPECT_EQ(fromFile.size(), Quest::kKnownIds.size());
    // Reading the list from the resource must not copy it into the store.
    EXPECT_EQ(store->writeCount(), 0);
    std::vector<Quest> changed = fromFile;
    changed[0].completeCount = 3;
    prefs().SetQuestList(changed);
    EXPECT_EQ(prefs().GetQuestList(), changed);
}

TEST(PreferencesBinding, UsedBeforeBindingItWarnsOnceAndKeepsValuesInMemory) {
    // With no fixture here, the test clears a binding that earlier tests may have left, and clears
    // its own at the end.
    Preferences::Reset();
    LogCapture log;
    // With no store bound the value is still kept, and the second Instance() call adds no further
    // warning.
    Preferences::Instance().SetCoins(5);
    EXPECT_EQ(Preferences::Instance().GetCoins(), 5);
    EXPECT_EQ(log.Count(LogLevel::Warning), 1);
    EXPECT_TRUE(log.Contains("before a profile store was bound"));
    Preferences::Reset();
}

TEST(PreferencesBinding, ResetStartsOverWithTheBuildVersion) {
    const std::string build = Preferences::ApplicationVersion();
    EXPECT_FALSE(build.empty());
    // Overrides the version for the whole process until Reset puts the build's own back.
    Preferences::SetApplicationVersion("9.9.9");
    auto a = std::make_shared<MemoryStore>();
    Preferences::Bind(a);
    Preferences::Instance().SetCoins(7);
    Preferences::Reset();
    EXPECT_EQ(Preferences::ApplicationVersion(), build);
    Preferences::Bind(std::make_shared<MemoryStore>());
    EXPECT_EQ(Preferences::Instance().GetCoins(), 0);
    // The test still holds the first store: Reset lets go of it without erasing what was written.
    EXPECT_EQ(a->FindInt("coins"), 7);
    Preferences::Reset();
}

}  // namespace
}  // namespace ab
