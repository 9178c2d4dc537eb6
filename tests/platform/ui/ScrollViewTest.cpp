/*
 * Drives a ScrollView by finger, wheel and keyboard focus and checks where its content ends up.
 * The fixture builds the view, its buttons and its scroll bar once per test, and the buttons log
 * their clicks by index. Input is queued first and takes effect when frames are stepped, so
 * positions are read after Step() or Settle(). Scroll positions run from 0 at the top to the
 * content height minus the view height.
 */
#include <gtest/gtest.h>

#include <string>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/ScrollView.h"

namespace ab {
namespace {

// A view 300 points tall in the middle of the screen ((810, 390)-(1110, 690)) onto a column of
// ten 100-point buttons (1000 tall), with a scroll bar.
struct ScrollViewTest : ::testing::Test, test::UiFixture {
    ScrollViewTest() {
        GameObject* v = Widget("view", {0.5f, 0.5f}, {0, 0}, {300, 300});
        v->AddComponent<Image>()->raycastTarget = true;
        view = v->AddComponent<ScrollView>();
        group = v->AddComponent<FocusGroup>();
        GameObject* c = Widget("content", {0.5f, 1.f}, {0, 0}, {0, 1000}, v);
        view->content = c->GetComponent<RectTransform>();
        for (int i = 0; i < 10; ++i) {
            // Centres lie 100 apart and buttons are 90 tall, so there are gaps of 10. Button 0
            // covers y 395 to 485 on screen, and button 2 covers 595 to 685.
            GameObject* b = Widget("b" + std::to_string(i), {0.5f, 1.f},
                                   {0, -50.f - 100.f * static_cast<float>(i)}, {280, 90}, c);
            b->AddComponent<Image>();
            buttons.push_back(b->AddComponent<Button>([this, i] { clicked.push_back(i); }));
        }
        GameObject* bar = Widget("track", {1.f, 0.5f}, {-5, 0}, {10, 300}, v);
        view->track = bar->GetComponent<RectTransform>();
        view->thumb =
            Widget("thumb", {0.5f, 0.5f}, {0, 0}, {10, 10}, bar)->GetComponent<RectTransform>();
        // Lets the view place its content before a test body reads a rectangle or presses on one.
        Step();
    }
    // Dereferences the optional unchecked, so pass only components whose widget has a screen
    // rectangle.
    UiRect RectOf(const Component* c) const {
        return *c->GetComponent<RectTransform>()->ScreenRect();
    }
    // The wheel and focus tests wait this long before they read the final scroll position.
    void Settle() { Step(90); }

    ScrollView* view;
    FocusGroup* group;
    std::vector<Button*> buttons;
    std::vector<int> clicked;
};

TEST_F(ScrollViewTest, ADragMovesTheContentAndDoesNotClickTheCardItStartedOn) {
    EXPECT_EQ(view->maxScroll(), 700.f);
    EXPECT_EQ(RectOf(buttons[0]).min.y, 395.f);
    Down({960, 600});  // on button 2
    Move({960, 580});
    Move({960, 450});
    Up({960, 450});
    Step();
    // The whole travel counts, 600 - 450 = 150, including the first 20-point move.
    EXPECT_FLOAT_EQ(view->scrollPosition(), 150.f);
    EXPECT_EQ(RectOf(buttons[0]).min.y, 245.f) << "the content moved up with the finger";
    EXPECT_TRUE(clicked.empty());
    Down({960, 450});
    // Asks for 550 points back with only 150 scrolled, so the position must stop at 0.
    Move({960, 1000});  // far past the top
    Up({960, 1000});
    Step();
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0.f) << "never past the first row";
    Tap({960, 440});
    // The log holds this tap alone, which also proves that the second drag, again begun on button
    // 2, clicked nothing.
    EXPECT_EQ(clicked, (std::vector<int>{0})) << "a tap still clicks";
}

TEST_F(ScrollViewTest, TheWheelScrollsByNotchesWithinTheContent) {
    input.state().SetHoverPosition(Vec2{960, 500});
    input.state().AddWheel(-2.f);  // towards the user: down
    Settle();
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2 * view->wheelStep);
    // Together with the first two notches this must overshoot the 700-unit range, so the check
    // relies on 22 wheel steps being at least that long.
    input.state().AddWheel(-20.f);
    Settle();
    EXPECT_FLOAT_EQ(view->scrollPosition(), view->maxScroll());
    input.state().SetHoverPosition(Vec2{100, 100});  // off the view
    // A positive amount would scroll back up if the view took it, so staying at the end shows it
    // was ignored.
    input.state().AddWheel(5.f);
    Settle();
    EXPECT_FLOAT_EQ(view->scrollPosition(), view->maxScroll());
    // Everything fits: the wheel passes on and the bar hides.
    view->content->sizeDelta.y = 200.f;
    Step();
    EXPECT_FALSE(view->OnScroll(1.f));
    EXPECT_FALSE(view->track->gameObject().activeSelf());
}

