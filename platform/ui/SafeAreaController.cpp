/*
 * Sets a panel's anchors to the display's safe rectangle, as fractions of the canvas's screen
 * size. Start applies it once; LateUpdate then compares size and insets with the last applied ones
 * and repeats the work only when they differ. The optional strips share the same vertical
 * fractions, so they meet the panel's edges.
 */
#include "platform/ui/SafeAreaController.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/RectTransform.h"

namespace ab {

Transform* SafeAreaController::Panel(Engine& engine, Transform* canvas, const char* name) {
    GameObject* panel = engine.CreateObject(name, canvas);
    panel->AddComponent<RectTransform>()->Stretch();
    panel->AddComponent<SafeAreaController>();
    return &panel->transform();
}

void SafeAreaController::Awake() {
    rectTransform_ = GetComponent<RectTransform>();
}

void SafeAreaController::LateUpdate() {
    const Canvas* canvas = rectTransform_ ? rectTransform_->canvas() : nullptr;
    if (!canvas) return;
    if (canvas->screenSize() != appliedScreen_ || Display::insets() != appliedInsets_)
        ApplySafeArea();
}

void SafeAreaController::ApplySafeArea() {
    if (!rectTransform_) rectTransform_ = GetComponent<RectTransform>();
    if (!rectTransform_) return;
    const Canvas* canvas = rectTransform_->canvas();
    const Vec2 size = canvas ? canvas->screenSize() : Vec2{1280.f, 720.f};
    // Recorded before the empty-size return, so a window of zero size is not retried until
    // something changes.
    appliedScreen_ = size;
    appliedInsets_ = Display::insets();
    if (size.x <= 0.f || size.y <= 0.f) return;
    const Display::SafeRect safe = Display::SafeArea(size);
    RectTransform& r = *rectTransform_;
    // In a window 1280 wide, a safe area from 64 to 1216 gives anchors 0.05 and 0.95.
    r.anchorMin = Vec2{safe.xMin / size.x, safe.yMin / size.y};
    r.anchorMax = Vec2{safe.xMax / size.x, safe.yMax / size.y};
    if (RectTransform* t = top.get()) {
        t->anchorMin = Vec2{0.f, safe.yMax / size.y};
        t->anchorMax = Vec2{1.f, 1.f};
    }
    if (RectTransform* b = botom.get()) {
        b->anchorMin = Vec2{0.f, 0.f};
        b->anchorMax = Vec2{1.f, safe.yMin / size.y};
    }
}

}  // namespace ab
