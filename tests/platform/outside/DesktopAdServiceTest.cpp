/*
 * Checks the desktop ad service's timing, the order of its events and its modes, without an engine
 * or a real clock. Time moves only through Advance, and listener calls are held back until then,
 * so Step(0) delivers what is waiting without letting time pass. An ad must be loaded after
 * initialisation, shown once and closed; the listeners write each event into one list, whose order
 * the tests compare.
 */
#include <gtest/gtest.h>

#include "platform/core/Rng.h"
#include "platform/outside/DesktopAdService.h"

namespace ab {
namespace {

constexpr const char* kInter = "00000000000000a1";
constexpr const char* kReward = "00000000000000b2";

// Writes every listener call as "kind:event[:code]" so a test reads the order of events.
class AdServiceTest : public ::testing::Test {
protected:
    // Replaces any earlier service but keeps the events and the generator's state, so a test that
    // starts twice clears the list itself. Initialisation is complete on return, and "initialized"
    // is already in the list.
    void Start(DesktopAdMode mode) {
        ads = std::make_unique<DesktopAdService>(mode, &rng);
        ads->SetInterstitialListener({
            [this](const std::string&, int code) { Note("i:load_failed:" + std::to_string(code)); },
            [this](const std::string&) { Note("i:display_failed"); },
            [this](const std::string&) { Note("i:clicked"); },
            [this](const std::string&) { Note("i:hidden"); },
        });
        ads->SetRewardedListener({
            [this](const std::string&, int code) { Note("r:load_failed:" + std::to_string(code)); },
            [this](const std::string&) { Note("r:display_failed"); },
            [this](const std::string&) { Note("r:clicked"); },
            [this](const std::string&) { Note("r:hidden"); },
            [this](const std::string&) { Note("r:reward"); },
        });
        ads->InitializeSdk([this] { Note("initialized"); });
        Step(DesktopAdService::kInitSeconds);
    }
    // On hidden, shows again at once (nothing is loaded, so that fails to display).
    void InterstitialListenerCallingBack() {
        // Replaces the whole interstitial listener; the empty slots are for failed loads and
        // clicks, which are no longer noted.
        ads->SetInterstitialListener({{},
                                      [this](const std::string&) { Note("i:display_failed"); },
                                      {},
                                      [this](const std::string&) {
                                          Note("i:hidden");
                                          ads->ShowInterstitial(kInter);
                                      }});
    }
    void Note(std::string what) { events.push_back(std::move(what)); }
    void Step(double seconds) { ads->Advance(seconds); }
    // Both loads run during the same step. Whether they succeed depends on the mode, so tests of a
    // mode that can fail must not assume an ad is ready.
    void LoadBoth() {
        ads->LoadInterstitial(kInter);
        ads->LoadRewardedAd(kReward);
        Step(DesktopAdService::kLoadSeconds);
    }

    // Declared before ads, which keeps a pointer to it, so the generator is destroyed after the
    // service.
    Rng rng{7};
    std::unique_ptr<DesktopAdService> ads;
    std::vector<std::string> events;
};

TEST_F(AdServiceTest, NothingIsCalledBackInsideACallAndLoadsTakeTheirTime) {
    ads = std::make_unique<DesktopAdService>(DesktopAdMode::Fill, &rng);
    ads->InitializeSdk([this] { Note("initialized"); });
    ads->LoadRewardedAd(kReward);  // too early
    EXPECT_TRUE(events.empty());
    // Shorter than the initialisation, so only the failure of the early load is due. With no
    // listener set it is dropped quietly.
    Step(0.1);
    EXPECT_EQ(events, std::vector<std::string>{}) << "no listener set yet for the failure";
    EXPECT_FALSE(ads->isInitialized());
    Step(DesktopAdService::kInitSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"initialized"});

    ads->LoadRewardedAd(kReward);
    // Two half steps must add up to one full load time, with the ad not ready in between.
    Step(DesktopAdService::kLoadSeconds / 2);
    EXPECT_FALSE(ads->IsRewardedAdReady(kReward));
    Step(DesktopAdService::kLoadSeconds / 2);
    EXPECT_TRUE(ads->IsRewardedAdReady(kReward));
    EXPECT_FALSE(ads->IsInterstitialReady(kReward)) << "each kind has its own units";
}

TEST_F(AdServiceTest, LoadsBeforeInitialisationFail) {
    ads = std::make_unique<DesktopAdService>(DesktopAdMode::Fill, &rng);
    // Zero stands for no call yet: it must still be there right after the load and change only
    // once time is advanced.
    int code = 0;
    ads->SetInterstitialListener({[&](const std::string&, int c) { code = c; }, {}, {}, {}});
    ads->LoadInterstitial(kInter);
    EXPECT_EQ(code, 0);
    Step(0);
    EXPECT_EQ(code, DesktopAdService::kErrorNotInitialized);
}

TEST_F(AdServiceTest, ARewardedCardEarnsItsRewardOnlyWhenItsCountdownEnds) {
    Start(DesktopAdMode::Fill);
    LoadBoth();
    events.clear();

    ads->ShowRewardedAd(kReward);
    ASSERT_TRUE(ads->shown());
    EXPECT_FALSE(ads->IsRewardedAdReady(kReward)) << "the loaded ad is used up";
    ads->ClickShown();
    // Leaves exactly one second on the countdown; the tolerance only allows for floating-point
    // rounding. Closing at that point gives up the reward for good, and the next step delivers
    // just the hidden event.
    Step(DesktopAdService::kRewardedSeconds - 1);
    EXPECT_NEAR(ads->shown()->secondsLeft, 1.0, 1e-9);
    ads->CloseShown();  // one second early
    Step(1.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"r:clicked", "r:hidden"}));
    EXPECT_FALSE(ads->shown());

    events.clear();
    // The first ad was used up by showing it, so another has to be loaded before the card can be
    // watched to its end.
    ads->LoadRewardedAd(kReward);
    Step(DesktopAdService::kLoadSeconds);
    ads->ShowRewardedAd(kReward);
    Step(DesktopAdService::kRewardedSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"r:reward"}) << "the card stays until closed";
    ads->CloseShown();
    Step(0);
    EXPECT_EQ(events, (std::vector<std::string>{"r:reward", "r:hidden"}));
}

