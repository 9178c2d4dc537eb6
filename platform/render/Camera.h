#pragma once

#include <string_view>

#include <glm/mat4x4.hpp>

#include "platform/core/Mathf.h"
#include "platform/render/ViewRay.h"
#include "platform/scene/Component.h"

namespace ab {

class Engine;

// A view into the world from its object's transform: the camera looks along the object's
// forward (+Z) with the object's up as screen up, and +X to the right of the screen.
//
// Projection is perspective (vertical field of view in degrees) or orthographic (`orthographicSize`
// is half the view height in world units). The aspect ratio comes from the viewport size in
// pixels: the renderer sets it from the window's drawable size every frame; a headless run keeps
// the default 1280 x 720 unless the game sets another.
//
// Viewport coordinates: x and y in 0..1 with (0, 0) the bottom-left corner and (1, 1) the
// top-right; z is the distance in world units along the view direction (negative behind the
// camera). Everything here works without a window.
//
// The main camera is the first active, enabled Camera (in object creation order) whose object
// is tagged "MainCamera"; see Main().
class Camera : public Component {
public:
    static constexpr std::string_view kMainCameraTag = "MainCamera";
    static constexpr int kDefaultPixelWidth = 1280;
    static constexpr int kDefaultPixelHeight = 720;

    bool orthographic = false;
    float fieldOfView = 60.f;      // vertical, degrees, used when perspective (clamped 1..179)
    float orthographicSize = 5.f;  // half the view height, world units, used when orthographic
    float nearClipPlane = 0.3f;    // world units, > 0
    float farClipPlane = 1000.f;   // world units, > nearClipPlane
    Color backgroundColor = Color{0.36f, 0.52f, 0.70f, 1.f};

    // The first active, enabled camera on an object tagged "MainCamera", or nullptr.
    static Camera* Main(const Engine& engine);

    // Viewport size in pixels; values below 1 are raised to 1.
    void SetPixelSize(int width, int height);
    int pixelWidth() const { return pixelWidth_; }
    int pixelHeight() const { return pixelHeight_; }
    float aspect() const {
        return static_cast<float>(pixelWidth_) / static_cast<float>(pixelHeight_);
    }

    // World -> eye space of OpenGL (right-handed, looking down -Z). Ignores the object's scale.
    glm::mat4 viewMatrix() const;
    // Eye space -> clip space (OpenGL conventions, depth -1..1).
    glm::mat4 projectionMatrix() const;

    // x, y in 0..1 from the bottom-left; z = depth along the view direction in world units.
    // For a point behind a perspective camera x and y are mirrored and carry no meaning: check
    // z > 0 before reading them. A point in the camera's own plane gives very large x, y.
    Vec3 WorldToViewportPoint(const Vec3& world) const;
    // The inverse: x, y viewport, z = depth in world units along the view direction.
    Vec3 ViewportToWorldPoint(const Vec3& viewport) const;
    // A ray from the near plane through the viewport point (z ignored), direction unit length.
    ViewRay ViewportPointToRay(const Vec3& viewport) const;

    // Pixel variants: x right from the left edge, y up from the bottom edge, z as above.
    Vec3 WorldToScreenPoint(const Vec3& world) const;
    ViewRay ScreenPointToRay(const Vec3& screen) const;

    // True when the point is in front of the camera, between the clip planes, and inside the
    // viewport rectangle (edges included).
    bool IsVisible(const Vec3& world) const;

private:
    float HalfHeightAt(float depth) const;  // half the view height at `depth`, world units

    int pixelWidth_ = kDefaultPixelWidth;
    int pixelHeight_ = kDefaultPixelHeight;
};

}  // namespace ab
