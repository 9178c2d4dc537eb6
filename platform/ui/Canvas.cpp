/*
 * Works out a canvas's scale and its projection of world points, and keeps it registered with the
 * UiSystem while enabled. The scale is derived from the current window size on every call, so a
 * resize needs no notification. Without a UiSystem, registration is skipped and the canvas's own
 * size is used.
 */
#include "platform/ui/Canvas.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Mathf.h"
#include "platform/device/Display.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"

namespace ab {

float Canvas::scaleFactor() const {
    const Vec2 screen = screenSize();
    // A scale of 1 here avoids dividing by zero, both below and in canvasSize.
    if (referenceResolution.x <= 0.f || referenceResolution.y <= 0.f || screen.x <= 0.f ||
        screen.y <= 0.f)
        return 1.f;
    if (scaleMode == ScaleMode::FitSafeArea) {
        const Display::SafeRect safe = Display::SafeArea(screen);
        const float w = safe.xMax - safe.xMin, h = safe.yMax - safe.yMin;
        // An empty safe area (insets wider than the window) keeps the whole window's scale.
        const Vec2 area = w > 0.f && h > 0.f ? Vec2{w, h} : screen;
        return std::min(area.x / referenceResolution.x, area.y / referenceResolution.y);
    }
    // Blending logarithms makes opposite ratios cancel: twice the reference width and half its
    // height give 1 and -1, so a match of 0.5 yields scale 1, where a plain average would give
    // 1.25.
    const float w = Mathf::Log2(screen.x / referenceResolution.x);
    const float h = Mathf::Log2(screen.y / referenceResolution.y);
    return Mathf::Exp2(w + (h - w) * Mathf::Clamp01(matchWidthOrHeight));
}

Vec2 Canvas::screenSize() const {
    if (const UiSystem* ui = engine().Service<UiSystem>()) return ui->screenSize();
    return screenSize_;
}

std::optional<Vec3> Canvas::ProjectToViewport(const Vec3& world) const {
    const Projector p = CurrentProjector();
    if (!p) return std::nullopt;
    return p(world);
}

Canvas::Projector Canvas::CurrentProjector() const {
    if (worldToViewport) return worldToViewport;
    const Camera* cam = Camera::Main(engine());
    if (!cam) return {};
    // The function holds a bare camera pointer, so it must not be kept beyond the camera's life.
    return [cam](const Vec3& world) { return cam->WorldToViewportPoint(world); };
}

void Canvas::OnEnable() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Register(this);
}

void Canvas::OnDisable() {
    if (UiSystem* ui = engine().Service<UiSystem>()) ui->Unregister(this);
}

}  // namespace ab
