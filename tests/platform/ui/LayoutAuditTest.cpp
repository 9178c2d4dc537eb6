#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/LayoutAudit.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/Text.h"
#include "platform/ui/TextMeasurer.h"

namespace ab {
namespace {

// Every character half its size wide.
class HalfSize : public TextMeasurer {
public:
    float Width(std::string_view, float size, std::string_view utf8) const override {
        // Counts bytes, which equals characters for the ASCII texts used here: "Go" at size 30 is
        // 2 * 15 = 30 wide.
        return size * 0.5f * static_cast<float>(utf8.size());
    }
};

// A panel with two buttons side by side and a title: a finished screen, which each case
// then spoils in one way.
struct LayoutAuditTest : ::testing::Test, test::UiFixture {
    // On the 1920 x 1080 window the panel spans x from 560 to 1360. Yes covers 685 to 935 and No
    // 985 to 1235, both from y = 590 to 690, which leaves a gap of 50 between them.
    LayoutAuditTest() {
        panel = Widget("Panel", {0.5f, 0.5f}, {0, 0}, {800, 400});
        panel->AddComponent<Image>()->raycastTarget = true;
        group = panel->AddComponent<FocusGroup>();
        title = Widget("Title", {0.5f, 1.f}, {0, -50}, {400, 60}, panel)
                    ->AddComponent<Text>("Choose a mode", 40.f);
        yes = MakeButton("Yes", {-150, -100});
        no = MakeButton("No", {150, -100});
        Step();
    }
    Button* MakeButton(const char* name, Vec2 at, GameObject* parent = nullptr) {
        GameObject* o = Widget(name, {0.5f, 0.5f}, at, {250, 100}, parent ? parent : panel);
        o->AddComponent<Image>()->raycastTarget = true;
        return o->AddComponent<Button>();
    }
    // The default safe area is the whole window, given by its top left and bottom right corners.
    std::vector<std::string> Problems(UiRect safe = UiRect{{0, 0}, {1920, 1080}}) {
        Step();
        return LayoutAudit::Check(ui, &measurer, safe);
    }
    // Looks for a part of a message, so a test need not spell out the whole line or know its place
    // in the list.
    static bool Has(const std::vector<std::string>& problems, const std::string& part) {
        for (const std::string& p : problems)
            if (p.find(part) != std::string::npos) return true;
        return false;
    }

