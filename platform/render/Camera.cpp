/*
 * Converts points between world, viewport and pixel coordinates and builds the matrices for
 * drawing. The point conversions go through viewMatrix() and then apply the projection by hand
 * with HalfHeightAt() and aspect(), without using projectionMatrix(), so a change to the
 * projection must be made in both places. Pixel variants only scale the viewport ones. Nothing is
 * cached: each call reads the current transform, lens fields and pixel size.
 */
#include "platform/render/Camera.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/core/Mathf.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {
// Keeps the perspective divide finite for points in the camera plane.
constexpr float kMinDivisor = 1e-6f;

float ClampedFov(float degrees) {
    // Keeps the half angle within 0.5..89.5 degrees, so its tangent is neither zero (a divisor in
    // the projection) nor unbounded.
    return std::clamp(degrees, 1.f, 179.f);
}
}  // namespace

Camera* Camera::Main(const Engine& engine) {
    Camera* found = nullptr;
    engine.ForEachWithTag(kMainCameraTag, [&](GameObject& o) {
        for (const auto& comp : o.components())
            if (auto* c = dynamic_cast<Camera*>(comp.get()); c && c->isActiveAndEnabled()) {
                found = c;
                // Ends the search at the first match; an object whose cameras are all disabled
                // lets it go on to the next tagged one.
                return false;
            }
        return true;
    });
    return found;
}

void Camera::SetPixelSize(int width, int height) {
    // aspect() and ScreenPointToRay() divide by these sizes, so zero must not get in.
    pixelWidth_ = std::max(1, width);
    pixelHeight_ = std::max(1, height);
}

glm::mat4 Camera::viewMatrix() const {
    // Our cameras look along +Z; OpenGL eye space looks along -Z: flip Z after the inverse pose.
    const Transform& t = transform();
    const glm::mat4 pose = glm::translate(glm::mat4(1.f), t.position()) * glm::toMat4(t.rotation());
    return glm::scale(glm::mat4(1.f), Vec3{1, 1, -1}) * glm::inverse(pose);
}

glm::mat4 Camera::projectionMatrix() const {
    const float nearPlane = std::max(nearClipPlane, 1e-4f);
    // Keeps far beyond near, as both projections divide by their difference.
    const float farPlane = std::max(farClipPlane, nearPlane * 1.001f);
    if (orthographic) {
        const float h = orthographicSize, w = orthographicSize * aspect();
        return glm::ortho(-w, w, -h, h, nearPlane, farPlane);
    }
    // The usual right-handed perspective with depth to -1..1, its tangent from the game's own
    // functions (a projected point can decide what the game does, e.g. what is on screen).
    const float tanHalf = Mathf::Tan(glm::radians(ClampedFov(fieldOfView)) * 0.5f);
    glm::mat4 m(0.f);
    m[0][0] = 1.f / (aspect() * tanHalf);
    m[1][1] = 1.f / tanHalf;
    m[2][2] = -(farPlane + nearPlane) / (farPlane - nearPlane);
    // Indices are column, then row: this puts -eye.z, the depth, into clip w for the perspective
    // divide. At depth n (the near plane) clip z comes to -n, giving -1 after the divide.
    m[2][3] = -1.f;
    m[3][2] = -(2.f * farPlane * nearPlane) / (farPlane - nearPlane);
    return m;
}

float Camera::HalfHeightAt(float depth) const {
    if (orthographic) return orthographicSize;
    return depth * Mathf::Tan(glm::radians(ClampedFov(fieldOfView)) * 0.5f);
}

Vec3 Camera::WorldToViewportPoint(const Vec3& world) const {
    const glm::vec4 eye = viewMatrix() * glm::vec4(world, 1.f);
    const float depth = -eye.z;
    float divisor = 1.f;
    if (!orthographic) {
        divisor = depth;
        // Keeps the sign, so a point just behind the camera stays mirrored; the returned depth is
        // left unchanged.
        if (std::fabs(divisor) < kMinDivisor) divisor = divisor < 0 ? -kMinDivisor : kMinDivisor;
    }
    // Half height at depth 1 is the bare tangent, since the divisor already carries the depth.
    // With a 60 degree view, eye.y 5.77 at depth 10 gives ndcY of about 1, the top edge.
    const float halfH = orthographic ? orthographicSize : HalfHeightAt(1.f);
    const float ndcX = eye.x / (divisor * halfH * aspect());
    const float ndcY = eye.y / (divisor * halfH);
    return Vec3{ndcX * 0.5f + 0.5f, ndcY * 0.5f + 0.5f, depth};
}

Vec3 Camera::ViewportToWorldPoint(const Vec3& viewport) const {
    const float depth = viewport.z;
    const float halfH = HalfHeightAt(depth);
    const float ex = (viewport.x * 2.f - 1.f) * halfH * aspect();
    const float ey = (viewport.y * 2.f - 1.f) * halfH;
    const glm::vec4 eye{ex, ey, -depth, 1.f};
    return Vec3(glm::inverse(viewMatrix()) * eye);
}

ViewRay Camera::ViewportPointToRay(const Vec3& viewport) const {
    const Vec3 nearPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane});
    ViewRay ray;
    ray.origin = nearPoint;
    if (orthographic) {
        ray.direction = transform().forward();
    } else {
        // A second point one unit deeper on the same line of sight gives the direction.
        const Vec3 farPoint = ViewportToWorldPoint({viewport.x, viewport.y, nearClipPlane + 1.f});
        ray.direction = Mathf::Normalize(farPoint - nearPoint);
    }
    return ray;
}

Vec3 Camera::WorldToScreenPoint(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    return Vec3{v.x * static_cast<float>(pixelWidth_), v.y * static_cast<float>(pixelHeight_), v.z};
}

ViewRay Camera::ScreenPointToRay(const Vec3& screen) const {
    return ViewportPointToRay({screen.x / static_cast<float>(pixelWidth_),
                               screen.y / static_cast<float>(pixelHeight_), screen.z});
}

bool Camera::IsVisible(const Vec3& world) const {
    const Vec3 v = WorldToViewportPoint(world);
    // With a positive near plane, the depth test also rejects points behind the camera, whose
    // mirrored x and y could fall inside 0..1.
    return v.z >= nearClipPlane && v.z <= farClipPlane && v.x >= 0.f && v.x <= 1.f && v.y >= 0.f &&
           v.y <= 1.f;
}

}  // namespace ab
