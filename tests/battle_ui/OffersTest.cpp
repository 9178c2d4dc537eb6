/*
 * Drives the revive offer and the bonus offer through their possible ends: time running out, the
 * player declining, a video that never comes and a video watched to its end. A test may first
 * launch the desktop ad service in a chosen mode, then shows an offer with a callback that records
 * its answer, asks for the video and lets frames run. The recorded list is the main evidence,
 * since an offer has to answer once when it closes and stay silent while it is still open.
 */
#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsLoaderPanel.h"
#include "ads_analytics/OutsideServices.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/ReviveController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "support/AdTestSettings.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// The two video offers alone, each with its waiting panel; LaunchAds puts the desktop ad
// service in (the player has consented) so that videos take their time or never come.
class OffersTest : public test::BattleUiTest {
protected:
    // Each offer gets its own waiting panel, so closing one panel cannot answer for the other
    // offer. Both objects start inactive and appear only through Show.
    void SetUp() override {
        BattleUiTest::SetUp();
        GameObject* o = engine.CreateObject("Revive");
        revive = o->AddComponent<ReviveController>();
        revive->adsLoader = AdsLoaderPanel::Build(engine);
        revive->countdownText = o->AddComponent<Text>();
        revive->countdownImage = o->AddComponent<Image>();
        GameObject* models = engine.CreateObject("Characters", &o->transform());
        for (const char* name : {"Warrior", "Knight", "Skeleton"})
            engine.CreateObject(name, &models->transform());
        revive->characters = &models->transform();
        o->SetActive(false);
        GameObject* b = engine.CreateObject("Bonus");
        bonus = b->AddComponent<BonusAdsOfferController>();
        bonus->adsLoader = AdsLoaderPanel::Build(engine);
        b->SetActive(false);
    }
    // Returns only after the service's start and load times have passed, with 0.1 s to spare, so a
    // mode that has videos can have one ready for the test's first request.
    void LaunchAds(DesktopAdMode mode) {
        prefs().SetFirstLaunch(false);
        outside = std::make_unique<OutsideServices>(
            engine, test::AdTestSettings(),
            OutsideServices::Options{.adMode = mode, .dataFolder = dataFolder.path(), .rng = &rng});
        outside->BuildSceneObjects();
        Run(DesktopAdService::kStartSeconds + DesktopAdService::kLoadSeconds + 0.1);
    }
    bool Waiting(const BonusAdsOfferController& offer) const {
        return offer.adsLoader->gameObject().activeSelf();
    }
    std::string Seconds() const { return revive->countdownText->text; }
    float Fill() const { return revive->countdownImage->fillAmount; }
    // Every call is appended, so comparing the whole list checks the number of answers as well as
    // their value: a repeated answer would give {true, true}. The callback holds `this` and must
    // not outlive the test.
    auto Record() {
        return [this](bool r) { results.push_back(r); };
    }

    // The services take a pointer to this generator and the folder's path. Members are destroyed
    // in reverse order, so declaring both above `outside` keeps them alive until the services are
    // gone.
    Rng rng{5};
    test::TempDir dataFolder;
    std::unique_ptr<OutsideServices> outside;
    ReviveController* revive = nullptr;
    BonusAdsOfferController* bonus = nullptr;
    std::vector<bool> results;
};

