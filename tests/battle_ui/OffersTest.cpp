#include <gtest/gtest.h>

#include <optional>

#include "BattleUiFixture.h"
#include "battle_ui/BattleFlowHooks.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/ReviveController.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// The two video offers alone, with the video answered by the test when it wants to.
class OffersTest : public test::BattleUiTest {
protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        hooks->showRewarded = [this](const std::string& placement, std::function<void(bool)> done) {
            asked.push_back(placement);
            pending = std::move(done);
        };
        GameObject* o = engine.CreateObject("Revive");
        revive = o->AddComponent<ReviveController>();
        revive->hooks = hooks;
        revive->countdownText = o->AddComponent<Text>();
        revive->countdownImage = o->AddComponent<Image>();
        GameObject* models = engine.CreateObject("Characters", &o->transform());
        for (const char* name : {"Warrior", "Knight", "Skeleton"})
            engine.CreateObject(name, &models->transform());
        revive->characters = &models->transform();
        o->SetActive(false);
        GameObject* b = engine.CreateObject("Bonus");
        bonus = b->AddComponent<BonusAdsOfferController>();
        bonus->hooks = hooks;
        b->SetActive(false);
    }
    void Answer(bool watched) {
        auto done = std::move(pending);
        pending = nullptr;
        ASSERT_TRUE(done) << "no video was asked for";
        done(watched);
    }
    std::string Seconds() const { return revive->countdownText->text; }
    float Fill() const { return revive->countdownImage->fillAmount; }

    std::shared_ptr<BattleFlowHooks> hooks = std::make_shared<BattleFlowHooks>();
    std::vector<std::string> asked;
    std::function<void(bool)> pending;
    ReviveController* revive = nullptr;
    BonusAdsOfferController* bonus = nullptr;
    std::vector<bool> results;
};

TEST_F(OffersTest, TheCountdownShowsFiveFirstAndZeroOnlyInItsLastHalfSecond) {
    prefs().SetCharacter("Knight");
    revive->Show([this](bool r) { results.push_back(r); });
    EXPECT_FALSE(revive->characters->Find("Warrior")->gameObject().activeSelf());
    EXPECT_TRUE(revive->characters->Find("Knight")->gameObject().activeSelf())
        << "only the selected character is shown";
    Frames(1);
    EXPECT_EQ(Seconds(), "5");
    EXPECT_NEAR(Fill(), (5.f - test::kFrame) / 5.f, 1e-4f);
    struct Case {
        double left;  // seconds still on the clock
        const char* shown;
    };
    double left = ReviveController::TotalTime - test::kFrame;
    for (const Case c : {Case{3.4, "3"}, Case{0.6, "1"}, Case{0.45, "0"}, Case{0.05, "0"}}) {
        Run(left - c.left);
        left = revive->time;
        EXPECT_NEAR(revive->time, c.left, 0.02);
        EXPECT_EQ(Seconds(), c.shown) << c.left << " s left";
        EXPECT_TRUE(revive->isShowing());
        EXPECT_TRUE(results.empty());
    }
    Run(0.1);
    EXPECT_FALSE(revive->isShowing()) << "time is up";
    EXPECT_EQ(results, (std::vector<bool>{false}));
}

TEST_F(OffersTest, TheCountdownWaitsForTheVideoAndGoesOnWhenItFails) {
    revive->Show([this](bool r) { results.push_back(r); });
    Run(1.0);
    revive->Revive();
    EXPECT_EQ(asked, (std::vector<std::string>{"revive"}));
    EXPECT_TRUE(revive->pause);
    const float stopped = revive->time;
    Run(3.0);
    EXPECT_FLOAT_EQ(revive->time, stopped) << "the clock stands while the video loads";
    revive->Revive();
    EXPECT_EQ(asked.size(), 1u) << "one video at a time";
    Answer(false);
    EXPECT_FALSE(revive->pause);
    EXPECT_TRUE(revive->isShowing());
    Run(0.5);
    EXPECT_NEAR(revive->time, stopped - 0.5f, 0.02f) << "it goes on from where it stopped";
    revive->Revive();
    Answer(true);
    EXPECT_FALSE(revive->isShowing());
    EXPECT_EQ(results, (std::vector<bool>{true}));
}

TEST_F(OffersTest, AVideoThatAnswersAfterTheOfferClosedChangesNothing) {
    revive->Show([this](bool r) { results.push_back(r); });
    revive->Revive();
    revive->Close();
    Answer(true);
    EXPECT_EQ(results, (std::vector<bool>{false})) << "declined is declined";
}

TEST_F(OffersTest, ABonusOfferStaysOpenAfterAFailedVideoAndClosesOnceWatchedOrDeclined) {
    bonus->Show([this](bool r) { results.push_back(r); });
    bonus->ProvideBonus("bonus_heal");
    Answer(false);
    EXPECT_TRUE(bonus->isShowing());
    EXPECT_TRUE(results.empty());
    bonus->ProvideBonus("bonus_heal");
    Answer(true);
    EXPECT_FALSE(bonus->isShowing());
    bonus->Show([this](bool r) { results.push_back(r); });
    bonus->Close();
    EXPECT_EQ(results, (std::vector<bool>{true, false}));
    EXPECT_EQ(asked, (std::vector<std::string>{"bonus_heal", "bonus_heal"}));
}

}  // namespace
}  // namespace ab
