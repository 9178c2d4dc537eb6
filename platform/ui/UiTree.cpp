/*
 * Turns an object hierarchy into a flat list of nodes with screen rectangles, clips and scales.
 * Walker does the recursion, passing each object's layout frame and clip down to its children. A
 * screen-space canvas is a single walk from its own object. A world-space canvas is first searched
 * for its topmost laid-out elements; each is walked separately, and the results are joined by
 * depth.
 */
#include "platform/ui/UiTree.h"

#include <algorithm>

#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiLayout.h"

namespace ab {
namespace {

struct Walker {
    const Canvas& canvas;
    std::vector<UiNode>& out;

    // `frame` is the parent's layout (nullopt: the children lay out against the root).
    void Visit(GameObject& obj, const std::optional<LayoutFrame>& parentFrame,
               const std::optional<UiRect>& clip) {
        if (!obj.activeSelf() || obj.destroyRequested()) return;
        // A nested canvas is collected by its own Collect call; entering it here would list its
        // widgets twice.
        if (&obj != &canvas.gameObject() && obj.GetComponent<Canvas>()) return;
        const RectTransform* rt = obj.GetComponent<RectTransform>();
        std::optional<LayoutFrame> frame;
        if (&obj == &canvas.gameObject()) {
            if (canvas.renderMode == Canvas::RenderMode::ScreenSpace)
                frame = UiLayout::CanvasFrame(canvas);
        } else if (rt) {
            frame = UiLayout::ChildFrame(
                parentFrame ? *parentFrame : UiLayout::RootFrame(canvas, *rt), *rt);
            // Returns before the children, so an element that is not visible takes its whole
            // subtree with it.
            if (!frame->visible) return;
        }
        std::optional<UiRect> childClip = clip;
        if (frame) {
            const UiRect rect = UiLayout::ToScreen(canvas, *frame);
            // The node carries the clip from above, not its own: clipChildren limits the
            // descendants only. With a clip spanning x 0 to 100 and a rectangle spanning 50 to
            // 150, the children are clipped to 50 to 100.
            out.push_back(UiNode{&obj, rect, clip, canvas.scaleFactor() * frame->scale.y, &canvas});
            if (rt && rt->clipChildren) childClip = clip ? clip->Intersect(rect) : rect;
        }
        // A plain holder (no layout of its own) makes its children top-level again.
        const std::optional<LayoutFrame> passDown =
            rt || &obj == &canvas.gameObject() ? frame : std::nullopt;
        for (Transform* child : obj.transform().children())
            Visit(child->gameObject(), passDown, childClip);
    }
};

}  // namespace

void UiTree::Collect(const Canvas& canvas, std::vector<UiNode>& out) {
    if (!canvas.gameObject().activeInHierarchy()) return;
    if (canvas.renderMode == Canvas::RenderMode::ScreenSpace) {
        Walker{canvas, out}.Visit(canvas.gameObject(), std::nullopt, std::nullopt);
        return;
    }
    // World space: collect each pinned element's subtree, then order the subtrees far to near.
    struct Group {
        float depth;
        std::vector<UiNode> nodes;
    };
    std::vector<Group> groups;
    std::vector<GameObject*> pinned;
    // The lambda takes itself as a parameter in order to recurse. It stops at the first
    // RectTransform on each branch, as everything below belongs to that element's group.
    const auto findPinned = [&](auto& self, GameObject& obj) -> void {
        if (!obj.activeSelf() || obj.destroyRequested()) return;
        if (&obj != &canvas.gameObject() && obj.GetComponent<Canvas>()) return;
        if (&obj != &canvas.gameObject() && obj.GetComponent<RectTransform>()) {
            pinned.push_back(&obj);
            return;
        }
        for (Transform* child : obj.transform().children())
            self(self, child->gameObject());
    };
    findPinned(findPinned, canvas.gameObject());
    // Taken once, so all pinned elements are placed with the same projection.
    const Canvas::Projector projector = canvas.CurrentProjector();
    for (GameObject* obj : pinned) {
        const RectTransform& rt = *obj->GetComponent<RectTransform>();
        const LayoutFrame root = UiLayout::RootFrame(canvas, rt, &projector);
        if (!root.visible) continue;
        Group g{root.depth, {}};
        Walker{canvas, g.nodes}.Visit(*obj, root, std::nullopt);
        groups.push_back(std::move(g));
    }
    // Larger depths come first and nearer groups are painted over them: depth 12 precedes depth 3.
    // Whole groups are sorted, so a widget's parts stay together, and equal depths keep their
    // hierarchy order.
    std::stable_sort(groups.begin(), groups.end(),
                     [](const Group& a, const Group& b) { return a.depth > b.depth; });
    for (Group& g : groups)
        out.insert(out.end(), g.nodes.begin(), g.nodes.end());
}

}  // namespace ab
