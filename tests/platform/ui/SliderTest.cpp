/*
 * Drives a slider through SetValue and through simulated pointer input, then checks its value, its
 * fill width and the changes it reports. The fixture's bar is 1000 points wide, so a fraction of
 * the range reads directly as points of fill. Pointer tests send an event and then run a frame
 * with Step before reading the value.
 */
#include <cmath>

#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Slider.h"

namespace ab {
namespace {

struct SliderTest : ::testing::Test, test::UiFixture {
    SliderTest() {
        GameObject* o = Widget("xpBar", {0.5f, 0.5f}, {0, 0}, {1000, 40});  // x 460..1460
        o->AddComponent<Image>(Color{0.1f, 0.1f, 0.1f, 1});
        slider = o->AddComponent<Slider>();
        GameObject* fill = engine.CreateObject("fill", &o->transform());
        fill->AddComponent<Image>(Color{0.3f, 0.8f, 1, 1});
        slider->fillRect = fill->AddComponent<RectTransform>();
        slider->onValueChanged = [this](float v) { seen.push_back(v); };
    }
    float FillWidth() { return slider->fillRect->ScreenRect()->width(); }
    Slider* slider;
    std::vector<float> seen;
};

TEST_F(SliderTest, TheValueIsClampedAndTheFillFollowsIt) {
    slider->SetValue(0.25f);
    EXPECT_NEAR(FillWidth(), 250.f, 1e-3f);
    slider->SetValue(3.f);
    EXPECT_FLOAT_EQ(slider->value(), 1.f);
    EXPECT_NEAR(FillWidth(), 1000.f, 1e-3f);
    slider->SetValue(1.f);  // no change: no notification
    // NaN fails every ordered comparison, so it needs a rule of its own: it becomes the minimum,
    // 0, and is reported as the third change.
    slider->SetValue(std::nanf(""));
    EXPECT_FLOAT_EQ(slider->value(), 0.f) << "a broken value reads as the minimum";
    EXPECT_EQ(seen, (std::vector<float>{0.25f, 1.f, 0.f}));
}

TEST_F(SliderTest, WholeNumbersRoundHalvesToEvenAndTheRangeMaps) {
    slider->minValue = 0;
    slider->maxValue = 10;
    slider->wholeNumbers = true;
    slider->SetValue(2.5f);
    EXPECT_FLOAT_EQ(slider->value(), 2.f);
    slider->SetValue(7.6f);
    EXPECT_FLOAT_EQ(slider->value(), 8.f);
    EXPECT_FLOAT_EQ(slider->normalizedValue(), 0.8f);
}

TEST_F(SliderTest, DraggingAnInteractableSliderSetsItsValue) {
    // The bar starts at x 460, so this press gives (710 - 460) / 1000 = 0.25, and the move to 1360
    // gives 0.9.
    Down({710, 540});
    Step();
    EXPECT_NEAR(slider->value(), 0.25f, 1e-4f);
    Move({1360, 540});
    Step();
    EXPECT_NEAR(slider->value(), 0.9f, 1e-4f);
    Up({1360, 540});
    slider->interactable = false;
    // A press at the left edge would give 0 if the slider still took input.
    Down({460, 540});
    Step();
    EXPECT_NEAR(slider->value(), 0.9f, 1e-4f);
}

}  // namespace
}  // namespace ab