TEST_F(ScrollViewTest, WithFootRoomTheViewIsAsTallAsItsContentUpToItsParentsFoot) {
    // Hung from the top of a 1000-unit panel, 100 down; the content is 1000 tall.
    GameObject* panel = Widget("panel", {0.5f, 0.5f}, {0, 0}, {400, 1000});
    GameObject* v = Widget("grid", {0.5f, 1.f}, {0, -100}, {300, 10}, panel);
    // With the pivot on the top edge, a change of height moves the lower edge only and the view
    // stays 100 below the panel's top.
    v->GetComponent<RectTransform>()->pivot = Vec2{0.5f, 1.f};
    auto* grid = v->AddComponent<ScrollView>();
    grid->footRoom = 50.f;
    grid->content =
        Widget("cards", {0.5f, 1.f}, {0, 0}, {0, 1000}, v)->GetComponent<RectTransform>();
    Step();
    // The starting height of 10 is replaced: 1000 - 100 - 50 leaves 850, less than the content's
    // 1000, so 150 remains to scroll.
    EXPECT_FLOAT_EQ(v->GetComponent<RectTransform>()->sizeDelta.y, 850.f)
        << "down to 50 above the foot";
    EXPECT_FLOAT_EQ(grid->maxScroll(), 150.f);
    grid->content->sizeDelta.y = 600.f;  // fewer rows: the view shrinks to them
    Step();
    EXPECT_FLOAT_EQ(v->GetComponent<RectTransform>()->sizeDelta.y, 600.f);
    EXPECT_FLOAT_EQ(grid->maxScroll(), 0.f);
}

TEST_F(ScrollViewTest, TheFocusMovingOntoAHiddenCardScrollsItIntoViewAndTheBarFollows) {
    const auto inView = [&](int i) {
        const UiRect r = RectOf(buttons[static_cast<size_t>(i)]), v = RectOf(view);
        return r.min.y >= v.min.y && r.max.y <= v.max.y;
    };
    // This first press only reveals the focus and does not move it, which is why the loop below
    // starts at card 1.
    input.state().TapKey(Key::Down);  // shows the focus on the first card
    Step();
    for (int i = 1; i <= 6; ++i) {
        input.state().TapKey(Key::Down);
        Settle();
        EXPECT_TRUE(inView(i)) << "card " << i;
    }
    const UiRect thumb = RectOf(view->thumb.get());
    EXPECT_NEAR(thumb.height(), 300.f * 0.3f, 0.5f) << "the bar shows the share in view";
    // Card 6 ends 695 down the content, so at least 395 of the 700 is scrolled. The thumb has 300
    // - 90 = 210 points of travel, and its proportional share is about 118, above the 100 asked
    // for.
    EXPECT_GT(thumb.min.y, 390.f + 100.f) << "and how far down it is";
    input.state().SetKey(Key::LeftShift, true);
    for (int i = 0; i < 6; ++i) {
        // Shift stays held across the taps. One step each is enough to move the focus, and the
        // scrolling is given time after the loop.
        input.state().TapKey(Key::Tab);
        Step();
    }
    input.state().SetKey(Key::LeftShift, false);
    Settle();
    EXPECT_EQ(group->focused(), buttons[0]);
    EXPECT_TRUE(inView(0)) << "Shift+Tab back to the first card scrolls back up";
}

}  // namespace
}  // namespace ab
