// Every event of the analytics catalogue against the recording service: its name, its keys in
// order, each value with its kind (a 32-bit and a 64-bit integer differ), and whether it was
// flushed at once.
#include <gtest/gtest.h>

#include <functional>

#include "ads_analytics/AdEvents.h"
#include "ads_analytics/Analytics.h"
#include "ads_analytics/BattleEvents.h"
#include "ads_analytics/ProfileEvents.h"
#include "platform/outside/RecordingAnalyticsService.h"

namespace ab {
namespace {

using P = AnalyticsEvent::Parameter;
using V = AnalyticsEvent::Value;
using I32 = std::int32_t;
using I64 = std::int64_t;

// Names the string alternative outright, so the kind of an expected value does not hang on how a
// const char* converts.
V T(const char* s) {
    return V(std::in_place_type<std::string>, s);
}

// The four numbers differ from one another, so an event that mixes up two loadout fields fails the
// comparison. kLoadoutKeys and FinishHead repeat these values by hand and must change with them.
const BattleEvents::Loadout kLoadout{"Rare_Axe1", 4, "Epic_Viking", 7, 12, 3};
const BattleEvents::Stage kStage{1, 2, 3};
// The time 5000000000 is above the 32-bit maximum of 2147483647, so an event that narrowed it
// would not match. The closing true is expected as the integer 1 under "continue".
const BattleEvents::Outcome kOutcome{5000000000, 6, 9, 135, 265, 2, 1840, true};

// One row of the catalogue. The call is kept as a function because it may run only once the
// fixture has bound its recorder and the loop has cleared it.
struct Case {
    const char* what;
    std::function<void()> send;
    const char* name;
    std::vector<P> parameters;
    bool flushed;
};

// The fourteen parameters that open each battle-finish event. It stops at "continue" because the
// order after that depends on the caller: the result screen sends account_level before result, and
// leaving sends result before account_level.
std::vector<P> FinishHead(const char* mode) {
    return {{"game_mode", T(mode)},     {"time", I64{5000000000}},   {"ingame_level", I32{6}},
            {"kills", I32{9}},          {"weapon", T("Rare_Axe1")},  {"weapon_level", I32{4}},
            {"skin", T("Epic_Viking")}, {"skin_level", I32{7}},      {"exp", I32{135}},
            {"reward_soft", I32{265}},  {"shattered_chest", I32{2}}, {"damage", I32{1840}},
            {"battle_count", I32{12}},  {"continue", I32{1}}};
}

// Appends b to a copy of a, so the shared key lists stay unchanged. The argument order matters,
// since the events are compared position by position.
std::vector<P> Join(std::vector<P> a, const std::vector<P>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// The loadout as battle starts send it. Finish events cannot reuse this list, because they put
// experience, reward, chests and damage between skin_level and battle_count.
const std::vector<P> kLoadoutKeys = {{"weapon", T("Rare_Axe1")}, {"weapon_level", I32{4}},
                                     {"skin", T("Epic_Viking")}, {"skin_level", I32{7}},
                                     {"battle_count", I32{12}},  {"account_level", I32{3}}};
const std::vector<P> kStageKeys = {{"league", I32{1}}, {"zone", I32{2}}, {"arena", I32{3}}};

// Builds the expected events row by row. The position of the stage keys is part of the
// expectation: a start from the league map sends them before the loadout, a league restart after
// it. On a league finish they come before the result on the result screen, but after result and
// account_level on leaving.
std::vector<Case> Cases() {
    using B = BattleEvents;
    using E = ProfileEvents;
    using A = AdEvents;
    // Some inputs are not sent as given. ItemUpgrade takes the price 1200 and sends -1200, while
    // SoftCurrency passes on the -800 it gets. A death-match result reads "normal" although its
    // last argument is true; in the league that flag selects "win" or "lose". In these rows only
    // battle starts, battle finishes and the perk choice are flushed at once.
    return {
        {"start from the menu", [] { B::StartFromMenu(kLoadout); }, "player_battle_start",
         Join({{"game_mode", T("death_match")}}, kLoadoutKeys), true},
        {"start from the league map", [] { B::StartFromLeagueMap(kLoadout, kStage); },
         "player_battle_start", Join(Join({{"game_mode", T("league")}}, kStageKeys), kLoadoutKeys),
         true},
        {"death-match restart", [] { B::Restart(kLoadout, std::nullopt); }, "player_battle_start",
         Join({{"game_mode", T("death_match")}}, kLoadoutKeys), true},
        {"league restart", [] { B::Restart(kLoadout, kStage); }, "player_battle_start",
         Join(Join({{"game_mode", T("league")}}, kLoadoutKeys), kStageKeys), true},
        {"death-match result", [] { B::FinishOnResult(kLoadout, kOutcome, std::nullopt, true); },
         "player_battle_finish",
         Join(FinishHead("death_match"), {{"account_level", I32{3}}, {"result", T("normal")}}),
         true},
        {"league result, won", [] { B::FinishOnResult(kLoadout, kOutcome, kStage, true); },
         "player_battle_finish",
         Join(Join(Join(FinishHead("league"), {{"account_level", I32{3}}}), kStageKeys),
              {{"result", T("win")}}),
         true},
        {"league result, lost", [] { B::FinishOnResult(kLoadout, kOutcome, kStage, false); },
         "player_battle_finish",
         Join(Join(Join(FinishHead("league"), {{"account_level", I32{3}}}), kStageKeys),
              {{"result", T("lose")}}),
         true},
        {"death-match leave", [] { B::FinishOnLeave(kLoadout, kOutcome, std::nullopt); },
         "player_battle_finish",
         Join(FinishHead("death_match"), {{"result", T("leave")}, {"account_level", I32{3}}}),
         true},
        {"league leave", [] { B::FinishOnLeave(kLoadout, kOutcome, kStage); },
         "player_battle_finish",
         Join(Join(FinishHead("league"), {{"result", T("leave")}, {"account_level", I32{3}}}),
              kStageKeys),
         true},
        {"perk picked",
         [] { B::SkillUpgrade(true, "crit_chance", 4, 12, 3); },
         "skill_upgrade",
         {{"game_mode", T("league")},
          {"skill_name", T("crit_chance")},
          {"ingame_level", I32{4}},
          {"battle_count", I32{12}},
          {"account_level", I32{3}}},
         true},
        {"rank up", [] { B::RankUp(6); }, "rank_up", {{"rank_number", I32{6}}}, false},
        {"coins spent",
         [] { E::SoftCurrency("buy", "skin/Common_Sheriff", -800, 3); },
         "soft_currency",
         {{"category", T("buy")},
          {"item_id", T("skin/Common_Sheriff")},
          {"value", I32{-800}},
          {"account_level", I32{3}}},
         false},
        {"item upgraded",
         [] { E::ItemUpgrade(E::ItemType::Weapon, "Legend_Hammer", 5, 1200, 3); },
         "item_upgrade",
         {{"type", T("weapon")},
          {"name", T("Legend_Hammer")},
          {"level", I32{5}},
          {"currency", T("soft")},
          {"value", I32{-1200}},
          {"account_level", I32{3}}},
         false},
        {"daily item",
         [] { E::DailyLoginItem("1_Barbarian", 1, 3); },
         "daily_login",
         {{"name", T("1_Barbarian")},
          {"value", I32{1}},
          {"number", I32{1}},
          {"account_level", I32{3}}},
         false},
        {"daily coins",
         [] { E::DailyLoginCoins(750, 2, 3); },
         "daily_login",
         {{"name", T("soft_currency")},
          {"value", I32{750}},
          {"number", I32{2}},
          {"account_level", I32{3}}},
         false},
        {"opened from a reminder",
         [] { E::RewardNotification(-2, 3); },
         "reward_notification",
         {{"days_span", I32{-2}}, {"account_level", I32{3}}},
         false},
        {"rated",
         [] { E::RateUs(5, 3); },
         "rate_us",
         {{"show_reason", T("new_player")}, {"rate_result", I32{5}}, {"account_level", I32{3}}},
         false},
        {"sound off",
         [] { E::SoundsToggled(false, 3); },
         "settings",
         {{"sounds", I32{0}}, {"account_level", I32{3}}},
         false},
        {"vibration on",
         [] { E::VibroToggled(true, 3); },
         "settings",
         {{"vibro", I32{1}}, {"account_level", I32{3}}},
         false},
        {"interstitial missing",
         [] { A::Available(A::AdType::Interstitial, "go_home", false, false, 3); },
         "video_ads_available",
         {{"ad_type", T("interstitial")},
          {"placement", T("go_home")},
          {"result", T("not_available")},
          {"connection", I32{0}},
          {"account_level", I32{3}}},
         false},
        {"rewarded shown",
         [] { A::Available(A::AdType::Rewarded, "revive", true, true, 3); },
         "video_ads_available",
         {{"ad_type", T("rewarded")},
          {"placement", T("revive")},
          {"result", T("success")},
          {"connection", I32{1}},
          {"account_level", I32{3}}},
         false},
        {"rewarded started",
         [] { A::Started(A::AdType::Rewarded, "revive", true, 3); },
         "video_ads_started",
         {{"ad_type", T("rewarded")},
          {"placement", T("revive")},
          {"result", T("start")},
          {"connection", I32{1}},
          {"account_level", I32{3}}},
         false},
        {"interstitial tapped",
         [] { A::Watched(A::AdType::Interstitial, "level_finished", true, true, 3); },
         "video_ads_watch",
         {{"ad_type", T("interstitial")},
          {"placement", T("level_finished")},
          {"result", T("clicked")},
          {"connection", I32{1}},
          {"account_level", I32{3}}},
         false},
        {"rewarded watched",
         [] { A::Watched(A::AdType::Rewarded, "double_reward", false, false, 3); },
         "video_ads_watch",
         {{"ad_type", T("rewarded")},
          {"placement", T("double_reward")},
          {"result", T("watched")},
          {"connection", I32{0}},
          {"account_level", I32{3}}},
         false},
    };
}

// Gives each test its own recorder. The member is initialised when the fixture object is built, so
// it exists before SetUp binds it.
class EventCatalogue : public ::testing::Test {
protected:
    void SetUp() override { Analytics::Bind(service); }
    // The binding is static and would outlive the test, leaving later tests in the same process to
    // report into this recorder.
    void TearDown() override { Analytics::Reset(); }
    std::shared_ptr<RecordingAnalyticsService> service =
        std::make_shared<RecordingAnalyticsService>();
};

TEST_F(EventCatalogue, EveryEventHasItsKeysInOrderWithTheirKindsAndFlushesWhereAsked) {
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        // Emptying the recorder for each row lets the checks below expect exactly one event, and a
        // flush entry of 1, whatever ran before.
        service->Clear();
        c.send();
        // Must stop the test on failure, since the next line reads the first event.
        ASSERT_EQ(service->events().size(), 1u);
        const AnalyticsEvent& e = service->events()[0];
        EXPECT_EQ(e.name(), c.name);
        // Compares keys, order and kinds in one go: values of different alternatives are unequal,
        // so a 64-bit 1 does not match a 32-bit 1.
        EXPECT_EQ(e.parameters(), c.parameters);
        // A flush entry holds the number of events recorded by then, so {1} means flushed after
        // this event, and an empty list means not flushed.
        EXPECT_EQ(service->flushes(), c.flushed ? std::vector<int>{1} : std::vector<int>{});
    }
}

TEST_F(EventCatalogue, ARankUpByTwoSendsBothRanksFromTheNewOneDown) {
    // The arguments are the stored ranks before and after, and each event carries the stored rank
    // plus one. Going from 3 to 5 passes ranks 4 and 5, sent as 6 first and then 5.
    BattleEvents::RankUps(3, 5);
    ASSERT_EQ(service->events().size(), 2u);
    EXPECT_EQ(std::get<I32>(*service->events()[0].Find("rank_number")), 6);
    EXPECT_EQ(std::get<I32>(*service->events()[1].Find("rank_number")), 5);
    service->Clear();
    // An unchanged rank has nothing to announce, so no event is sent.
    BattleEvents::RankUps(4, 4);
    EXPECT_TRUE(service->events().empty());
}

// A stand-alone quality type for the text helpers. The order of its values matters twice: it
// indexes the names below, and it is the number written into daily item names.
enum class Rarity { Common, Rare, Epic, Legend };
// Sits in the same namespace as Rarity, so argument-dependent lookup can find it from code that
// knows nothing of this enum.
constexpr std::string_view EnumName(Rarity r) {
    constexpr std::string_view kNames[] = {"Common", "Rare", "Epic", "Legend"};
    return kNames[static_cast<int>(r)];
}

TEST(EventCatalogueNames, ItemTextsUseTheQualitysNameOrNumber) {
    using E = ProfileEvents;
    EXPECT_EQ(E::ItemName(Rarity::Epic, "Katana"), "Epic_Katana");
    // Daily names use the number of the quality in place of its name: Epic is the third value,
    // counted from 0, hence "2_Katana".
    EXPECT_EQ(E::DailyItemName(Rarity::Epic, "Katana"), "2_Katana");
    EXPECT_EQ(E::BuyItemId(E::ItemType::Skin, Rarity::Common, "Sheriff"), "skin/Common_Sheriff");
    EXPECT_EQ(E::UpgradeItemId(E::ItemType::Weapon, Rarity::Legend, "Hammer", 5),
              "weapon/Legend_Hammer/5");
    // The number passed in is not always written as it is: 7 becomes 2, while 0 stays 0.
    EXPECT_EQ(E::DailyLoginItemId(7), "daily_login/2");
    EXPECT_EQ(E::DailyLoginItemId(0), "daily_login/0");
}

}  // namespace
}  // namespace ab
