/*
 * Drives a reminder service with a fake local clock, a fake display and a store whose writes can
 * be refused, so scheduling, delivery and persistence run without a desktop. Send records a
 * reminder in the store, and Update or CheckDue compares the reminders with the clock and hands a
 * due one to the display. The store belongs to the fixture and outlives the services, so a test
 * can build a second service to stand for the next run. A channel has to be registered before
 * reminders are sent to it.
 */
#include <gtest/gtest.h>

#include "platform/core/Clock.h"
#include "platform/outside/DesktopNotificationService.h"
#include "platform/storage/MemoryStore.h"

namespace ab {
namespace {

// A display that shows nothing and remembers what it was asked to show.
class FakeDisplay final : public NotificationDisplay {
public:
    bool up = true;
    std::vector<LocalNotification> shown;
    std::vector<Ticket> clicks;

    bool available() const override { return up; }
    Ticket Show(const LocalNotification& n, const NotificationChannel*, std::string&) override {
        shown.push_back(n);
        // The size is read after the push, so tickets count up from 1.
        return static_cast<Ticket>(shown.size());
    }
    // The exchange empties the list, so a click is handed over once and the next Poll reports
    // nothing.
    std::vector<Ticket> Poll() override { return std::exchange(clicks, {}); }
};

// A store that can be told to refuse writes.
class RefusingStore final : public KeyValueStore {
public:
    // Tested before the inner store is touched: a refused write returns false and leaves the old
    // value, while reads go on working.
    bool refuse = false;
    ValueType TypeOf(std::string_view key) const override { return inner_.TypeOf(key); }
    std::optional<std::int32_t> FindInt(std::string_view key) const override {
        return inner_.FindInt(key);
    }
    std::optional<std::string> FindString(std::string_view key) const override {
        return inner_.FindString(key);
    }
    bool SetInt(std::string_view key, std::int32_t value) override {
        return !refuse && inner_.SetInt(key, value);
    }
    bool SetString(std::string_view key, std::string_view value) override {
        return !refuse && inner_.SetString(key, value);
    }
    bool DeleteKey(std::string_view key) override { return !refuse && inner_.DeleteKey(key); }
    bool DeleteAll() override { return !refuse && inner_.DeleteAll(); }
    std::vector<std::string> Keys() const override { return inner_.Keys(); }

private:
    MemoryStore inner_;
};

class DesktopNotificationServiceTest : public ::testing::Test {
protected:
    void SetUp() override {
        clock = std::make_shared<FakeClock>();
        Clock::SetCurrent(clock);
        // Noon on the day before Schedule's first reminder, so neither of its reminders is due at
        // the start.
        clock->SetLocal({2026, 3, 5, 12, 0, 0});
    }
    void TearDown() override { Clock::SetCurrent(nullptr); }

    // The service takes ownership of the display, and shown keeps a raw pointer to the newest one.
    // It is valid only while that service lives, and each call here points it at another display.
    std::unique_ptr<DesktopNotificationService> Service() {
        auto display = std::make_unique<FakeDisplay>();
        shown = display.get();
        return std::make_unique<DesktopNotificationService>(store, std::move(display));
    }
    static NotificationChannel Channel() {
        NotificationChannel c;
        c.id = "daily_reward_channel";
        c.name = "Daily rewards";
        c.description = "Daily rewards notifications";
        c.importance = NotificationChannel::Importance::High;
        return c;
    }
    static LocalNotification At(DateTime fire, std::string title) {
        LocalNotification n;
        n.channelId = "daily_reward_channel";
        n.title = std::move(title);
        n.text = "text";
        n.smallIcon = "daily_reward_small";
        n.largeIcon = "daily_reward_large";
        n.fireTime = fire;
        return n;
    }
    // ASSERT_TRUE returns from this helper only, so after a failure here the calling test still
    // goes on.
    void Schedule(DesktopNotificationService& s) {
        std::string error;
        ASSERT_TRUE(s.RegisterChannel(Channel(), error)) << error;
        ASSERT_TRUE(s.Send(At({2026, 3, 6, 9, 0, 0}, "first"), error)) << error;
        ASSERT_TRUE(s.Send(At({2026, 3, 7, 9, 0, 0}, "second"), error)) << error;
    }

    std::shared_ptr<FakeClock> clock;
    std::shared_ptr<RefusingStore> store = std::make_shared<RefusingStore>();
    FakeDisplay* shown = nullptr;
};

TEST_F(DesktopNotificationServiceTest, RemindersOutliveTheProcessAndShowWhenTheirTimeComes) {
    {
        auto s = Service();
        Schedule(*s);
        // One second short of the fire time nothing may show. With the later look at exactly
        // 9:00:00 this pins the boundary: a reminder is due as soon as the times are equal.
        clock->SetLocal({2026, 3, 6, 8, 59, 59});
        s->Update(1.0);
        EXPECT_TRUE(shown->shown.empty());
    }
    auto s = Service();  // the next run
    // This service was told nothing itself, so the reminders and the channel can come only from
    // the store.
    ASSERT_EQ(s->reminders().scheduled.size(), 2u);
    EXPECT_EQ(s->reminders().channels, std::vector<NotificationChannel>{Channel()});
    clock->SetLocal({2026, 3, 6, 9, 0, 0});
    s->Update(0.016);  // the first look is at once
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].title, "first");
    EXPECT_EQ(s->reminders().scheduled.size(), 1u);

