/*
 * Drives the ad flow from launch to reported result in the fixture's world, with a last test in an
 * engine that has no ad service. Two separate times matter: engine frames move loads, retries, the
 * waiting panel's looks and the videos, while the fake Unix clock alone decides how long ago the
 * last interstitial was. A test therefore often has to step frames and move the clock. Outcomes
 * are read from callbacks, the service's load count and the recorded analytics events.
 */
#include "AdsFixture.h"

#include <chrono>
#include <fstream>
#include <thread>

#include "ads_analytics/ConsentPanel.h"
#include "platform/device/Application.h"
#include "platform/ui/Button.h"

namespace ab {
namespace {

using test::AdsTest;

// A missing key gives a marker that shows up in the failed comparison; a value that is not a
// string makes std::get throw.
std::string Text(const AnalyticsEvent& e, std::string_view key) {
    const AnalyticsEvent::Value* v = e.Find(key);
    return v ? std::get<std::string>(*v) : "<missing>";
}

// "name/result/placement" of every ad event so far.
std::vector<std::string> AdLog(const RecordingAnalyticsService& analytics) {
    std::vector<std::string> out;
    // The prefix is 10 characters long, so "video_ads_watch" is logged as "watch"; events without
    // it are skipped.
    for (const AnalyticsEvent& e : analytics.events())
        if (e.name().rfind("video_ads_", 0) == 0)
            out.push_back(e.name().substr(10) + "/" + Text(e, "result") + "/" +
                          Text(e, "placement"));
    return out;
}

// Interstitials depend on the two counts together: 1 + 1 and 2 + 0 are enough in these tests, 1 +
// 0 is not.
void SetBattles(int deathMatches, int leagues) {
    Preferences::Instance().SetDeathMatchCount(deathMatches);
    Preferences::Instance().SetLeagueCount(leagues);
}

// Returns null when the path or its Button is missing, so a test must check it before pressing.
Button* AcceptButton(Engine& engine) {
    GameObject* o = engine.Find("AdsIntegration/ConsentPanel/Shade/Card/Accept");
    return o ? o->GetComponent<Button>() : nullptr;
}

TEST_F(AdsTest, OnAFirstLaunchNothingLoadsUntilTheConsentPanelIsAccepted) {
    Launch(DesktopAdMode::Fill, false);
    ASSERT_TRUE(ads->gdpr);
    EXPECT_FALSE(ads->gdpr->activeSelf()) << "shown once the service has started";
    Step(DesktopAdService::kStartSeconds);
    EXPECT_TRUE(ads->gdpr->activeSelf());

    // Enough battles and enough elapsed time rule out the other two reasons for a refusal, leaving
    // only the pending consent.
    SetBattles(3, 0);
    clock->Advance(1000);
    EXPECT_FALSE(ads->IsInterstitialReady("level_finished"));
    int results = 0;
    loader->Show([&](bool) { ++results; }, "revive");
    Step(10);
    EXPECT_EQ(results, 0);
    EXPECT_TRUE(loader->gameObject().activeSelf()) << "the waiting panel keeps waiting";
    EXPECT_EQ(service().loadsStarted(), 0);
    // Only the interstitial question is logged; the waiting panel's repeated looks for a video add
    // no event.
    EXPECT_EQ(AdLog(*analytics),
              std::vector<std::string>{"available/not_available/level_finished"});

    ASSERT_NE(AcceptButton(*engine), nullptr);
    EXPECT_TRUE(AcceptButton(*engine)->Press());
    EXPECT_FALSE(ads->gdpr->activeSelf());
    EXPECT_FALSE(Preferences::Instance().GetFirstLaunch());
    EXPECT_TRUE(service().consent());
    EXPECT_FALSE(service().ageRestricted());
    EXPECT_EQ(service().loadsStarted(), 2) << "both kinds load once accepted";

    Step(AdsLoader::PollSeconds);  // the next look finds the video
    EXPECT_FALSE(loader->gameObject().activeSelf());
    ASSERT_TRUE(service().shown());
    EXPECT_TRUE(service().shown()->rewarded);
}

TEST_F(AdsTest, TheConsentPanelsTermsButtonOpensThePrivacyPolicy) {
    const auto opener = dataDir / "opener";
    const auto record = dataDir / "opened.txt";
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s' \"$1\" > \"" << record.string()
                          << ".tmp\"\nmv \"" << record.string() << ".tmp\" \"" << record.string()
                          << "\"\n";
    std::filesystem::permissions(opener, std::filesystem::perms::owner_all);
    Application::SetOpener(opener.string());
    Launch(DesktopAdMode::Fill, false);
    Step(DesktopAdService::kStartSeconds);
    GameObject* terms = engine->Find("AdsIntegration/ConsentPanel/Shade/Card/Terms");
    ASSERT_NE(terms, nullptr);
    EXPECT_TRUE(terms->GetComponent<Button>()->Press());
    std::string opened;
    // The opener is a process of its own that engine frames do not advance, so this waits in real
    // time: up to 500 tries 10 ms apart, about 5 seconds, ending as soon as the text is there.
    for (int i = 0; i < 500 && opened.empty(); ++i) {
        std::ifstream in(record);
        std::getline(in, opened);
        if (opened.empty()) std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // The opener is static state and would otherwise carry over into later tests.
    Application::SetOpener({});
    EXPECT_EQ(opened, settings().privacyPolicyUrl);
    EXPECT_TRUE(ads->gdpr->activeSelf()) << "reading the policy does not accept it";
}

TEST_F(AdsTest, TheConsentPanelComesBackOnEveryLaunchUntilAccepted) {
    Launch(DesktopAdMode::Fill, false);
    Step(DesktopAdService::kStartSeconds);
    EXPECT_TRUE(ads->gdpr->activeSelf());
    // The services hold a reference to the engine, so they go first. The store survives, which
    // makes the second Launch a relaunch with the same profile.
    outside.reset();
    engine = std::make_unique<Engine>();
    Launch(DesktopAdMode::Fill, false);
    Step(DesktopAdService::kStartSeconds);
    EXPECT_TRUE(ads->gdpr->activeSelf());
}

TEST_F(AdsTest, AnInterstitialWaitsMoreThanSixtySecondsAfterTheLastOneClosed) {
    SetBattles(1, 1);
    Launch(DesktopAdMode::Fill, true);
    WaitForLoads();
    // Starting the service counts as an interstitial just closed, so the wait also applies after
    // launch.
    const std::int64_t initialised = ads->lastInterstitialAd;
    EXPECT_EQ(initialised, clock->UnixSeconds());

    int continued = 0;
    clock->SetUnixSeconds(initialised + 60);
    ads->ShowInterstitial([&] { ++continued; }, "level_finished");
    EXPECT_EQ(continued, 1) << "refused at 60 s: the continuation runs at once";
    EXPECT_FALSE(service().shown());

    // The limit is strict: a gap of 60 seconds is refused, 61 is allowed.
    clock->SetUnixSeconds(initialised + 61);
    ads->ShowInterstitial([&] { ++continued; }, "go_home");
    EXPECT_EQ(continued, 1);
    ASSERT_TRUE(service().shown());
    Step(1);
    // The ad opened at +61 and closes at +200, so the check below tells the closing time apart
    // from the showing time.
    const std::int64_t closedAt = initialised + 200;
    clock->SetUnixSeconds(closedAt);
    service().CloseShown();
    // Step(0) still runs one frame, and that frame delivers the close.
    Step(0);
    EXPECT_EQ(continued, 2);
    EXPECT_EQ(ads->lastInterstitialAd, closedAt);
    EXPECT_EQ(AdLog(*analytics),
              (std::vector<std::string>{"available/success/go_home", "started/start/go_home",
                                        "watch/watched/go_home"}));

    StepPastALoad();  // the next one loads after the close
    struct Case {
        std::int64_t offset;
        bool allowed;
    };
    // The last case sets the clock back an hour: a negative gap is refused like one that is too
    // short.
    for (const Case c : {Case{60, false}, Case{61, true}, Case{-3600, false}}) {
        clock->SetUnixSeconds(closedAt + c.offset);
        EXPECT_EQ(ads->IsInterstitialReady("level_finished"), c.allowed) << c.offset;
    }
}

TEST_F(AdsTest, NoInterstitialBeforeTheSecondBattleEverStarted) {
    SetBattles(1, 0);
    Launch(DesktopAdMode::Fill, true);
    WaitForLoads();
    // An hour passed and a loaded ad leave the battle count as the only reason to refuse. The
    // counts are read at each question, so changing them after launch takes effect at once.
    clock->Advance(3600);
    EXPECT_TRUE(service().IsLoaded(AdKind::Interstitial, ads->InterstitialAdUnitId));
    EXPECT_FALSE(ads->IsInterstitialReady("level_finished"));
    SetBattles(1, 1);
    EXPECT_TRUE(ads->IsInterstitialReady("level_finished"));
}

TEST_F(AdsTest, ATappedInterstitialReportsClickedAndTheNextOneWatched) {
    SetBattles(2, 0);
    Launch(DesktopAdMode::Fill, true);
    reachability->reachable = false;
    WaitForLoads();
    // The first round taps the ad and the second does not, which proves that the tap is forgotten
    // between ads. The clock moves 61 seconds per round because stepping frames does not advance
    // it.
    for (const char* expected : {"clicked", "watched"}) {
        clock->Advance(61);
        ads->ShowInterstitial({}, "go_home");
        if (std::string(expected) == "clicked") service().ClickShown();
        service().CloseShown();
        StepPastALoad();
        const AnalyticsEvent watch = AdEventsNamed("video_ads_watch").back();
        EXPECT_EQ(Text(watch, "result"), expected);
        EXPECT_EQ(std::get<std::int32_t>(*watch.Find("connection")), 0);
    }
    EXPECT_FALSE(ads->clicked);
}

TEST_F(AdsTest, ARewardedVideoClosedEarlyCallsNothingAndTheNextCallsOnlyItsOwnCallback) {
    Launch(DesktopAdMode::Fill, true);
    WaitForLoads();
    std::vector<std::string> calls;
    ads->ShowRewardedAd([&](bool ok) { calls.push_back(ok ? "first:true" : "first:false"); },
                        "double_reward");
    // One second is less than the video's full length, so no reward is earned. The event still
    // says "watched", so that result does not mean a reward was paid.
    Step(1);
    service().CloseShown();
    StepPastALoad();
    EXPECT_TRUE(calls.empty());
    EXPECT_EQ(Text(AdEventsNamed("video_ads_watch").back(), "result"), "watched");

    ads->ShowRewardedAd([&](bool ok) { calls.push_back(ok ? "second:true" : "second:false"); },
                        "revive");
    // The extra 0.1 s makes sure the video has run its full length before it is closed.
    Step(DesktopAdService::kRewardedSeconds + 0.1);
    service().CloseShown();
    Step(0);
    // A callback left over from the first video would show up here as a "first:" entry.
    EXPECT_EQ(calls, std::vector<std::string>{"second:true"});
    EXPECT_EQ(Text(AdEventsNamed("video_ads_watch").back(), "placement"), "revive");
}

TEST_F(AdsTest, ADisplayFailureEndsTheRequestWithFalseAndReloads) {
    SetBattles(2, 0);
    Launch(DesktopAdMode::Fill, true);
    WaitForLoads();
    clock->Advance(61);
    ads->ShowInterstitial({}, "go_home");  // covers the screen
    int failures = 0;
    // A success would add 100 and a failure adds 1, so a total of 1 means exactly one call, with
    // false.
    ads->ShowRewardedAd([&](bool ok) { failures += ok ? 100 : 1; }, "revive");
    Step(0);
    EXPECT_EQ(failures, 1);
    EXPECT_EQ(service().loadsStarted(), 2) << "the unused video was still loaded";
    service().CloseShown();
    Step(0);
    EXPECT_EQ(service().loadsStarted(), 3) << "the interstitial reloads after it closed";
}

TEST_F(AdsTest, FailedLoadsRetryEveryThreeSeconds) {
    Launch(DesktopAdMode::None, true);
    Step(DesktopAdService::kStartSeconds);
    EXPECT_EQ(service().loadsStarted(), 2);
    // The retry wait starts when a load has failed, not when it was asked for. This stops 0.1 s
    // short of the retry, and the next step of 0.2 s passes it, taking the count from 2 to 4
    // because both kinds retry.
    Step(DesktopAdService::kLoadSeconds + AdsIntegration::kLoadRetrySeconds - 0.1);
    EXPECT_EQ(service().loadsStarted(), 2);
    Step(0.2);
    EXPECT_EQ(service().loadsStarted(), 4);
    Step(DesktopAdService::kLoadSeconds + AdsIntegration::kLoadRetrySeconds);
    EXPECT_EQ(service().loadsStarted(), 6);
}

TEST_F(AdsTest, CancellingTheWaitReportsFalseOnceAndEndsTheScheduledLook) {
    Launch(DesktopAdMode::Fill, false);  // consent pending: no video will come
    Step(DesktopAdService::kStartSeconds);
    std::vector<bool> results;
    loader->Show([&](bool ok) { results.push_back(ok); }, "more_coins");
    Step(1);
    EXPECT_GT(engine->routines().liveCount(), 0u) << "a look is scheduled";
    loader->Close();
    // The second Close must not report again.
    loader->Close();
    EXPECT_EQ(results, std::vector<bool>{false});
    EXPECT_FALSE(loader->gameObject().activeSelf());
    // Two full intervals are long enough for a look that survived the cancel to fire and show
    // itself.
    Step(AdsLoader::PollSeconds * 2);
    EXPECT_EQ(engine->routines().liveCount(), 0u);
    EXPECT_EQ(results, std::vector<bool>{false});
}

TEST_F(AdsTest, InstantAdsPayTheWaitingCallerWithinAFrame) {
    Launch(DesktopAdMode::Instant, true);
    WaitForLoads();
    std::vector<bool> results;
    loader->Show([&](bool ok) { results.push_back(ok); }, "revive");
    EXPECT_FALSE(loader->gameObject().activeSelf()) << "a loaded video shows at once";
    EXPECT_TRUE(results.empty()) << "the result comes from the frame loop";
    Step(0);
    EXPECT_EQ(results, std::vector<bool>{true});
    EXPECT_EQ(AdLog(*analytics),
              (std::vector<std::string>{"available/success/revive", "started/start/revive",
                                        "watch/watched/revive"}));
}

TEST_F(AdsTest, ASecondCopyFromALaterSceneLoadDestroysItself) {
    Launch(DesktopAdMode::Fill, true);
    // Building the objects again stands for a later scene load; the single frame after it lets the
    // new copy remove itself.
    outside->BuildSceneObjects();
    Step(0);
    EXPECT_EQ(AdsIntegration::Instance(), ads);
    int copies = 0;
    for (GameObject* o : engine->RootObjects())
        copies += o->GetComponent<AdsIntegration>() ? 1 : 0;
    EXPECT_EQ(copies, 1);
    // A second copy that had started the service would have asked for its own loads by now,
    // raising the count above 2.
    WaitForLoads();
    EXPECT_EQ(service().loadsStarted(), 2) << "only the first copy started the service";
}

// No OutsideServices are built here, so the waiting panel has no AdsIntegration to ask. The result
// is checked without another frame, so Show must call back before it returns.
TEST(AdsLoaderWithoutAds, SucceedsAtOnceWhenTheWorldHasNoAdService) {
    Engine engine;
    AdsLoader* loader = AdsLoaderPanel::Build(engine);
    engine.Step(0);
    bool result = false;
    loader->Show([&](bool ok) { result = ok; }, "revive");
    EXPECT_TRUE(result);
    EXPECT_FALSE(loader->gameObject().activeSelf());
}

}  // namespace
}  // namespace ab
