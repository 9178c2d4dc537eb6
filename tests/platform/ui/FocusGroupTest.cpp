/*
 * Feeds simulated keys, controller input and touches to a FocusGroup and checks which button holds
 * the focus, which one gets pressed and who else hears the key. The fixture's buttons log their
 * names in pressed, so a test sees both the choice and its effect. Input is put into input.state()
 * first and is acted on in the next Step(), which Key and Pad call themselves. The last two tests
 * add further canvases to settle whether the panel, a dialog above it or the game controls below
 * it get a key.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/ControlsRouter.h"
#include "platform/ui/FocusGroup.h"

namespace ab {
namespace {

// A panel of four buttons: three in a row (left, middle, right) and one below the middle.
struct FocusGroupTest : ::testing::Test, test::UiFixture {
    // Positions are offsets from the panel's centre with y upwards, so 100 is above the centre and
    // -150 below it.
    FocusGroupTest() {
        panel = Widget("panel", {0.5f, 0.5f}, {0, 0}, {1200, 600});
        group = panel->AddComponent<FocusGroup>();
        left = MakeButton("left", {-400, 100});
        middle = MakeButton("middle", {0, 100});
        right = MakeButton("right", {400, 100});
        below = MakeButton("below", {0, -150});
        // Starting in the middle leaves a neighbour to the left, to the right and below.
        group->firstSelected = middle;
        Step();
    }
    // Without a parent the button goes into panel, which must exist by then. The callback copies
    // name because the parameter is a reference that may be gone when the button is pressed.
    Button* MakeButton(const std::string& name, Vec2 pos, GameObject* parent = nullptr) {
        GameObject* o = Widget(name, {0.5f, 0.5f}, pos, {200, 100}, parent ? parent : panel);
        o->AddComponent<Image>();
        return o->AddComponent<Button>([this, name] { pressed.push_back(name); });
    }
    // The method hides the type of the same name, so the parameter needs ab::Key. Key::Right still
    // works, since a name before :: is looked up among types and namespaces and skips functions.
    void Key(ab::Key k) {
        input.state().TapKey(k);
        Step();
    }
    void Pad(PadButton b) {
        input.state().TapPadButton(b);
        Step();
    }
    GameObject* panel;
    FocusGroup* group;
    Button *left, *middle, *right, *below;
    // Names in the order of the presses, repeats kept, so a double press shows up as two entries.
    std::vector<std::string> pressed;
};

TEST_F(FocusGroupTest, ArrowsMoveToTheNearestButtonThatWayAndEnterPressesIt) {
    EXPECT_EQ(group->focused(), middle) << "the focus starts on firstSelected";
    EXPECT_FALSE(group->showsFocus());
    Key(Key::Right);
    EXPECT_EQ(group->focused(), middle) << "the first arrow only shows where the focus is";
    EXPECT_TRUE(group->showsFocus());
    Key(Key::Right);
    EXPECT_EQ(group->focused(), right);
    Key(Key::Right);
    EXPECT_EQ(group->focused(), right) << "nothing further right: the focus stays";
    // The right button is at (400, 100) and the one below at (0, -150): 400 to the side does not
    // rule it out, as nothing else lies lower.
    Key(Key::Down);
    EXPECT_EQ(group->focused(), below) << "down from the right goes to the one below";
    // From (0, -150) all three of the row are 250 higher, but middle is straight above while left
    // and right are 400 to the side.
    Pad(PadButton::DPadUp);
    EXPECT_EQ(group->focused(), middle) << "up: the button in line wins over the nearer corner";
    Pad(PadButton::DPadLeft);
    EXPECT_EQ(group->focused(), left);
    // Enter and the controller's A both press the focused button, hence two entries for left.
    Key(Key::Enter);
    Pad(PadButton::A);
    EXPECT_EQ(pressed, (std::vector<std::string>{"left", "left"}));

    // The point (10, 10) is outside the panel, so a touch that hits no button hides the outline
    // too.
    Down({10, 10});
    Up({10, 10});
    Step();
    EXPECT_FALSE(group->showsFocus()) << "the pointer hides the outline";
}

TEST_F(FocusGroupTest, TheLeftStickMovesTheFocusOncePerPush) {
    const auto stick = [this](float x, float y, int frames = 1) {
        input.state().SetPadAxis(PadAxis::LeftX, x);
        input.state().SetPadAxis(PadAxis::LeftY, y);
        Step(frames);
    };
    stick(0.9f, 0.f);  // shows the focus
    stick(0.f, 0.f);
    stick(0.9f, 0.1f, 10);
    EXPECT_EQ(group->focused(), right) << "held for ten frames: one step";
    stick(0.5f, 0.f);  // eased off, not let go
    stick(0.9f, 0.f);
    EXPECT_EQ(group->focused(), right);
    stick(0.f, 0.f);
    // Both axes are off centre here and the larger one decides. Taking the -0.2 as a push to the
    // left would have moved the focus from right to middle.
    stick(-0.2f, -0.95f);  // down
    EXPECT_EQ(group->focused(), below);
}

TEST_F(FocusGroupTest, TabFollowsReadingOrderAndSkipsWhatCannotBePressed) {
    // Made last but drawn above the row, a little higher than a row's height: read first.
    Button* corner = MakeButton("corner", {-500, 260});
    // The corner button is 160 above the row and buttons are 100 high, so it counts as a row of
    // its own. The right button drops out of the order while it cannot be pressed.
    right->interactable = false;
    Step();
    EXPECT_EQ(group->ReadingOrder(), (std::vector<Button*>{corner, left, middle, below}));
    Key(Key::Tab);  // shows the outline
    Key(Key::Tab);
    EXPECT_EQ(group->focused(), below) << "the right button cannot be pressed";
    Key(Key::Tab);
    EXPECT_EQ(group->focused(), corner) << "wraps around to the top row, not the first made";
    // SetKey holds a key down until it is set back, so Shift is still down during the Step()
    // inside Key and must be released afterwards.
    input.state().SetKey(Key::LeftShift, true);
    Key(Key::Tab);
    input.state().SetKey(Key::LeftShift, false);
    EXPECT_EQ(group->focused(), below) << "Shift+Tab goes back";
    // No Step() follows the hiding: focused() must not return a hidden button even before the next
    // frame.
    below->gameObject().SetActive(false);
    EXPECT_EQ(group->focused(), middle) << "a hidden button hands the focus back to the first";
    group->firstSelected = nullptr;
    middle->gameObject().SetActive(false);
    EXPECT_EQ(group->focused(), corner) << "without a first button: the first one read";
}

TEST_F(FocusGroupTest, TheTopmostGroupTakesTheKeysAndCancelEatsTheBackKey) {
    int cancelled = 0;
    group->onCancel = [&] { ++cancelled; };
    // A second panel on a canvas above, shown later.
    GameObject* overlay = engine.CreateObject("overlay");
    overlay->AddComponent<Canvas>()->sortingOrder = 5;
    GameObject* dialog = engine.CreateObject("dialog", &overlay->transform());
    dialog->AddComponent<RectTransform>()->Stretch();
    auto* top = dialog->AddComponent<FocusGroup>();
    // Parented to the dialog, the button belongs to the upper group and not to the panel's.
    Button* ok = MakeButton("ok", {0, 0}, dialog);
    Step();
    EXPECT_EQ(ui.TopFocusGroup(), top);
    // Enter presses at once, without an earlier key to show the outline as the arrows and Tab
    // need.
    Key(Key::Enter);
    EXPECT_EQ(pressed, (std::vector<std::string>{"ok"}));
    input.state().TapKey(Key::Escape);
    Step();
    EXPECT_EQ(cancelled, 0) << "the group below hears nothing";
    EXPECT_TRUE(input.controls().back) << "without onCancel the key stays the back key";

    // Hiding the whole overlay hands the keys back to the panel's group at the next step.
    overlay->SetActive(false);
    Step();
    EXPECT_EQ(ui.TopFocusGroup(), group);
    input.state().TapKey(Key::Escape);
    Step();
    EXPECT_EQ(cancelled, 1);
    EXPECT_FALSE(input.controls().back) << "the group closed on it: nobody else reads it";
    Pad(PadButton::B);
    EXPECT_EQ(cancelled, 2);
    (void)ok;
}

TEST_F(FocusGroupTest, AShownGroupKeepsTheGameControlsFromTheKeyboardAndController) {
    int attacks = 0;
    GameObject* hud = engine.CreateObject("hud");
    // The order -1 puts the game controls beneath the panel, as in a game with a menu open over
    // it.
    hud->AddComponent<Canvas>()->sortingOrder = -1;
    GameObject* a = engine.CreateObject("attack", &hud->transform());
    a->AddComponent<RectTransform>(Vec2{1, 0}, Vec2{-200, 200}, Vec2{120, 120});
    auto* router = hud->AddComponent<ControlsRouter>();
    router->attackButton = a->AddComponent<Button>([&] { ++attacks; });
    Step();
    Key(Key::Space);
    EXPECT_EQ(attacks, 0) << "Space presses the focused button instead";
    EXPECT_EQ(pressed, (std::vector<std::string>{"middle"}));
    // Hiding the panel takes its group out of play, and the same key reaches the router.
    panel->SetActive(false);
    Step();
    Key(Key::Space);
    EXPECT_EQ(attacks, 1) << "with the panel gone Space attacks again";
}

}  // namespace
}  // namespace ab
