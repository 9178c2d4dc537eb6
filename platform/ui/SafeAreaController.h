#pragma once

#include "platform/core/Mathf.h"
#include "platform/device/Display.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Engine;
class RectTransform;
class Transform;

// Fits a screen's root panel into the display's safe area (Display::SafeArea: the whole window
// on the desktop, shrunk by `--safe-area`) when the panel starts, and again whenever the
// window's size or the insets change (a rotation, full screen). The optional `top` and `botom`
// panels fill the uncovered strips above and below it.
//
// Every screen of the game puts its controls under such a panel (Panel), so nothing a player
// taps lies under a notch or a rounded corner; shades and backdrops that should cover the
// whole window stretch past it (ScreenBackdrop).
class SafeAreaController : public Component {
public:
    Ref<RectTransform> top;    // scene data, may be none
    Ref<RectTransform> botom;  // scene data, may be none

    // A panel filling `canvas` (a canvas object's transform) that keeps to the safe area:
    // build the screen's widgets under the returned transform.
    static Transform* Panel(Engine& engine, Transform* canvas, const char* name = "SafeArea");

    void Awake() override;
    void Start() override { ApplySafeArea(); }
    void LateUpdate() override;
    // The panel's anchors become the safe rectangle's fractions of the window.
    void ApplySafeArea();

private:
    RectTransform* rectTransform_ = nullptr;
    Vec2 appliedScreen_{0.f};
    Display::Insets appliedInsets_;
};

}  // namespace ab
