#pragma once

#include <optional>
#include <vector>

#include "platform/ui/UiRect.h"

namespace ab {

class Canvas;
class GameObject;

// One widget object as drawn this frame: its rectangle, the clip of the scroll views and masks
// around it, and the factor from canvas units to points for its sizes.
struct UiNode {
    GameObject* object = nullptr;
    UiRect rect;
    std::optional<UiRect> clip;
    float scale = 1.f;
    const Canvas* canvas = nullptr;
};

// Flattens a canvas into its widgets in drawing order (parents before children, children in
// order; on a world-space canvas the pinned elements far to near). Hit testing walks the same
// list backwards, so the pointer lands on what is drawn on top. Inactive objects, objects
// behind the camera and nested canvases are left out.
class UiTree {
public:
    static void Collect(const Canvas& canvas, std::vector<UiNode>& out);
};

}  // namespace ab
