/*
 * Converts a UI rectangle into viewport fractions, projects those to world points at fixed depths,
 * and derives position, rotation and scale from the distances between them. Place repeats this
 * from scratch on each call, so camera movement and layout changes need no tracking.
 */
#include "battle_ui/ModelStage.h"

#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ab {

bool ModelStage::Place() {
    const RectTransform* r = area.get();
    const Camera* cam = Camera::Main(engine());
    const Canvas* canvas = r ? r->canvas() : nullptr;
    if (!cam || !canvas) return false;
    const std::optional<UiRect> rect = r->ScreenRect();
    const Vec2 screen = canvas->screenSize();
    if (!rect || rect->empty() || screen.x <= 0 || screen.y <= 0) return false;
    // Window points (y down) to viewport fractions (y up).
    const float x = rect->center().x / screen.x;
    const float bottom = 1.f - rect->max.y / screen.y;
    const float top = 1.f - rect->min.y / screen.y;
    // With bottom 0.2 and top 0.7 the feet stand at 0.2 + 0.5 * 0.08 = 0.24.
    const float feetY = bottom + (top - bottom) * kFootroom;
    const Vec3 feet = cam->ViewportToWorldPoint(Vec3{x, feetY, kDepth});
    const Vec3 head = cam->ViewportToWorldPoint(Vec3{x, top, kDepth});
    // Measured from the feet line, not the area's bottom: a span of 2.625 units with fill 0.8
    // gives 2.1, which is scale 1.
    const float height = glm::length(head - feet) * fill;
    const Transform& view = cam->transform();
    const Quat facing = Mathf::LookRotation(-view.forward(), view.up());
    transform().SetPositionAndRotation(feet, facing);
    transform().SetLocalScale(Vec3{height / kModelHeight});
    if (Transform* back = backdrop.get()) {
        // Projected anew at the backdrop's own depth, since in a perspective view the same area
        // spans more world units further away.
        const Vec3 low = cam->ViewportToWorldPoint(Vec3{x, bottom, kBackdropDepth});
        const Vec3 high = cam->ViewportToWorldPoint(Vec3{x, top, kBackdropDepth});
        const float left = rect->min.x / screen.x, right = rect->max.x / screen.x;
        const float mid = (bottom + top) * 0.5f;
        const Vec3 l = cam->ViewportToWorldPoint(Vec3{left, mid, kBackdropDepth});
        const Vec3 r2 = cam->ViewportToWorldPoint(Vec3{right, mid, kBackdropDepth});
        back->SetPositionAndRotation((low + high) * 0.5f, facing);
        back->SetLocalScale(Vec3{glm::length(r2 - l), glm::length(high - low), 0.05f});
    }
    return true;
}

}  // namespace ab
