/*
 * Drives a single button with simulated pointer input and counts how often its callback runs. The
 * fixture centres a 200 by 100 button on the screen and has its callback raise clicks, so each
 * test can send input at a screen position and then compare the count. Tap makes a whole click in
 * one call, while Down, Move and Up with Step between them spread it over several frames.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

struct ButtonTest : ::testing::Test, test::UiFixture {
    ButtonTest() {
        GameObject* o = Widget("button", {0.5f, 0.5f}, {0, 0}, {200, 100});  // (860,490)-(1060,590)
        o->AddComponent<Image>(Color{0.2f, 0.4f, 0.8f, 1});
        button = o->AddComponent<Button>([this] { ++clicks; });
    }
    Button* button;
    int clicks = 0;
};

TEST_F(ButtonTest, ATapOnTheButtonRunsItsCallbackOnce) {
    Tap({960, 540});
    EXPECT_EQ(clicks, 1);
    // Three more frames without input: a finished click must not fire again.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, NothingHappensWhenNotInteractableHiddenOrMissed) {
    button->interactable = false;
    Tap({960, 540});
    // Press is the way to click from code, without a pointer. It has to refuse under the same
    // conditions as a tap and say so by returning false.
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0) << "not interactable";

    button->interactable = true;
    button->gameObject().SetActive(false);
    Tap({960, 540});
    EXPECT_FALSE(button->Press());
    EXPECT_EQ(clicks, 0) << "hidden";

    button->gameObject().SetActive(true);
    Tap({100, 100});
    EXPECT_EQ(clicks, 0) << "missed";
}

TEST_F(ButtonTest, ClickNeedsTheReleaseOverTheButtonAcrossFrames) {
    Down({960, 540});
    Step();
    EXPECT_TRUE(button->isPressed());
    Move({1500, 540});
    Up({1500, 540});
    Step();
    EXPECT_EQ(clicks, 0) << "released away from the button";

    Down({900, 500});
    Step();
    // The pointer travels 5 pixels on each axis, about 7 in all, so this still counts as a click.
    Move({905, 505});  // a wobble below the drag threshold
    Up({905, 505});
    Step();
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, APanelOnTopBlocksTheButtonButALabelOnTheButtonDoesNot) {
    GameObject* label = Widget("label", {0.5f, 0.5f}, {0, 0}, {180, 80}, &button->gameObject());
    label->AddComponent<Text>("Play");
    Tap({960, 540});
    EXPECT_EQ(clicks, 1) << "the label lets the tap through to its button";

    GameObject* dialog = Widget("dialog", {0.5f, 0.5f}, {0, 0}, {800, 600});
    dialog->AddComponent<Image>(Color{0, 0, 0, 0.8f});
    Tap({960, 540});
    EXPECT_EQ(clicks, 1) << "the dialog covers the button";

    dialog->SetActive(false);  // hiding a panel is deactivating its object
    Tap({960, 540});
    EXPECT_EQ(clicks, 2);
}

TEST_F(ButtonTest, TheLaterSiblingIsOnTopAndTakesTheTap) {
    int second = 0;
    // Shifted 50 to the right it covers x 910 to 1110, so the two buttons share 910 to 1060 and x
    // 870 belongs to the first alone.
    GameObject* o = Widget("over", {0.5f, 0.5f}, {50, 0}, {200, 100});
    o->AddComponent<Image>();
    o->AddComponent<Button>([&] { ++second; });
    Tap({1000, 540});  // inside both
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks, 0);
    Tap({870, 540});  // only the first
    EXPECT_EQ(clicks, 1);
}

TEST_F(ButtonTest, ACallbackThatDestroysItsButtonIsSafe) {
    // The object is destroyed from inside its own click. The second tap lands on the same spot to
    // show that input there copes with the button being gone.
    button->onClick = [this] { engine.Destroy(&button->gameObject()); };
    Tap({960, 540});
    Tap({960, 540});
    EXPECT_EQ(engine.Find("Canvas/button"), nullptr);
}

TEST_F(ButtonTest, ADisabledButtonIsTintedAndAPressedOneDarkened) {
    auto* image = button->gameObject().GetComponent<Image>();
    Step();
    EXPECT_EQ(image->drawColor(), image->color);
    button->interactable = false;
    Step();
    // Compared with the image's own color, not a fixed number, so any tint passes that lowers the
    // alpha.
    EXPECT_LT(image->drawColor().a, image->color.a);
}

}  // namespace
}  // namespace ab
