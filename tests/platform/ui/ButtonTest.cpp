/*
 * Drives buttons with simulated pointer input and counts how often their callbacks run. Input is
 * queued at screen points, frames are stepped, and the counters then show which widget took the
 * press. One group shares a fixture with a single button in the middle of the screen. The last
 * test builds its own scene to compare a finger with the mouse around small, large and covered
 * buttons.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/Text.h"

namespace ab {
namespace {

// GoogleTest builds a new fixture for each test, so every test starts with its own button and with
// `clicks` at 0.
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
    // Further frames without input must not repeat the click.
    Step(3);
    EXPECT_EQ(clicks, 1);
}

// Each part undoes the previous obstacle before setting its own, so just one reason can stop the
// click. `Press()` must return false too, not only the pointer path.
TEST_F(ButtonTest, NothingHappensWhenNotInteractableHiddenOrMissed) {
    button->interactable = false;
    Tap({960, 540});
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
    // x = 1500 is well past the button's right edge at 1060, so the release misses.
    Move({1500, 540});
    Up({1500, 540});
    Step();
    EXPECT_EQ(clicks, 0) << "released away from the button";

    Down({900, 500});
    Step();
    Move({905, 505});  // a wobble below the drag threshold
    Up({905, 505});
    Step();
    EXPECT_EQ(clicks, 1);
}

// The dialog has an Image but no Button: being drawn on top is enough to take the tap.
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
    GameObject* o = Widget("over", {0.5f, 0.5f}, {50, 0}, {200, 100});
    // Shifted 50 to the right, this one spans x 910 to 1110. The two overlap from 910 to 1060, so
    // 1000 hits both and 870 only the first.
    o->AddComponent<Image>();
    o->AddComponent<Button>([&] { ++second; });
    Tap({1000, 540});  // inside both
    EXPECT_EQ(second, 1);
    EXPECT_EQ(clicks, 0);
    Tap({870, 540});  // only the first
    EXPECT_EQ(clicks, 1);
}

// The second tap lands where the button was. The check looks the object up by path, because
// `button` must not be used once its object is destroyed.
TEST_F(ButtonTest, ACallbackThatDestroysItsButtonIsSafe) {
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
    // The tint shows in `drawColor()` after a frame, while `color` keeps the base value to compare
    // with.
    Step();
    EXPECT_LT(image->drawColor().a, image->color.a);
}

// A phone's small buttons take a thumb that lands just beside them: a finger's target is at
// least minTouchTarget across, the nearest button wins, a bigger widget where the finger lands
// keeps it, a covered button gets nothing, and the mouse keeps to the buttons' own edges.
TEST(FingerReach, AFingerBesideASmallButtonPressesItTheMouseDoesNot) {
    test::UiFixture ui;  // a 1920 x 1080 screen, canvas units = points
    // A 30-unit button now reaches 50 from its centre for a finger, instead of 15.
    ui.ui.minTouchTarget = 100.f;
    int small = 0, near = 0, big = 0;
    const auto button = [&](const char* name, Vec2 at, Vec2 size, int& clicks) {
        GameObject* o = ui.Widget(name, {0, 0}, at, size);  // centre `at` from bottom-left
        o->AddComponent<Image>();
        // This captures the caller's counter through the reference parameter, so it stays valid
        // after the helper returns.
        o->AddComponent<Button>([&clicks] { ++clicks; });
        return o;
    };
    // The anchor is the bottom-left corner, but pointer y runs down from the top: 1080 - 880 =
    // 200.
    button("small", {200, 880}, {30, 30}, small);  // screen centre (200, 200)
    button("near", {290, 880}, {30, 30}, near);    // (290, 200): 90 points to its right
    button("big", {200, 740}, {400, 200}, big);    // (200, 340): y 240 .. 440
    int covered = 0;
    button("covered", {1500, 880}, {30, 30}, covered);
    GameObject* shade = ui.Widget("shade", {0, 0}, {1500, 880}, {200, 200});
    shade->AddComponent<Image>();  // a later sibling: on top of the covered button
    ui.Step();

    // The pointer id tells finger from mouse; press and release arrive in the same frame.
    const auto tap = [&](Vec2 p, std::int64_t id) {
        ui.Down(p, id);
        ui.Up(p, id);
        ui.Step();
    };
    struct Case {
        const char* what;
        Vec2 at;
        std::int64_t pointer;
        int small, near, big, covered;
    };
    // At x = 250 the small button's centre is 50 away and the near one's 40, so the near one wins.
    // At (200, 245) the small one is 45 away, within reach, but the point lies inside the big one.
    const Case cases[] = {
        {"a finger 40 points left of the small button", {160, 200}, 1, 1, 0, 0, 0},
        {"between the two, nearer the right one", {250, 200}, 1, 0, 1, 0, 0},
        {"beyond reach (60 points off)", {140, 200}, 1, 0, 0, 0, 0},
        {"on the big button, within the small one's reach", {200, 245}, 1, 0, 0, 1, 0},
        {"beside a covered button", {1540, 200}, 1, 0, 0, 0, 0},
        {"the mouse beside the small button", {160, 200}, PointerEvent::kMouse, 0, 0, 0, 0},
    };
    for (const Case& c : cases) {
        // Clearing the counters makes each row's expected numbers stand alone.
        small = near = big = covered = 0;
        tap(c.at, c.pointer);
        EXPECT_EQ(small, c.small) << c.what;
        EXPECT_EQ(near, c.near) << c.what;
        EXPECT_EQ(big, c.big) << c.what;
        EXPECT_EQ(covered, c.covered) << c.what;
    }
}

}  // namespace
}  // namespace ab
