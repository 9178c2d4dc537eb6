/*
 * Checks the five-day login reward cycle and the reminders it schedules, by moving a fake clock
 * and reading back the profile, the armory, the coins and the recorded events. A collection gives
 * the entry for the current day, stores the next day number and a reward date of 09:00 on the
 * following calendar day, and schedules two reminders. The reward manager settles its timeline
 * when it is created and again when a cycle ends, so tests write preferences and ownership before
 * calling Instance(), or reset the instance to make it load again.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/core/Log.h"
#include "platform/outside/DesktopNotificationService.h"
#include "platform/outside/RecordingNotificationService.h"
#include "profile/DailyRewardManager.h"
#include "support/ZonedFakeClock.h"

namespace ab {
namespace {

// Adds a recording notification service to the fresh profile, so that tests can read back the
// channels and reminders that were asked for.
class DailyRewardTest : public test::ProfileTest {
protected:
    void SetUp() override {
        // The base set-up resets the singletons, so it has to run before the service is bound; the
        // other way round the binding would be dropped.
        test::ProfileTest::SetUp();
        notifications = std::make_shared<RecordingNotificationService>();
        NotificationsManager::Bind(notifications);
        // ShouldDisplayReward needs a finished death match; at 0 it stays false even when a reward
        // is due.
        prefs().SetDeathMatchCount(1);
    }
    // The player owns the daily-reward items before the cycle is built.
    void Own(bool character, bool weapon) {
        // Ownership decides the entries at index 1 and 3: an item already opened is replaced by
        // coins, 500 for the character and 1000 for the weapon.
        if (character) ArmoryManager::Instance().OpenCharacter("Barbarian");
        if (weapon) ArmoryManager::Instance().OpenWeapon("Axe1");
    }
    // Expected event for one collection. Coin days carry the amount as value, item days carry 1,
    // and number is the zero-based day. A fresh profile has rank 0, hence the default level of 1.
    static AnalyticsEvent Login(const std::string& name, int value, int number, int level = 1) {
        return AnalyticsEvent("daily_login")
            .Add("name", name)
            .Add("value", value)
            .Add("number", number)
            .Add("account_level", level);
    }
    std::shared_ptr<RecordingNotificationService> notifications;
};

TEST_F(DailyRewardTest, TheFirstRewardAfterTheFirstBattlePaysAndSetsTwoReminders) {
    clock->SetLocal({2026, 3, 5, 20, 15, 0});
    DailyRewardManager& rewards = DailyRewardManager::Instance();
    // Nothing is owned yet, so both items are on offer, between the coin days at index 0, 2 and 4.
    EXPECT_EQ(rewards.timeline(),
              (std::vector<std::string>{"250", "Barbarian", "750", "Axe1", "1500"}));
    EXPECT_EQ(prefs().GetRewardTimeline(), rewards.timeline());
    // Preferences answers with the current time when no date is stored, so the check has to accept
    // a reward date equal to now.
    ASSERT_TRUE(rewards.ShouldDisplayReward()) << "no stored date: available now";

    rewards.Collect();
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 250);
    EXPECT_EQ(rewards.Day(), 1);
    EXPECT_EQ(prefs().GetRewardDay(), 1);
    // Collected at 20:15, the next reward is due at 09:00 the next day, not 24 hours later.
    EXPECT_EQ(prefs().GetRewardDate(), (DateTime{2026, 3, 6, 9, 0, 0}));
    EXPECT_FALSE(rewards.ShouldDisplayReward());
    EXPECT_EQ(analytics->EventsNamed("daily_login"),
              std::vector<AnalyticsEvent>{Login("soft_currency", 250, 0)});
    // A coin day also goes through the currency manager, which reports an event of its own. The
    // size is asserted first because the next statement indexes the result.
    ASSERT_EQ(analytics->EventsNamed("soft_currency").size(), 1u);
    EXPECT_EQ(*analytics->EventsNamed("soft_currency")[0].Find("item_id"),
              AnalyticsEvent::Value{std::string("daily_login/0")});

    ASSERT_EQ(notifications->channels().size(), 1u);
    NotificationChannel channel;
    channel.id = "daily_reward_channel";
    channel.name = "Daily rewards";
    channel.description = "Daily rewards notifications";
    channel.importance = NotificationChannel::Importance::High;
    EXPECT_EQ(notifications->channels()[0], channel);
    // Pins the numeric value of High, which a comparison of enumerators alone would not notice
    // changing.
    EXPECT_EQ(static_cast<int>(notifications->channels()[0].importance), 4);

    // The first reminder fires at the moment the reward becomes due and the second 24 hours after
    // it, with a different title and text.
    const LocalNotification first{"daily_reward_channel",
                                  "Get your daily reward!",
                                  "New epic battles are waiting for you!",
                                  "daily_reward_small",
                                  "daily_reward_large",
                                  true,
                                  DateTime{2026, 3, 6, 9, 0, 0}};
    const LocalNotification second{"daily_reward_channel",
                                   "Your daily reward is ready!",
                                   "Kelvrans call you to a new battle!",
                                   "daily_reward_small",
                                   "daily_reward_large",
                                   true,
                                   DateTime{2026, 3, 7, 9, 0, 0}};
    EXPECT_EQ(notifications->sent(), (std::vector<LocalNotification>{first, second}));
}

TEST_F(DailyRewardTest, BeforeTheFirstDeathMatchTheWindowNeverOpens) {
    prefs().SetDeathMatchCount(0);
    // Both dates lie in the past, so the date check passes and the false result has to come from
    // the match count.
    for (const DateTime& stored : {DateTime{}, DateTime{2026, 1, 1, 0, 0, 0}}) {
        prefs().SetRewardDate(stored);
        EXPECT_TRUE(DailyRewardManager::Instance().IsRewardAvailable());
        EXPECT_FALSE(DailyRewardManager::Instance().ShouldDisplayReward());
    }
}

// Day index 1 and 3 with and without the daily-reward items owned when the cycle was built.
struct CycleCase {
    // Also becomes the suffix of the test name, so it must be unique among the cases and made of
    // letters, digits or underscores.
    const char* name;
    bool ownCharacter;
    bool ownWeapon;
    std::vector<std::string> loginNames;  // the five "daily_login" names
    // The coins paid on each day, or 1 where the day gives an item.
    std::vector<int> loginValues;
    int coins;  // after the five days
};

class DailyRewardCycleTest : public DailyRewardTest,
                             public ::testing::WithParamInterface<CycleCase> {};

TEST_P(DailyRewardCycleTest, FiveDaysGiveCoinsOrTheItemsNotYetOwned) {
    const CycleCase& c = GetParam();
    // Has to come before Instance(), because the timeline is fixed when the manager is created.
    Own(c.ownCharacter, c.ownWeapon);
    DailyRewardManager& rewards = DailyRewardManager::Instance();
    clock->SetLocal({2026, 3, 5, 10, 0, 0});
    for (int i = 0; i < 5; ++i) {
        ASSERT_TRUE(rewards.IsRewardAvailable()) << "day " << i;
        rewards.Collect();
        // Exactly one day on, at 10:00 again, which is past the 09:00 at which the next reward
        // opens.
        clock->Advance(86400);
    }
    const auto logins = analytics->EventsNamed("daily_login");
    ASSERT_EQ(logins.size(), 5u);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(logins[i], Login(c.loginNames[i], c.loginValues[i], i)) << "day " << i;
    EXPECT_EQ(CurrencyManager::Instance().Coins(), c.coins);
    // Holds in all three cases: the items were either owned beforehand or won during the cycle.
    EXPECT_TRUE(ArmoryManager::Instance().GetCharacterData("Barbarian")->isOpened);
    EXPECT_TRUE(ArmoryManager::Instance().GetWeaponData("Axe1")->isOpened);
    EXPECT_EQ(rewards.Day(), 5);
    // Day counts on across cycles, while RewardDay is the index within the five days: 5 % 5 = 0.
    EXPECT_EQ(rewards.RewardDay(), 0);
}

// Each owned item turns an item day into a coin day: 250 + 750 + 1500 = 2500 with neither owned,
// 500 more for the character gives 3000, and 1000 more for the weapon gives 4000.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyRewardCycleTest,
    ::testing::Values(
        CycleCase{"OwnsNeither",
                  false,
                  false,
                  {"soft_currency", "1_Barbarian", "soft_currency", "2_Axe1", "soft_currency"},
                  {250, 1, 750, 1, 1500},
                  2500},
        CycleCase{"OwnsTheCharacter",
                  true,
                  false,
                  {"soft_currency", "soft_currency", "soft_currency", "2_Axe1", "soft_currency"},
                  {250, 500, 750, 1, 1500},
                  3000},
        CycleCase{
            "OwnsBoth",
            true,
            true,
            {"soft_currency", "soft_currency", "soft_currency", "soft_currency", "soft_currency"},
            {250, 500, 750, 1000, 1500},
            4000}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, ANewCycleFollowsWhatIsOwnedAtItsStart) {
    clock->SetLocal({2026, 3, 5, 10, 0, 0});
    for (int i = 0; i < 5; ++i) {
        DailyRewardManager::Instance().Collect();
        clock->Advance(86400);
    }
    // The five collections opened both items, so the timeline of the next cycle has coins at index
    // 1 and 3 as well.
    const std::vector<std::string> allCoins{"250", "500", "750", "1000", "1500"};
    EXPECT_EQ(DailyRewardManager::Instance().timeline(), allCoins)
        << "a game left running does not give the won items again";
    // A manager created anew at day 5 must arrive at the same timeline as the one that kept
    // running.
    DailyRewardManager::ResetInstance();
    EXPECT_EQ(DailyRewardManager::Instance().timeline(), allCoins);
    EXPECT_EQ(prefs().GetRewardTimeline(), allCoins);
    DailyRewardManager::Instance().Collect();
    // The clock has not moved since the previous call, yet this one pays its 500 too: the
    // manager's Collect does not check the date, so callers have to ask whether a reward is
    // available first.
    DailyRewardManager::Instance().Collect();
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 2500 + 250 + 500);
}

TEST_F(DailyRewardTest, ACycleUnderWayKeepsItsStoredTimelineAndMendsABrokenOne) {
    prefs().SetRewardDay(7);  // day index 2 of the second cycle
    prefs().SetRewardTimeline({"250", "Barbarian", "750", "Axe1", "1500"});
    // The character is opened after the timeline was stored, and its entry stays as it is because
    // the cycle has already begun: 7 % 5 = 2.
    Own(true, false);
    EXPECT_EQ(DailyRewardManager::Instance().timeline()[1], "Barbarian");
    EXPECT_EQ(DailyRewardManager::Instance().RewardDay(), 2);
    EXPECT_EQ(DailyRewardManager::Instance().RewardKind(3), DailyReward::Weapon);

    DailyRewardManager::ResetInstance();
    // A text that is no timeline is replaced by one built from what is owned now: the character
    // is, giving 500, and the weapon is not, giving Axe1.
    store->SetString("reward_timeline", "garbage");
    EXPECT_EQ(DailyRewardManager::Instance().timeline(),
              (std::vector<std::string>{"250", "500", "750", "Axe1", "1500"}));
    // Index 2 is still the current day, so the mended timeline pays 750.
    DailyRewardManager::Instance().Collect();
    EXPECT_EQ(CurrencyManager::Instance().Coins(), 750);
}

// When the next reward can be collected after one collected at `collected`.
struct AvailabilityCase {
    const char* name;
    DateTime collected;
    DateTime now;
    bool available;
};

class DailyRewardAvailabilityTest : public DailyRewardTest,
                                    public ::testing::WithParamInterface<AvailabilityCase> {};

TEST_P(DailyRewardAvailabilityTest, OncePerCalendarDayFromNine) {
    const AvailabilityCase& c = GetParam();
    // Collect takes the date from the clock, so the clock stands first at the time of the
    // collection and then at the time of the check.
    clock->SetLocal(c.collected);
    DailyRewardManager& rewards = DailyRewardManager::Instance();
    rewards.Collect();
    clock->SetLocal(c.now);
    EXPECT_EQ(rewards.ShouldDisplayReward(), c.available);
}

// The calendar day and 09:00 count, not the hours elapsed. A collection at 08:00 on 5 March keeps
// 09:30 that day closed, while one at 23:00 opens again 10 hours later. A clock set back lands
// before the stored date; the case one year back has the right day and month, so the year has to
// be compared too.
INSTANTIATE_TEST_SUITE_P(
    Cases, DailyRewardAvailabilityTest,
    ::testing::Values(
        AvailabilityCase{"EarlySameDay", {2026, 3, 5, 8, 0, 0}, {2026, 3, 5, 9, 30, 0}, false},
        AvailabilityCase{"EarlyNextDay", {2026, 3, 5, 8, 0, 0}, {2026, 3, 6, 9, 0, 0}, true},
        AvailabilityCase{
            "LateAfterMidnight", {2026, 3, 5, 23, 0, 0}, {2026, 3, 6, 0, 30, 0}, false},
        AvailabilityCase{"LateJustBefore", {2026, 3, 5, 23, 0, 0}, {2026, 3, 6, 8, 59, 59}, false},
        AvailabilityCase{"LateAtNine", {2026, 3, 5, 23, 0, 0}, {2026, 3, 6, 9, 0, 0}, true},
        AvailabilityCase{"MonthEnd", {2026, 2, 28, 12, 0, 0}, {2026, 3, 1, 9, 0, 0}, true},
        AvailabilityCase{"DaysSkipped", {2026, 3, 5, 12, 0, 0}, {2026, 3, 9, 18, 0, 0}, true},
        AvailabilityCase{"ClockSetBack", {2026, 3, 5, 12, 0, 0}, {2026, 3, 4, 12, 0, 0}, false},
        AvailabilityCase{
            "ClockSetBackAYear", {2026, 3, 5, 12, 0, 0}, {2025, 3, 6, 12, 0, 0}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(DailyRewardTest, ASkippedDayContinuesTheCycleAndACollectionNeverRepeats) {
    clock->SetLocal({2026, 3, 5, 12, 0, 0});
    DailyRewardManager& rewards = DailyRewardManager::Instance();
    rewards.Collect();
    clock->SetLocal({2026, 3, 9, 12, 0, 0});  // three days missed
    ASSERT_TRUE(rewards.ShouldDisplayReward());
    // Moves the reward date to 09:00 on 10 March, and both later checks fall short of it.
    rewards.Collect();
    EXPECT_EQ(rewards.Day(), 2) << "missed days are not counted against the player";
    EXPECT_TRUE(ArmoryManager::Instance().GetCharacterData("Barbarian")->isOpened);

    // Setting the clock back to the day before gives nothing again.
    clock->SetLocal({2026, 3, 8, 12, 0, 0});
    EXPECT_FALSE(rewards.ShouldDisplayReward());
    clock->SetLocal({2026, 3, 10, 8, 59, 0});
    EXPECT_FALSE(rewards.ShouldDisplayReward());
}

// Real time across daylight-saving changes: the reward returns at 09:00 on the wall clock.
TEST_F(DailyRewardTest, NineOClockStaysOnTheWallClockAcrossDaylightSaving) {
    // A zone with one hour more in summer, changing on the last Sundays of March and October, so
    // the result does not depend on the machine's own zone.
    test::ScopedTimeZone zone("CET-1CEST,M3.5.0,M10.5.0/3");
    auto zoned = std::make_shared<test::ZonedFakeClock>();
    // Takes the place of the fixture's clock for this test; TearDown clears the current clock
    // afterwards.
    Clock::SetCurrent(zoned);
    struct Case {
        DateTime collected;
        std::int64_t elapsed;
        bool available;
    };
    // On 29 March the wall clock skips an hour, so 10:00 plus 22 real hours reads 09:00; on 25
    // October it gains one, so 24 real hours are needed. No fixed number of seconds could satisfy
    // both.
    const Case cases[] = {
        {{2026, 3, 28, 10, 0, 0}, 22 * 3600 - 1, false},   // 08:59:59 summer time
        {{2026, 3, 28, 10, 0, 0}, 22 * 3600, true},        // 09:00:00 summer time
        {{2026, 10, 24, 10, 0, 0}, 24 * 3600 - 1, false},  // 08:59:59 winter time
        {{2026, 10, 24, 10, 0, 0}, 24 * 3600, true},
        {{2026, 10, 25, 2, 30, 0}, 3600, false},  // the repeated hour: 02:30 again, same day
    };
    for (const Case& c : cases) {
        // The cases share one profile, so the manager is recreated and the date cleared before
        // each; the stored reward day runs on.
        DailyRewardManager::ResetInstance();
        prefs().SetRewardDate(DateTime{});
        zoned->SetLocal(c.collected);
        DailyRewardManager::Instance().Collect();
        zoned->Advance(c.elapsed);
        EXPECT_EQ(DailyRewardManager::Instance().ShouldDisplayReward(), c.available)
            << c.collected.ToIsoString() << " + " << c.elapsed
            << " s = " << zoned->LocalNow().ToIsoString();
    }
}

TEST_F(DailyRewardTest, AFailingNotificationServiceIsLoggedAndTakesNothingAway) {
    std::vector<std::string> warnings;
    // The listener writes to a local vector, so it is removed again once the collections are done.
    Log::SetListener([&](LogLevel level, std::string_view m) {
        if (level == LogLevel::Warning) warnings.emplace_back(m);
    });
    clock->SetLocal({2026, 3, 5, 12, 0, 0});
    // Sends from index 1 on fail: the first reminder goes through and the second is refused.
    notifications->FailSendsFrom(1);
    DailyRewardManager::Instance().Collect();
    EXPECT_EQ(notifications->sent().size(), 1u) << "the first reminder was scheduled";
    // From index 0 on, no send succeeds. This collection adds just one warning, for the first
    // reminder, so the second one is not tried after a failure.
    notifications->FailSendsFrom(0);
    clock->SetLocal({2026, 3, 6, 12, 0, 0});
    DailyRewardManager::Instance().Collect();
    Log::SetListener(nullptr);
    EXPECT_EQ(notifications->sent().size(), 1u);
    ASSERT_EQ(warnings.size(), 2u);
    EXPECT_NE(warnings[0].find("Your daily reward is ready!"), std::string::npos);
    EXPECT_NE(warnings[1].find("Get your daily reward!"), std::string::npos);
    EXPECT_EQ(prefs().GetRewardDay(), 2) << "the rewards are granted and stored";
    EXPECT_EQ(prefs().GetRewardDate(), (DateTime{2026, 3, 7, 9, 0, 0}));
    EXPECT_TRUE(ArmoryManager::Instance().GetCharacterData("Barbarian")->isOpened);
}

TEST_F(DailyRewardTest, ARefusedChannelIsLoggedAndRemindersStillTried) {
    // Set before the service is bound again, so the refusal is in force when the manager asks for
    // its channel.
    notifications->FailChannels(true);
    NotificationsManager::Bind(notifications);
    // The argument is the time of the first reminder; the manager derives the second from it.
    NotificationsManager::Instance().SendRewardNotification({2026, 3, 6, 9, 0, 0});
    EXPECT_TRUE(notifications->channels().empty());
    EXPECT_EQ(notifications->sent().size(), 2u);
}

TEST_F(DailyRewardTest, AnOpeningFromAReminderReportsTheDaysSinceTheRewardDate) {
    // Rank 3 gives the account level of 4 expected in the events below.
    prefs().SetRank(3);
    struct Case {
        DateTime now;
        int daysSpan;
    };
    // The span is counted in whole days from 09:00 on 6 March and cut towards zero: 47 h 59 min
    // gives 1, 12 hours early gives 0 and 36 hours early gives -1.
    const Case cases[] = {
        {{2026, 3, 8, 9, 0, 0}, 2},  {{2026, 3, 8, 8, 59, 0}, 1},  {{2026, 3, 6, 9, 0, 0}, 0},
        {{2026, 3, 5, 21, 0, 0}, 0}, {{2026, 3, 4, 21, 0, 0}, -1},
    };
    for (const Case& c : cases) {
        analytics->Clear();
        prefs().SetRewardDate({2026, 3, 6, 9, 0, 0});
        clock->SetLocal(c.now);
        // Has to be set again for each case, because the check that follows uses the mark up.
        notifications->SetOpenedFromNotification(true);
        NotificationsManager::Instance().CheckNotificationData();
        EXPECT_EQ(analytics->events(),
                  std::vector<AnalyticsEvent>{AnalyticsEvent("reward_notification")
                                                  .Add("days_span", c.daysSpan)
                                                  .Add("account_level", 4)})
            << c.now.ToIsoString();
        NotificationsManager::Instance().CheckNotificationData();
        EXPECT_EQ(analytics->events().size(), 1u) << "one opening, one report";
    }
    // Resetting drops the bound service, so the event count stays at the 1 left by the last case.
    NotificationsManager::ResetInstance();
    NotificationsManager::Instance().CheckNotificationData();  // no service: nothing happens
    EXPECT_EQ(analytics->events().size(), 1u);
}

TEST_F(DailyRewardTest, OnTheDesktopTheRemindersAreKeptInTheProfile) {
    // Works on the store that Preferences is bound to, so the reminders can be read back from the
    // profile itself.
    auto desktop = std::make_shared<DesktopNotificationService>(store, nullptr);
    NotificationsManager::Bind(desktop);
    clock->SetLocal({2026, 3, 5, 20, 0, 0});
    DailyRewardManager::Instance().Collect();
    const auto stored = StoredReminders::Read(*store);
    ASSERT_TRUE(stored);
    ASSERT_EQ(stored->channels.size(), 1u);
    EXPECT_EQ(stored->channels[0].id, "daily_reward_channel");
    ASSERT_EQ(stored->scheduled.size(), 2u);
    EXPECT_EQ(stored->scheduled[0].title, "Get your daily reward!");
    EXPECT_EQ(stored->scheduled[0].fireTime, (DateTime{2026, 3, 6, 9, 0, 0}));
    EXPECT_EQ(stored->scheduled[1].text, "Kelvrans call you to a new battle!");
    EXPECT_EQ(stored->scheduled[1].fireTime, (DateTime{2026, 3, 7, 9, 0, 0}));

    // Launched with --from-reminder on the day after: the menu's check reports it.
    desktop->MarkOpenedFromReminder();
    // This is 25 hours after the reward date of 6 March 09:00, which counts as one whole day.
    clock->SetLocal({2026, 3, 7, 10, 0, 0});
    NotificationsManager::Instance().CheckNotificationData();
    const auto opened = analytics->EventsNamed("reward_notification");
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(*opened[0].Find("days_span"), AnalyticsEvent::Value{std::int32_t{1}});
}

}  // namespace
}  // namespace ab