TEST_F(AdServiceTest, ShowingWithoutALoadedAdOrOverAnotherCardFailsToDisplay) {
    Start(DesktopAdMode::Fill);
    ads->ShowInterstitial(kInter);
    Step(0);
    // Only the last event is compared, because Start has already put "initialized" in the list.
    EXPECT_EQ(events.back(), "i:display_failed");
    LoadBoth();
    ads->ShowInterstitial(kInter);
    // The interstitial's card is still up, so this show is refused. The card stays as it was, and
    // the rewarded ad can still be shown later.
    ads->ShowRewardedAd(kReward);
    Step(0);
    EXPECT_EQ(events.back(), "r:display_failed");
    EXPECT_FALSE(ads->shown()->rewarded);
    EXPECT_TRUE(ads->IsRewardedAdReady(kReward)) << "a refused show keeps the loaded ad";
}

TEST_F(AdServiceTest, NoneNeverFillsAndInstantClosesAtOnceWithTheReward) {
    Start(DesktopAdMode::None);
    LoadBoth();
    // The failures arrive in the order of the requests, both with code 204.
    EXPECT_EQ(events,
              (std::vector<std::string>{"initialized", "i:load_failed:204", "r:load_failed:204"}));
    EXPECT_FALSE(ads->IsRewardedAdReady(kReward));

    events.clear();
    Start(DesktopAdMode::Instant);
    LoadBoth();
    ads->ShowRewardedAd(kReward);
    // In this mode no card ever stands open: the show is over within the call, while its reward
    // and close still wait for the next step, the reward first.
    EXPECT_FALSE(ads->shown());
    Step(0);
    EXPECT_EQ(events, (std::vector<std::string>{"initialized", "r:reward", "r:hidden"}));
}

TEST_F(AdServiceTest, WhatAListenerAsksForIsDeliveredInALaterFrame) {
    Start(DesktopAdMode::Instant);
    LoadBoth();
    InterstitialListenerCallingBack();
    ads->ShowInterstitial(kInter);
    // Drops the "initialized" entry. The hidden event is not lost, because it has not been
    // delivered yet.
    events.clear();
    // Delivering the hidden event makes the listener show again with nothing loaded. That new
    // failure must wait for the next step and not join the delivery under way.
    Step(0);
    EXPECT_EQ(events, std::vector<std::string>{"i:hidden"});
    Step(0);
    EXPECT_EQ(events, (std::vector<std::string>{"i:hidden", "i:display_failed"}));
}

TEST_F(AdServiceTest, FlakyDrawsItsFailuresFromTheGeneratorSoASeedRepeats) {
    auto run = [this] {
        // Seeding comes before Start, so both runs draw the same numbers from the first one on.
        rng.Seed(42);
        events.clear();
        Start(DesktopAdMode::Flaky);
        for (int i = 0; i < 16; ++i) {
            LoadBoth();
            ads->ShowRewardedAd(kReward);
            // If the load or the show failed, no card is up and this call must do nothing; the
            // loop closes without checking.
            ads->CloseShown();
            ads->ShowInterstitial(kInter);
            ads->CloseShown();
            Step(0);
        }
        // Returns a copy, so the second run can clear the list without touching the first result.
        return events;
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(run(), first);
    auto count = [&](const std::string& e) { return std::count(first.begin(), first.end(), e); };
    // Equal runs would prove little if nothing ever failed, so with this seed the 16 rounds must
    // contain both failures and completed shows.
    EXPECT_GT(count("r:load_failed:204"), 0);
    EXPECT_GT(count("r:hidden"), 0);
    EXPECT_GT(count("i:display_failed"), 0);
    EXPECT_GT(count("i:hidden"), 0);
}

TEST(DesktopAdMode, NamesReadBack) {
    for (DesktopAdMode m :
         {DesktopAdMode::Fill, DesktopAdMode::None, DesktopAdMode::Flaky, DesktopAdMode::Instant})
        EXPECT_EQ(ParseDesktopAdMode(DesktopAdModeName(m)), m);
    // Names are case-sensitive, and an unknown or empty one gives no mode instead of a default.
    EXPECT_EQ(ParseDesktopAdMode("Fill"), std::nullopt);
    EXPECT_EQ(ParseDesktopAdMode(""), std::nullopt);
}

}  // namespace
}  // namespace ab