    clock->SetLocal({2026, 3, 7, 9, 0, 0});
    // The reminder is already due, but only 0.5 s have passed since the last look. The second half
    // second brings the sum to 1.0 and triggers the next one.
    s->Update(0.5);
    EXPECT_EQ(shown->shown.size(), 1u) << "the clock is read once a second";
    s->Update(0.5);
    ASSERT_EQ(shown->shown.size(), 2u);
    EXPECT_EQ(shown->shown[1].title, "second");
    // This third service points shown at a display that dies with the statement, so shown must not
    // be used after it.
    EXPECT_TRUE(Service()->reminders().scheduled.empty()) << "shown ones are gone for good";
}

TEST_F(DesktopNotificationServiceTest, AfterDaysAwayOnlyTheLatestDueReminderShows) {
    auto s = Service();
    Schedule(*s);
    clock->SetLocal({2026, 3, 9, 18, 0, 0});
    s->CheckDue();
    // Both reminders are overdue. The earlier one is dropped without being shown, and the empty
    // list means it cannot turn up later.
    ASSERT_EQ(shown->shown.size(), 1u);
    EXPECT_EQ(shown->shown[0].title, "second");
    EXPECT_TRUE(s->reminders().scheduled.empty());
}

TEST_F(DesktopNotificationServiceTest, AClockSetBackShowsNothingEarly) {
    auto s = Service();
    Schedule(*s);
    clock->SetLocal({2026, 3, 1, 9, 0, 0});
    s->CheckDue();
    EXPECT_TRUE(shown->shown.empty());
    EXPECT_EQ(s->reminders().scheduled.size(), 2u);
}

TEST_F(DesktopNotificationServiceTest, AClickOrTheLaunchOptionCountsOnceAsAnOpening) {
    auto s = Service();
    EXPECT_FALSE(s->TakeOpenedFromNotification());
    s->MarkOpenedFromReminder();
    EXPECT_TRUE(s->TakeOpenedFromNotification());
    EXPECT_FALSE(s->TakeOpenedFromNotification());
    // An injected click reaches the service only when Update polls the display. It then sets the
    // same one-time flag as the launch option, which the first Take clears.
    shown->clicks = {1};
    s->Update(0.016);
    EXPECT_TRUE(s->TakeOpenedFromNotification());
    EXPECT_FALSE(s->TakeOpenedFromNotification());
}

TEST_F(DesktopNotificationServiceTest, FailuresAreReturnedAndChangeNothing) {
    auto s = Service();
    std::string error;
    EXPECT_FALSE(s->Send(At({2026, 3, 6, 9, 0, 0}, "x"), error)) << "no channel yet";
    EXPECT_NE(error.find("daily_reward_channel"), std::string::npos);
    ASSERT_TRUE(s->RegisterChannel(Channel(), error));
    store->refuse = true;
    // May still hold the text of the earlier failed Send, so it is cleared to prove that this call
    // fills it.
    error.clear();
    EXPECT_FALSE(s->Send(At({2026, 3, 6, 9, 0, 0}, "x"), error));
    EXPECT_FALSE(error.empty());
    // If memory kept a reminder that the store refused, this run would show it while the next run
    // would know nothing of it.
    EXPECT_TRUE(s->reminders().scheduled.empty()) << "what the profile did not keep is not due";

    // Without a notification server a due reminder is only logged.
    store->refuse = false;
    // 11:00 is an hour before the fixture's noon: a fire time in the past is accepted and is due
    // at the next check.
    ASSERT_TRUE(s->Send(At({2026, 3, 5, 11, 0, 0}, "due"), error));
    shown->up = false;
    s->CheckDue();
    EXPECT_TRUE(shown->shown.empty());
    EXPECT_TRUE(s->reminders().scheduled.empty());
}

TEST_F(DesktopNotificationServiceTest, ADamagedRecordStartsEmptyAndIsWrittenOver) {
    store->SetString(StoredReminders::kKey, "{\"scheduled\":[{\"fireTime\":\"never\"}]}");
    auto s = Service();
    EXPECT_TRUE(s->reminders().scheduled.empty());
    Schedule(*s);
    EXPECT_EQ(StoredReminders::Read(*store)->scheduled.size(), 2u);
    const StoredReminders record = *StoredReminders::Read(*store);
    EXPECT_EQ(StoredReminders::FromJson(StoredReminders::ToJson(record)), record);
    // Such text is rejected as a whole instead of giving a partly filled record, for example a
    // number in place of the channel list or a reminder with no fields.
    for (const char* bad : {"", "[]", "{\"channels\":5}", "{\"scheduled\":[{}]}"})
        EXPECT_FALSE(StoredReminders::FromJson(bad)) << bad;
}

}  // namespace
}  // namespace ab
