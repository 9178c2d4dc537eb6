/*
 * Drives the ad service by hand, without an engine: time passes only when a test steps it. Calls
 * such as Load, Show and CloseShown queue their results, and the listeners hear of them during a
 * later Advance, even one of zero seconds. The fixture turns each callback into a short text in
 * one shared list, so a test compares whole sequences. The modes differ in whether loads succeed
 * and whether a card stays up.
 */
#include <gtest/gtest.h>

#include "platform/core/Rng.h"
#include "platform/outside/DesktopAdService.h"

namespace ab {
namespace {

constexpr const char* kInter = "00000000000000a1";
constexpr const char* kReward = "00000000000000b2";

// Writes every listener call as "kind:event[:error]" so a test reads the order of events.
class AdServiceTest : public ::testing::Test {
protected:
    // Makes a new service each time, so a test may call it again to change the mode. The old
    // service goes, along with its loaded ads. Listeners are set before the start, and the step is
    // just long enough for "started" to be noted.
    void Start(DesktopAdMode mode) {
        ads = std::make_unique<DesktopAdService>(mode, &rng);
        ads->SetInterstitialListener({
            [this](const std::string&, AdLoadError e) { Note("i:load_failed:" + Name(e)); },
            [this](const std::string&) { Note("i:display_failed"); },
            [this](const std::string&) { Note("i:clicked"); },
            [this](const std::string&) { Note("i:closed"); },
        });
        ads->SetRewardedListener({
            [this](const std::string&, AdLoadError e) { Note("r:load_failed:" + Name(e)); },
            [this](const std::string&) { Note("r:display_failed"); },
            [this](const std::string&) { Note("r:clicked"); },
            [this](const std::string&) { Note("r:closed"); },
            [this](const std::string&) { Note("r:reward"); },
        });
        ads->Start([this] { Note("started"); });
        Step(DesktopAdService::kStartSeconds);
    }
    // On closed, shows again at once (nothing is loaded, so that fails to display).
    void InterstitialListenerCallingBack() {
        // Setting a listener replaces the whole set, so load failures and clicks are no longer
        // noted after this.
        ads->SetInterstitialListener({{},
                                      [this](const std::string&) { Note("i:display_failed"); },
                                      {},
                                      [this](const std::string&) {
                                          Note("i:closed");
                                          ads->Show(AdKind::Interstitial, kInter);
                                      }});
    }
    static std::string Name(AdLoadError e) {
        // Anything other than NoAdToGive reads as "not_started", so a further error value would
        // need its own name here.
        return e == AdLoadError::NoAdToGive ? "no_ad" : "not_started";
    }
    void Note(std::string what) { events.push_back(std::move(what)); }
    void Step(double seconds) { ads->Advance(seconds); }
    // Steps exactly one load time and checks nothing, because in some modes a load is meant to
    // fail.
    void LoadBoth() {
        ads->Load(AdKind::Interstitial, kInter);
        ads->Load(AdKind::Rewarded, kReward);
        Step(DesktopAdService::kLoadSeconds);
    }

    // Declared before the service, which keeps a pointer to it, so that it is destroyed after the
    // service.
    Rng rng{7};
    std::unique_ptr<DesktopAdService> ads;
    std::vector<std::string> events;
};

TEST_F(AdServiceTest, NothingIsCalledBackInsideACallAndLoadsTakeTheirTime) {
    ads = std::make_unique<DesktopAdService>(DesktopAdMode::Fill, &rng);
    ads->Start([this] { Note("started"); });
    // This load fails because the service hasn't started. No listener is set, so the failure goes
    // nowhere and leaves the list empty.
    ads->Load(AdKind::Rewarded, kReward);  // too early
    EXPECT_TRUE(events.empty());
    Step(0.1);
    EXPECT_EQ(events, std::vector<std::string>{}) << "no listener set yet for the failure";
    EXPECT_FALSE(ads->isStarted());
    Step(DesktopAdService::kStartSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"started"});

