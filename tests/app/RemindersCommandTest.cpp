/*
 * Runs the built program against a temporary profile and checks how its reminders command reports
 * what the store holds under "desktop_reminders". Each test writes the record straight into the
 * SQLite file, then starts the program as a separate process and judges only its exit code and its
 * two output streams.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "RunApp.h"
#include "platform/storage/SqliteStore.h"
#include "support/TempDir.h"

namespace ab {
namespace {

using nlohmann::json;

// Two reminders as the desktop notification service keeps them in the profile.
constexpr const char* kRecord =
    R"({"channels":[{"id":"daily_reward_channel","name":"Daily rewards",)"
    R"("description":"Daily rewards notifications","importance":4}],)"
    R"("scheduled":[{"channelId":"daily_reward_channel","title":"Get your daily reward!",)"
    R"("text":"New epic battles are waiting for you!","smallIcon":"daily_reward_small",)"
    R"("largeIcon":"daily_reward_large","autoCancel":true,"fireTime":"2026-03-06T09:00:00"},)"
    R"({"channelId":"daily_reward_channel","title":"Your daily reward is ready!",)"
    R"("text":"Kelvrans call you to a new battle!","smallIcon":"daily_reward_small",)"
    R"("largeIcon":"daily_reward_large","autoCancel":true,"fireTime":"2026-03-07T09:00:00"}]})";

// ASSERT_TRUE returns from this helper only, so after a failed write the calling test still goes
// on to run the program. The store is local and is released on return, before the child process
// opens the same file.
void Store(const std::string& file, const std::string& value) {
    std::string error;
    auto store = SqliteStore::Open(file, error);
    ASSERT_TRUE(store) << error;
    ASSERT_TRUE(store->SetString("desktop_reminders", value));
}

TEST(RemindersCommand, ListsWhatIsScheduledAsTextAndJson) {
    test::TempDir dir;
    const std::string file = (dir / "profile.sqlite").string();
    auto none = test::RunApp({"--profile", file, "reminders"});
    ASSERT_EQ(none.exitCode, 0) << none.err;
    EXPECT_NE(none.out.find("No reminders are scheduled."), std::string::npos) << none.out;

    Store(file, kRecord);
    auto text = test::RunApp({"--profile", file, "reminders"});
    ASSERT_EQ(text.exitCode, 0) << text.err;
    for (const char* part : {"2026-03-06T09:00:00", "Get your daily reward!", "2026-03-07T09:00:00",
                             "Kelvrans call you to a new battle!"})
        EXPECT_NE(text.out.find(part), std::string::npos) << part << "\n" << text.out;

    // Here --profile follows the command name, while the runs above put it first; both orders have
    // to work.
    auto j = test::RunApp({"reminders", "--json", "--profile", file});
    ASSERT_EQ(j.exitCode, 0) << j.err;
    const json parsed = json::parse(j.out);
    // Asserted before the indexing below, because reading past the end of a const JSON array is
    // undefined.
    ASSERT_EQ(parsed["scheduled"].size(), 2u);
    EXPECT_EQ(parsed["scheduled"][1]["fireTime"], "2026-03-07T09:00:00");
    EXPECT_EQ(parsed["scheduled"][0]["autoCancel"], true);
    EXPECT_EQ(parsed["channels"][0]["importance"], 4);
    EXPECT_EQ(parsed["profile"], file);
}

TEST(RemindersCommand, ADamagedRecordIsAClearError) {
    test::TempDir dir;
    const std::string file = (dir / "profile.sqlite").string();
    // This is well-formed JSON with a number where the list belongs, so a check of the syntax
    // alone would let it through.
    Store(file, "{\"scheduled\":7}");
    auto r = test::RunApp({"--profile", file, "reminders"});
    EXPECT_NE(r.exitCode, 0);
    EXPECT_NE(r.err.find("desktop_reminders"), std::string::npos) << r.err;
}

}  // namespace
}  // namespace ab
