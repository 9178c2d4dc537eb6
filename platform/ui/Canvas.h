#pragma once

#include <functional>
#include <optional>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

// The root of a tree of widgets. Widgets under it are laid out by their RectTransforms in
// canvas units and drawn by the UiSystem.
//
// Screen space: the canvas covers the window. One canvas unit is one point at the reference
// resolution; on other window sizes the canvas scales by scaleMode:
//   FitSafeArea (the game's screens): the largest scale at which the reference resolution
//     still fits inside the display's safe area (Display::SafeArea), so a screen laid out
//     for 1920 x 1080 inside its safe area fits every window from 4:3 to 21:9, notch or not;
//     the longer side gets the room to spare.
//   MatchWidthOrHeight: a blend (in log space) of the width and height ratios of the whole
//     window: matchWidthOrHeight 0 follows the width, 1 the height.
//
// World space: each top-level element (one whose parent object has no RectTransform) is pinned
// to its own object's world position, projected by the camera every frame (pivot at the
// projected point, anchoredPosition as an offset in canvas units); elements behind the camera
// are not drawn. Sizes stay in canvas units, so a floating health bar keeps its size on screen.
// World-space canvases are drawn below every screen-space canvas and take no pointer input.
//
// A canvas object nested under another canvas starts its own tree (drawn by itself).
class Canvas : public Component {
public:
    enum class RenderMode { ScreenSpace, WorldSpace };
    enum class ScaleMode { FitSafeArea, MatchWidthOrHeight };
    // World point -> viewport (x, y in 0..1 from the bottom-left; z depth, > 0 in front).
    using Projector = std::function<Vec3(const Vec3&)>;

    RenderMode renderMode = RenderMode::ScreenSpace;
    int sortingOrder = 0;                      // higher draws on top
    Vec2 referenceResolution{1920.f, 1080.f};  // canvas units across the window, > 0
    ScaleMode scaleMode = ScaleMode::FitSafeArea;
    float matchWidthOrHeight = 0.5f;  // 0..1, MatchWidthOrHeight only
    // World space only; unset = the main camera (Camera::Main), none = nothing is drawn.
    Projector worldToViewport;

    // Canvas units -> window points (> 0).
    float scaleFactor() const;
    // The window size in points: the UiSystem's when one is registered, else the value set
    // here (headless tests), 1280 x 720 by default.
    Vec2 screenSize() const;
    void SetScreenSize(Vec2 size) { screenSize_ = size; }
    // The window in canvas units.
    Vec2 canvasSize() const { return screenSize() / scaleFactor(); }

    // World space: the viewport point of `world`, or none when no camera projects it.
    std::optional<Vec3> ProjectToViewport(const Vec3& world) const;
    // The projection in use now (worldToViewport, else the main camera's); empty when none.
    // Look it up once per frame rather than once per element.
    Projector CurrentProjector() const;

    void OnEnable() override;
    void OnDisable() override;

private:
    Vec2 screenSize_{1280.f, 720.f};
};

}  // namespace ab