    HalfSize measurer;
    GameObject* panel;
    FocusGroup* group;
    Text* title;
    Button *yes, *no;
};

TEST_F(LayoutAuditTest, AFinishedScreenHasNoProblems) {
    // The message after << is evaluated only when the check fails, so front() is not called on an
    // empty list.
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(LayoutAuditTest, ATextTooLongForItsBoxWithinItsLimitIsReported) {
    // 59 letters: three lines at the 70 % limit in a 60-point box; two from 65 % down.
    title->text = "Choose the mode you would like to fight in today, brave hero";
    const auto problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Has(problems, "text Canvas/Panel/Title")) << problems[0];
    EXPECT_TRUE(Has(problems, "400 x 60 box (it needs 65 % of its size)")) << problems[0];
    title->minFontScale = 0.65f;  // allowed to shrink that far
    EXPECT_TRUE(Problems().empty());
}

TEST_F(LayoutAuditTest, LettersUnderAControlAreReportedButNotTheEmptyPartOfTheirBox) {
    // From x = 710 to 1210, drawn first: the buttons (685-935 and 985-1235) lie over it.
    GameObject* hint = Widget("Hint", {0.5f, 0.5f}, {0, -100}, {500, 40}, panel);
    hint->transform().SetSiblingIndex(0);
    Text* text = hint->AddComponent<Text>("Go", 30.f);  // 30 wide: 945-975 in the middle
    EXPECT_TRUE(Problems().empty()) << "the buttons lie over the box, not over the letters";
    // The letters now run from 710 to 740, inside Yes. The box has not moved, so the report
    // follows the drawn letters.
    text->alignment = TextAnchor::MiddleLeft;  // now under the Yes button
    const auto problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Has(problems, "text Canvas/Panel/Hint \"Go\" lies under Canvas/Panel/Yes"))
        << problems[0];
    hint->transform().SetSiblingIndex(4);  // drawn last, over the button: as bad
    EXPECT_TRUE(Has(Problems(), "text Canvas/Panel/Hint \"Go\" lies over Canvas/Panel/Yes"));
}

TEST_F(LayoutAuditTest, OverlappingOrCoveredControlsAreReported) {
    // No now starts at 960 + 50 - 125 = 885 and Yes ends at 935, which gives the 50; their full
    // height of 100 is shared.
    no->GetComponent<RectTransform>()->anchoredPosition = Vec2{50, -100};  // 50 into Yes
    auto problems = Problems();
    EXPECT_TRUE(Has(problems, "controls Canvas/Panel/Yes and Canvas/Panel/No overlap by 50 x 100"))
        << problems.front();
    // Both have the same place and size, and No is drawn later, so nothing of Yes is left to tap.
    no->GetComponent<RectTransform>()->anchoredPosition = Vec2{-150, -100};  // right over it
    problems = Problems();
    EXPECT_TRUE(Has(problems, "control Canvas/Panel/Yes is covered by Canvas/Panel/No"));
}

TEST_F(LayoutAuditTest, ControlsUnderAModalShadeDoNotCount) {
    // The same full overlap as in the test before, which is a problem until the shade lies over
    // it.
    no->GetComponent<RectTransform>()->anchoredPosition = Vec2{-150, -100};
    GameObject* shade = Widget("Shade", {0.5f, 0.5f}, {0, 0}, {1920, 1080});
    // Stretch() makes the shade fill the canvas. With a focus group and taps stopped by its image,
    // it leaves the panel beneath out of use.
    shade->GetComponent<RectTransform>()->Stretch();
    shade->AddComponent<Image>()->raycastTarget = true;
    shade->AddComponent<FocusGroup>();
    MakeButton("Ok", {0, 0}, shade);
    EXPECT_TRUE(Problems().empty()) << Problems().front();
}

TEST_F(LayoutAuditTest, AControlOutsideTheSafeAreaIsReported) {
    const UiRect notched{{200, 0}, {1920, 1080}};  // 200 points cut on the left
    // The untouched screen starts at x = 560, well right of the cut.
    EXPECT_TRUE(Problems(notched).empty());
    // The left edge is 960 - 700 - 125 = 135, which is 65 short of the safe area's 200.
    yes->GetComponent<RectTransform>()->anchoredPosition = Vec2{-700, -100};  // from x = 135
    const auto problems = Problems(notched);
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Has(problems, "Canvas/Panel/Yes reaches 65 points outside")) << problems[0];
}

TEST_F(LayoutAuditTest, APanelOffTheWindowIsReportedButABackdropIsNot) {
    // The right edge is 960 + 700 + 400 = 2060, 140 past the window's 1920. The No button crosses
    // it as well, up to 1935, and the test looks for the panel's line without counting the others.
    panel->GetComponent<RectTransform>()->anchoredPosition = Vec2{700, 0};  // to x = 2060
    auto problems = Problems();
    EXPECT_TRUE(Has(problems, "Canvas/Panel reaches 140 points off the window")) << problems[0];
    panel->GetComponent<RectTransform>()->anchoredPosition = Vec2{0};
    GameObject* shade = Widget("Shade", {0.5f, 0.5f}, {0, 0}, {10, 10}, panel);
    shade->AddComponent<Image>();
    shade->AddComponent<ScreenFill>();  // the whole window, past the panel's edges
    // First among the panel's children, the shade is drawn behind the title and the buttons
    // instead of over them.
    shade->transform().SetSiblingIndex(0);
    problems = Problems();
    EXPECT_TRUE(problems.empty()) << problems.front();
}

TEST_F(LayoutAuditTest, AFocusStopHiddenUnderAPanelIsReported) {
    // Added last and so drawn on top, it covers x from 960 to 1260 and y from 570 to 710: all of
    // No, and nothing of Yes, which ends at 935.
    GameObject* cover = Widget("Cover", {0.5f, 0.5f}, {150, -100}, {300, 140}, panel);
    cover->AddComponent<Image>()->raycastTarget = true;
    const auto problems = Problems();
    ASSERT_EQ(problems.size(), 1u);
    EXPECT_TRUE(Has(problems, "focus stop Canvas/Panel/No can be neither seen nor tapped"))
        << problems[0];
    // The group still counts the hidden button as a stop, so the keyboard could land on something
    // the player cannot see.
    EXPECT_EQ(group->ReadingOrder().size(), 2u);
}

}  // namespace
}  // namespace ab
