/*
 * Checks that widgets are told when the mouse comes over them and when it leaves. Each of three
 * widgets carries a HoverProbe writing to one shared log, so a test sees both which events came
 * and in what order. Hover sets the mouse position and runs a frame, since the events are sent
 * while stepping; the log is cleared between moves to keep each comparison to one change.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiTestSupport.h"
#include "platform/ui/HoverHandler.h"

namespace ab {
namespace {

// Notes "enter <name>" and "exit <name>" in a shared log.
class HoverProbe : public Component, public HoverHandler {
public:
    std::vector<std::string>* log = nullptr;
    void OnPointerEnter() override { log->push_back("enter " + gameObject().name()); }
    void OnPointerExit() override { log->push_back("exit " + gameObject().name()); }
};

struct HoverTest : ::testing::Test, test::UiFixture {
    HoverTest() {
        // A panel (left half of the screen) with a button-sized child on it, and a second panel.
        panel = Widget("panel", {0.25f, 0.5f}, {0, 0}, {800, 800});  // (80,140)-(880,940)
        panel->AddComponent<Image>(Color{0, 0, 0, 1});
        child = Widget("child", {0.5f, 0.5f}, {0, 0}, {200, 200}, panel);  // (380,440)-(580,640)
        child->AddComponent<Image>(Color{1, 1, 1, 1});
        other = Widget("other", {0.75f, 0.5f}, {0, 0}, {400, 400});
        other->AddComponent<Image>(Color{1, 0, 0, 1});
        // The log is attached right after the component is added, before any frame can send it an
        // event.
        for (GameObject* o : {panel, child, other})
            o->AddComponent<HoverProbe>()->log = &log;
    }
    // No value means the mouse is outside the window.
    void Hover(std::optional<Vec2> p) {
        input.state().SetHoverPosition(p);
        Step();
    }
    std::vector<std::string> log;
    GameObject* panel;
    GameObject* child;
    GameObject* other;
};

TEST_F(HoverTest, TheMouseEntersTheWidgetUnderItAndItsParentsAndLeavesThemOnce) {
    Hover(Vec2{200, 200});
    EXPECT_EQ(log, (std::vector<std::string>{"enter panel"}));
    log.clear();
    Hover(Vec2{450, 500});
    EXPECT_EQ(log, (std::vector<std::string>{"enter child"})) << "the panel is still under it";
    log.clear();
    Hover(Vec2{455, 505});
    EXPECT_TRUE(log.empty()) << "moving inside changes nothing";
    Hover(Vec2{1440, 540});
    // Widgets are left before new ones are entered, and the parent comes before its child.
    EXPECT_EQ(log, (std::vector<std::string>{"exit panel", "exit child", "enter other"}));
    log.clear();
    Hover(std::nullopt);  // the mouse left the window
    EXPECT_EQ(log, (std::vector<std::string>{"exit other"}));
}

TEST_F(HoverTest, AWidgetHiddenUnderTheMouseIsLeft) {
    Hover(Vec2{450, 500});
    log.clear();
    // The mouse stays where it is, so the exit must come from the frame checking again what lies
    // under it.
    child->SetActive(false);
    Step();
    EXPECT_EQ(log, (std::vector<std::string>{"exit child"}));
}

}  // namespace
}  // namespace ab
