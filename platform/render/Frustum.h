#pragma once

#include <array>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Mathf.h"

namespace ab {

// The six planes of a camera's view volume in world space, for culling bounding spheres.
class Frustum {
public:
    // From projection * view (OpenGL clip conventions).
    explicit Frustum(const glm::mat4& viewProjection);

    // True when a sphere (world centre, world radius) touches the view volume.
    bool Intersects(const Vec3& center, float radius) const;

private:
    std::array<glm::vec4, 6> planes_;  // xyz normal pointing inwards (unit), w distance
};

}  // namespace ab
