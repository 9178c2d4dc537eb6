/*
 * Takes the rating dialog through its conditions for showing, its stars, its rating button and its
 * "later" button. The conditions are a shown rank of at least three, a stored flag that showings
 * are still wanted, and a stored date that has been reached; rating clears the flag, while
 * dismissing moves the date and clears the flag after the last time. Opened addresses are caught
 * by a small shell script that stands in for the system's opener.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <chrono>
#include <fstream>
#include <sstream>
#include <thread>

#include "menus/MenuFixture.h"
#include "menus/RateUsController.h"
#include "menus/RatingStar.h"
#include "platform/core/Clock.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// The rating dialog of the menu scene, with a fake opener that records each address it is
// given (one line per run).
class RateUsTest : public test::MenuTest {
protected:
    void SetUp() override {
        test::MenuTest::SetUp();
        const std::filesystem::path opener = dir / "opener";
        // The script appends its first argument as a line, so several runs add up. The unnamed
        // stream is closed at the end of this statement, so the file is complete before it is made
        // executable and run.
        std::ofstream(opener) << "#!/bin/sh\nprintf '%s\\n' \"$1\" >> '" << Record() << "'\n";
        chmod(opener.c_str(), 0755);
        Application::SetOpener(opener.string());
        // Stored rank 2 is shown as 3, the lowest at which the dialog appears.
        prefs().SetRank(2);
        RankManager::ResetInstance();
    }
    void TearDown() override {
        // The opener points into the temporary directory, which goes away with the fixture, so the
        // static setting must be cleared.
        Application::SetOpener({});
        test::MenuTest::TearDown();
    }
    std::string Record() const { return (dir / "opened.txt").string(); }
    // The addresses opened so far, after giving a started opener time to finish.
    std::vector<std::string> Opened() const {
        // The opener runs as a process of its own, so its line may arrive after the press has
        // returned. If it never ran there is no file, and the list comes back empty.
        std::this_thread::sleep_for(std::chrono::milliseconds(300));
        std::ifstream in(Record());
        std::vector<std::string> lines;
        for (std::string l; std::getline(in, l);)
            lines.push_back(l);
        return lines;
    }
    RateUsController& rate() { return *parts.rateUs; }
    int RateEvents() const {
        int n = 0;
        for (const AnalyticsEvent& e : analytics->events())
            n += e.name() == "rate_us";
        return n;
    }

    test::TempDir dir;
};

TEST_F(RateUsTest, ItShowsFromShownRankThreeWhileNothingHoldsItBack) {
    Build();
    EXPECT_TRUE(rate().ShouldDisplayRateUs()) << "stored rank 2, nothing stored";
    prefs().SetRank(1);
    RankManager::ResetInstance();
    EXPECT_FALSE(rate().ShouldDisplayRateUs()) << "stored rank 1 (shown 2)";
    prefs().SetRank(2);
    RankManager::ResetInstance();
    prefs().SetRateUsDate(Clock::Current().LocalNow().AddSeconds(60));
    EXPECT_FALSE(rate().ShouldDisplayRateUs()) << "not before the stored date";
    // A date equal to the present already counts as reached.
    prefs().SetRateUsDate(Clock::Current().LocalNow());
    EXPECT_TRUE(rate().ShouldDisplayRateUs()) << "from the stored date on";
    prefs().SetRateUs(false);
    EXPECT_FALSE(rate().ShouldDisplayRateUs());
}

TEST_F(RateUsTest, StarsFillUpToTheRatingAndRatingWithoutStarsWarns) {
    Build();
    rate().Show();
    // Index 2 is the third star, so the rating is 3 and the stars at 0, 1 and 2 are filled.
    ASSERT_TRUE(parts.stars[2]->Press());
    EXPECT_EQ(rate().resultRating, 3);
    for (size_t i = 0; i < parts.stars.size(); ++i) {
        const auto* star = parts.stars[i]->gameObject().GetComponent<RatingStar>();
        EXPECT_EQ(star->star->activeSelf(), i < 3) << "star " << i + 1;
    }
    rate().Show();  // a new showing starts empty
    EXPECT_EQ(rate().resultRating, 0);
    ASSERT_TRUE(parts.rate->Press());
    EXPECT_TRUE(rate().warning->activeSelf());
    EXPECT_TRUE(rate().gameObject().activeSelf()) << "it stays open";
    EXPECT_EQ(RateEvents(), 0) << "nothing is sent";
    EXPECT_TRUE(prefs().GetRateUs());
}

TEST_F(RateUsTest, FiveStarsOpenTheStorePageOnceFourDoNotAndBothEndTheShowings) {
    Build();
    // Four comes before five, so the last event checked below is the five-star one.
    for (int stars : {4, 5}) {
        SCOPED_TRACE(stars);
        // The previous pass cleared the flag, so it is set again.
        prefs().SetRateUs(true);
        rate().Show();
        ASSERT_TRUE(parts.stars[static_cast<size_t>(stars - 1)]->Press());
        ASSERT_TRUE(parts.rate->Press());
        EXPECT_FALSE(rate().gameObject().activeSelf());
        EXPECT_FALSE(prefs().GetRateUs());
        EXPECT_FALSE(rate().ShouldDisplayRateUs());
    }
    const std::vector<std::string> opened = Opened();
    ASSERT_EQ(opened.size(), 1u) << "only the five-star rating opened a page";
    const std::string id = std::string(Application::PackageIdentifier());
    EXPECT_EQ(opened[0].substr(0, 8), "https://");
    EXPECT_NE(opened[0].find("id=" + id), std::string::npos) << opened[0];
    const AnalyticsEvent& last = analytics->events().back();
    EXPECT_EQ(last.name(), "rate_us");
    EXPECT_EQ(*last.Find("rate_result"), AnalyticsEvent::Value{std::int32_t{5}});
    EXPECT_EQ(*last.Find("show_reason"), AnalyticsEvent::Value{std::string("new_player")});
    // The level is reported as shown: stored rank 2 goes out as 3.
    EXPECT_EQ(*last.Find("account_level"), AnalyticsEvent::Value{std::int32_t{3}});
}

TEST_F(RateUsTest, FourDismissalsSpaceTheShowingsAndThenEndThem) {
    Build();
    // One entry for each dismissal, the first with its own delay. The loop indexes it up to
    // kMaxDismissals, so a change there needs a change here.
    const int delays[] = {
        RateUsController::kFirstDelaySeconds, RateUsController::kLaterDelaySeconds,
        RateUsController::kLaterDelaySeconds, RateUsController::kLaterDelaySeconds};
    for (int i = 0; i < RateUsController::kMaxDismissals; ++i) {
        ASSERT_TRUE(rate().ShouldDisplayRateUs()) << "showing " << i + 1;
        rate().Show();
        ASSERT_TRUE(parts.rateLater->Press());
        EXPECT_EQ(prefs().GetRateUsCount(), i + 1);
        // The exact comparison relies on a clock that moves only when the test advances it.
        EXPECT_EQ(prefs().GetRateUsDate(), Clock::Current().LocalNow().AddSeconds(delays[i]));
        EXPECT_FALSE(rate().ShouldDisplayRateUs()) << "not again right away";
        // Lands exactly on the stored date, which makes the next showing due.
        clock->Advance(delays[i]);
    }
    // The date has been reached again by now, so it is the cleared flag alone that keeps the
    // dialog away.
    EXPECT_FALSE(prefs().GetRateUs()) << "the fourth dismissal ends the showings";
    EXPECT_FALSE(rate().ShouldDisplayRateUs());
    EXPECT_EQ(RateEvents(), 4);
    EXPECT_TRUE(Opened().empty());
}

}  // namespace
}  // namespace ab