TEST_F(OffersTest, TheCountdownShowsFiveFirstAndZeroOnlyInItsLastHalfSecond) {
    prefs().SetCharacter("Knight");
    revive->Show(Record());
    EXPECT_FALSE(revive->characters->Find("Warrior")->gameObject().activeSelf());
    EXPECT_TRUE(revive->characters->Find("Knight")->gameObject().activeSelf())
        << "only the selected character is shown";
    Frames(1);
    // The text rounds to the nearest second rather than up: a frame below 5 still reads "5", 3.4
    // reads "3", 0.6 reads "1" and 0.45 already reads "0".
    EXPECT_EQ(Seconds(), "5");
    EXPECT_NEAR(Fill(), (5.f - test::kFrame) / 5.f, 1e-4f);
    struct Case {
        double left;  // seconds still on the clock
        const char* shown;
    };
    double left = ReviveController::TotalTime - test::kFrame;
    for (const Case c : {Case{3.4, "3"}, Case{0.6, "1"}, Case{0.45, "0"}, Case{0.05, "0"}}) {
        Run(left - c.left);
        // Taken from the real clock again, because Run moves in whole frames and the small
        // overshoot would otherwise add up from case to case.
        left = revive->time;
        EXPECT_NEAR(revive->time, c.left, 0.02);
        EXPECT_EQ(Seconds(), c.shown) << c.left << " s left";
        EXPECT_TRUE(revive->isShowing());
        EXPECT_TRUE(results.empty());
    }
    // Only about 0.05 s is left, so this passes zero and the offer answers false by itself.
    Run(0.1);
    EXPECT_FALSE(revive->isShowing()) << "time is up";
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(OffersTest, TheCountdownStandsWhileTheVideoIsAwaitedAndGoesOnWhenItComesToNothing) {
    LaunchAds(DesktopAdMode::None);
    revive->Show(Record());
    Run(1.0);
    revive->Revive();
    EXPECT_TRUE(revive->pause);
    EXPECT_TRUE(revive->adsLoader->gameObject().activeSelf()) << "the waiting panel";
    // Read after the request, so it holds the exact time at which the clock was halted.
    const float stopped = revive->time;
    Run(3.0);
    EXPECT_FLOAT_EQ(revive->time, stopped) << "the clock stands while the video loads";
    revive->adsLoader->Close();  // the player gives up waiting
    EXPECT_FALSE(revive->pause);
    EXPECT_TRUE(revive->isShowing());
    Run(0.5);
    EXPECT_NEAR(revive->time, stopped - 0.5f, 0.02f) << "it goes on from where it stopped";
    // Giving up on the video is not an answer to the offer, so nothing is recorded yet.
    EXPECT_TRUE(results.empty());
}

TEST_F(OffersTest, AWatchedVideoRevivesOnce) {
    LaunchAds(DesktopAdMode::Fill);
    revive->Show(Record());
    revive->Revive();
    const float stopped = revive->time;
    Run(2.0);  // the video plays
    EXPECT_FLOAT_EQ(revive->time, stopped);
    revive->Revive();  // a second press while the video plays asks for nothing more
    // With the 2 s already run this goes past the video's full length, so a second video started
    // by the extra press would show up as a wrong result.
    Run(DesktopAdService::kRewardedSeconds);
    EXPECT_FALSE(revive->isShowing());
    EXPECT_EQ(results, (std::vector<bool>{true}));
}

TEST_F(OffersTest, DeclinedWhileAVideoIsAwaitedTheLateAnswerChangesNothing) {
    LaunchAds(DesktopAdMode::None);
    revive->Show(Record());
    revive->Revive();
    revive->Close();
    // The panel reports the failed wait only now, after the offer has answered false; that report
    // must not add a second answer.
    revive->adsLoader->Close();
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(OffersTest, ABonusOfferStaysOpenAfterAFailedVideoAndClosesOnceWatchedOrDeclined) {
    LaunchAds(DesktopAdMode::None);
    bonus->Show(Record());
    bonus->ProvideBonus("bonus_heal");
    // Confirms that the request is really pending, otherwise closing the panel below would prove
    // nothing.
    ASSERT_TRUE(Waiting(*bonus));
    bonus->adsLoader->Close();
    EXPECT_TRUE(bonus->isShowing()) << "the offer stays open";
    EXPECT_TRUE(results.empty());
    // Declining is what finally answers, with a single false; the failed video before it left no
    // entry.
    bonus->Close();
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(OffersTest, AWatchedBonusVideoClosesTheOfferWithItsBonus) {
    LaunchAds(DesktopAdMode::Instant);
    bonus->Show(Record());
    bonus->ProvideBonus("bonus_heal");
    Run(0.2);
    EXPECT_FALSE(bonus->isShowing());
    EXPECT_EQ(results, (std::vector<bool>{true}));
    const auto started = analytics->EventsNamed("video_ads_started");
    ASSERT_EQ(started.size(), 1u);
    // The name given to ProvideBonus is passed on as the placement of the video event.
    EXPECT_EQ(*started[0].Find("placement"), AnalyticsEvent::Value(std::string("bonus_heal")));
}

}  // namespace
}  // namespace ab
