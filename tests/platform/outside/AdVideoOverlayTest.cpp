/*
 * Plays a rewarded ad through the real frame loop and checks what the overlay shows and which
 * events reach the listener. The fixture brings the service up, waits until a rewarded ad is
 * loaded, and records clicks, closes and rewards in one list so that their order can be compared.
 * Each test then shows the card, lets frames pass and taps through the pointer.
 */
#include <gtest/gtest.h>

#include "platform/core/Rng.h"
#include "platform/outside/AdVideoOverlay.h"
#include "platform/outside/DesktopAdService.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiTestSupport.h"

namespace ab {
namespace {

constexpr const char* kUnit = "00000000000000b2";

// The card over a running engine: the service is a system of the frame loop and the overlay
// is pressed through the pointer, as a player would.
class AdVideoOverlayTest : public ::testing::Test, protected test::UiFixture {
protected:
    AdVideoOverlayTest() {
        engine.AddSystem(&ads);
        // The callbacks go by position: load failed, display failed, clicked, closed, reward. The
        // two failures are left empty because the tests here don't look at them.
        ads.SetRewardedListener({{},
                                 {},
                                 [this](const std::string&) { events.push_back("clicked"); },
                                 [this](const std::string&) { events.push_back("closed"); },
                                 [this](const std::string&) { events.push_back("reward"); }});
        ads.Start({});
        overlay = AdVideoOverlay::Build(engine, ads, {});
        // A load asked for before the service has started fails, so the start time must pass
        // first. The division is cut to whole frames, hence the extra one.
        Step(static_cast<int>((DesktopAdService::kStartSeconds) / kFrame) + 1);
        ads.Load(AdKind::Rewarded, kUnit);
        Step(static_cast<int>(DesktopAdService::kLoadSeconds / kFrame) + 1);
        EXPECT_TRUE(ads.IsLoaded(AdKind::Rewarded, kUnit));
    }
    // Members are destroyed before the base that holds the engine, so the service has to leave the
    // frame loop while it still exists.
    ~AdVideoOverlayTest() override { engine.RemoveSystem(&ads); }

    Vec2 CenterOf(Component* c) { return c->GetComponent<RectTransform>()->ScreenRect()->center(); }

    Rng rng{3};
    DesktopAdService ads{DesktopAdMode::Fill, &rng};
    AdVideoOverlay* overlay = nullptr;
    std::vector<std::string> events;
};

TEST_F(AdVideoOverlayTest, TheCardCountsDownAndClosingEarlyEarnsNothing) {
    EXPECT_FALSE(overlay->screen->activeSelf());
    ads.Show(AdKind::Rewarded, kUnit);
    Step();
    ASSERT_TRUE(overlay->screen->activeSelf());
    EXPECT_EQ(overlay->countdown->text, "Reward in 5");
    Step(60);
    EXPECT_EQ(overlay->countdown->text, "Reward in 4");
    // The tolerance of 0.02 is a tenth of a second on a five second bar, which leaves room for the
    // few frames around the full second.
    EXPECT_NEAR(overlay->countdownBar->fillAmount, 4.0 / 5.0, 0.02);

    Tap(CenterOf(overlay->card.get()));
    Tap(CenterOf(overlay->closeButton.get()));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"clicked", "closed"}));
    EXPECT_FALSE(overlay->screen->activeSelf());
}

TEST_F(AdVideoOverlayTest, WatchedToTheEndTheRewardComesBeforeTheClose) {
    ads.Show(AdKind::Rewarded, kUnit);
    Step(static_cast<int>(DesktopAdService::kRewardedSeconds / kFrame) + 2);
    EXPECT_EQ(overlay->countdown->text, "Reward earned");
    EXPECT_EQ(events, std::vector<std::string>{"reward"});
    Tap(CenterOf(overlay->closeButton.get()));
    Step();
    EXPECT_EQ(events, (std::vector<std::string>{"reward", "closed"}));
}

}  // namespace
}  // namespace ab
