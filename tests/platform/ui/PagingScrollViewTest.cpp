/*
 * Checks a row of pages that scrolls sideways and comes to rest on one page at a time. The fixture
 * feeds swipes and taps through the input, then compares CurrentPage, which names the page being
 * headed for, with scrollPosition, which glides there over later frames. Page changes and card
 * taps are logged through callbacks, so the tests can also tell what must not have happened.
 */
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/PagingScrollView.h"

namespace ab {
namespace {

// A league map: a 1000 x 600 view centred on the window (x 460..1460) with five zone pages,
// each with a card button in its middle.
struct PagingTest : ::testing::Test, test::UiFixture {
    PagingTest() {
        GameObject* v = Widget("zones", {0.5f, 0.5f}, {0, 0}, {1000, 600});
        v->AddComponent<Image>(Color{0, 0, 0, 0.2f});
        view = v->AddComponent<PagingScrollView>();
        GameObject* content = engine.CreateObject("content", &v->transform());
        view->content = content->AddComponent<RectTransform>();
        // The pages get no position or size here; the view sets them out side by side, one view
        // width apart. Each button captures its own index, so tapped shows which page's card was
        // hit.
        for (int i = 0; i < 5; ++i) {
            GameObject* page =
                engine.CreateObject("zone" + std::to_string(i), &content->transform());
            page->AddComponent<RectTransform>();
            GameObject* card = Widget("card", {0.5f, 0.5f}, {0, 0}, {400, 400}, page);
            card->AddComponent<Image>();
            card->AddComponent<Button>([this, i] { tapped.push_back(i); });
        }
        view->onPageChanged = [this](int p) { changes.push_back(p); };
    }
    // The swipe takes three frames: press, halfway, then the last move together with the release.
    // The middle frame makes it a real drag, not a jump. A smaller toX pulls the row left, towards
    // the next page.
    void Drag(float fromX, float toX) {
        Down({fromX, 540});
        Step();
        Move({(fromX + toX) / 2, 540});
        Step();
        Move({toX, 540});
        Up({toX, 540});
        Step();
    }
    // Enough frames for a glide to finish: the tests compare scrollPosition with a whole number
    // straight afterwards.
    void Settle() { Step(120); }
    // Looks the card up by its path, so it works only for pages 0 to 4 and while the card has a
    // screen rectangle.
    float CardCentreX(int page) {
        GameObject* card =
            engine.Find("Canvas/zones/content/zone" + std::to_string(page) + "/card");
        return card->GetComponent<RectTransform>()->ScreenRect()->center().x;
    }
    PagingScrollView* view;
    std::vector<int> tapped;
    std::vector<int> changes;
};

TEST_F(PagingTest, StartsOnItsStartingPageWithThatPageInView) {
    // Has to be set before the first step, since that is when the view takes up its starting page.
    view->startingPage = 2;
    Step();
    EXPECT_EQ(view->CurrentPage(), 2);
    EXPECT_NEAR(CardCentreX(2), 960.f, 1e-2f);
    EXPECT_NEAR(CardCentreX(3), 1960.f, 1e-2f) << "the next page waits one view width to the right";
    EXPECT_TRUE(changes.empty()) << "the starting page is not a change";
}

TEST_F(PagingTest, ASwipePastTheThresholdTurnsOnePageAndAShortDragSnapsBack) {
    Step();
    Drag(1200, 1000);  // 0.2 of a page to the left: next page
    EXPECT_EQ(view->CurrentPage(), 1);
    Settle();
    EXPECT_FLOAT_EQ(view->scrollPosition(), 1.f);
    EXPECT_NEAR(CardCentreX(1), 960.f, 1e-2f);

    // 100 of 1000 points is 0.1 of a page and 200 was enough to turn one, so the default threshold
    // lies between the two.
    Drag(1000, 1100);  // 0.1 back: not enough
    EXPECT_EQ(view->CurrentPage(), 1);
    Settle();
    EXPECT_FLOAT_EQ(view->scrollPosition(), 1.f);

    Drag(700, 1300);  // 0.6 back: previous page
    EXPECT_EQ(view->CurrentPage(), 0);
    // The short drag that snapped back adds no entry, because the page did not change.
    EXPECT_EQ(changes, (std::vector<int>{1, 0}));
    EXPECT_TRUE(tapped.empty()) << "swipes that start on a card do not tap it";
}

TEST_F(PagingTest, TheRowStopsAtTheEndsAndGoToScreenGlidesAndClamps) {
    Step();
    Drag(700, 1400);  // dragging right on the first page
    Settle();
    EXPECT_EQ(view->CurrentPage(), 0);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 0.f);

    view->GoToScreen(3);
    // The target page is reported at once, before any step has moved the row.
    EXPECT_EQ(view->CurrentPage(), 3);
    Step();
    EXPECT_GT(view->scrollPosition(), 0.f);
    EXPECT_LT(view->scrollPosition(), 3.f) << "it glides, it does not jump";
    Settle();
    EXPECT_FLOAT_EQ(view->scrollPosition(), 3.f);

    // Five pages are numbered 0 to 4, so 9 is clamped to the last one.
    view->GoToScreen(9);
    EXPECT_EQ(view->CurrentPage(), 4);
    Drag(1400, 500);  // dragging left on the last page
    Settle();
    EXPECT_EQ(view->CurrentPage(), 4);
}

TEST_F(PagingTest, TappingTheCardInViewTapsItAndHiddenPagesTakeNoTaps) {
    view->startingPage = 1;
    Step();
    Tap({960, 540});
    EXPECT_EQ(tapped, (std::vector<int>{1}));
    // Page 2's card spans x 1760..2160, right of the view (which ends at 1460): clipped away.
    EXPECT_NEAR(CardCentreX(2), 1960.f, 1e-2f);
    // The point lies within the card's own rectangle, so only the clipping by the view keeps the
    // tap from reaching it.
    Tap({1800, 540});
    EXPECT_EQ(tapped, (std::vector<int>{1}));
}

TEST_F(PagingTest, GoToScreenBeforeTheViewStartsWinsOverTheStartingPage) {
    // Hidden before any step has run, so the view has not started when GoToScreen is called. The
    // request must survive until it does, and a single step then puts the row exactly on page 2
    // with no glide.
    view->gameObject().SetActive(false);
    view->startingPage = 0;
    view->GoToScreen(2);
    view->gameObject().SetActive(true);
    Step();
    EXPECT_EQ(view->CurrentPage(), 2);
    EXPECT_FLOAT_EQ(view->scrollPosition(), 2.f);
}

}  // namespace
}  // namespace ab