    ads->Load(AdKind::Rewarded, kReward);
    Step(DesktopAdService::kLoadSeconds / 2);
    EXPECT_FALSE(ads->IsLoaded(AdKind::Rewarded, kReward));
    // The two halves add up to exactly the load time, so the ad must be ready when that time is
    // reached and not a step later.
    Step(DesktopAdService::kLoadSeconds / 2);
    EXPECT_TRUE(ads->IsLoaded(AdKind::Rewarded, kReward));
    EXPECT_FALSE(ads->IsLoaded(AdKind::Interstitial, kReward)) << "each kind has its own units";
}

TEST_F(AdServiceTest, LoadsBeforeInitialisationFail) {
    ads = std::make_unique<DesktopAdService>(DesktopAdMode::Fill, &rng);
    std::optional<AdLoadError> code;
    ads->SetInterstitialListener(
        {[&](const std::string&, AdLoadError e) { code = e; }, {}, {}, {}});
    ads->Load(AdKind::Interstitial, kInter);
    EXPECT_FALSE(code);
    // A step of zero seconds moves no timer but still delivers what is queued. The checks on
    // either side show that Load only queued the failure.
    Step(0);
    EXPECT_EQ(code, AdLoadError::ServiceNotStarted);
}

TEST_F(AdServiceTest, ARewardedCardEarnsItsRewardOnlyWhenItsCountdownEnds) {
    Start(DesktopAdMode::Fill);
    LoadBoth();
    events.clear();

    ads->Show(AdKind::Rewarded, kReward);
    ASSERT_TRUE(ads->shown());
    EXPECT_FALSE(ads->IsLoaded(AdKind::Rewarded, kReward)) << "the loaded ad is used up";
    ads->ClickShown();
    // Stops one second before the end, so the close below comes too early and only the click and
    // the close are reported.
    Step(DesktopAdService::kRewardedSeconds - 1);
    EXPECT_NEAR(ads->shown()->secondsLeft, 1.0, 1e-9);
    ads->CloseShown();  // one second early
    Step(1.0 / 60);
    EXPECT_EQ(events, (std::vector<std::string>{"r:clicked", "r:closed"}));
    EXPECT_FALSE(ads->shown());

    events.clear();
    // Showing used up the first ad, so the second round has to load another.
    ads->Load(AdKind::Rewarded, kReward);
    Step(DesktopAdService::kLoadSeconds);
    ads->Show(AdKind::Rewarded, kReward);
    Step(DesktopAdService::kRewardedSeconds);
    EXPECT_EQ(events, std::vector<std::string>{"r:reward"}) << "the card stays until closed";
    ads->CloseShown();
    Step(0);
    EXPECT_EQ(events, (std::vector<std::string>{"r:reward", "r:closed"}));
}

TEST_F(AdServiceTest, ShowingWithoutALoadedAdOrOverAnotherCardFailsToDisplay) {
    Start(DesktopAdMode::Fill);
    ads->Show(AdKind::Interstitial, kInter);
    Step(0);
    EXPECT_EQ(events.back(), "i:display_failed");
    LoadBoth();
    ads->Show(AdKind::Interstitial, kInter);
    // The interstitial holds the screen, so the rewarded ad is refused. The checks below see that
    // the first card is still up and that the refused ad can be shown later.
    ads->Show(AdKind::Rewarded, kReward);
    Step(0);
    EXPECT_EQ(events.back(), "r:display_failed");
    EXPECT_FALSE(ads->shown()->rewarded);
    EXPECT_TRUE(ads->IsLoaded(AdKind::Rewarded, kReward)) << "a refused show keeps the loaded ad";
}

TEST_F(AdServiceTest, NoneNeverFillsAndInstantClosesAtOnceWithTheReward) {
    Start(DesktopAdMode::None);
    LoadBoth();
    EXPECT_EQ(events,
              (std::vector<std::string>{"started", "i:load_failed:no_ad", "r:load_failed:no_ad"}));
    EXPECT_FALSE(ads->IsLoaded(AdKind::Rewarded, kReward));

    events.clear();
    Start(DesktopAdMode::Instant);
    LoadBoth();
    ads->Show(AdKind::Rewarded, kReward);
    // In Instant mode no card comes up at all. Show queues the reward and the close, in that
    // order, for the next step.
    EXPECT_FALSE(ads->shown());
    Step(0);
    EXPECT_EQ(events, (std::vector<std::string>{"started", "r:reward", "r:closed"}));
}

TEST_F(AdServiceTest, WhatAListenerAsksForIsDeliveredInALaterFrame) {
    Start(DesktopAdMode::Instant);
    LoadBoth();
    InterstitialListenerCallingBack();
    ads->Show(AdKind::Interstitial, kInter);
    // Drops the "started" note. Nothing of the show is lost, as its close is delivered only by the
    // next step.
    events.clear();
    Step(0);
    EXPECT_EQ(events, std::vector<std::string>{"i:closed"});
    // The first step delivers the close, and the listener calls Show from inside it. The only
    // interstitial is used up, so that show fails, and the failure waits for this second step. A
    // listener that keeps asking can't trap the service in one frame.
    Step(0);
    EXPECT_EQ(events, (std::vector<std::string>{"i:closed", "i:display_failed"}));
}

TEST_F(AdServiceTest, FlakyDrawsItsFailuresFromTheGeneratorSoASeedRepeats) {
    auto run = [this] {
        // Seeding again and starting a new service puts both runs in the same state, so the same
        // failures must be drawn. The events are returned as a copy, which keeps the first run's
        // list when the second one clears it.
        rng.Seed(42);
        events.clear();
        Start(DesktopAdMode::Flaky);
        // Sixteen rounds give both outcomes a chance to turn up for each kind, as the counts below
        // require. Loads fail in some rounds, so CloseShown is also called with no rewarded card
        // up.
        for (int i = 0; i < 16; ++i) {
            LoadBoth();
            ads->Show(AdKind::Rewarded, kReward);
            ads->CloseShown();
            ads->Show(AdKind::Interstitial, kInter);
            ads->CloseShown();
            Step(0);
        }
        return events;
    };
    const std::vector<std::string> first = run();
    EXPECT_EQ(run(), first);
    auto count = [&](const std::string& e) { return std::count(first.begin(), first.end(), e); };
    EXPECT_GT(count("r:load_failed:no_ad"), 0);
    EXPECT_GT(count("r:closed"), 0);
    EXPECT_GT(count("i:display_failed"), 0);
    EXPECT_GT(count("i:closed"), 0);
}

TEST(DesktopAdMode, NamesReadBack) {
    for (DesktopAdMode m :
         {DesktopAdMode::Fill, DesktopAdMode::None, DesktopAdMode::Flaky, DesktopAdMode::Instant})
        EXPECT_EQ(ParseDesktopAdMode(DesktopAdModeName(m)), m);
    // Names are matched with their case, so a capitalised one is refused instead of falling back
    // to a default mode.
    EXPECT_EQ(ParseDesktopAdMode("Fill"), std::nullopt);
    EXPECT_EQ(ParseDesktopAdMode(""), std::nullopt);
}

}  // namespace
}  // namespace ab
