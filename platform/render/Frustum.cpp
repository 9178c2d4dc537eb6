/*
 * Derives the view volume's planes from a matrix and rejects spheres lying wholly behind one of
 * them.
 */
#include "platform/render/Frustum.h"

#include <glm/geometric.hpp>

namespace ab {

Frustum::Frustum(const glm::mat4& m) {
    const auto row = [&m](int i) { return glm::vec4(m[0][i], m[1][i], m[2][i], m[3][i]); };
    const glm::vec4 r0 = row(0), r1 = row(1), r2 = row(2), r3 = row(3);
    // Clip space keeps -w <= x <= w, and the same for y and z, so each plane is the w row plus or
    // minus another row.
    planes_ = {r3 + r0, r3 - r0, r3 + r1, r3 - r1, r3 + r2, r3 - r2};
    for (glm::vec4& p : planes_) {
        const float len = glm::length(glm::vec3(p));
        // Unit normals make the plane distance a world length, comparable with the radius.
        if (len > 0) p /= len;
    }
}

bool Frustum::Intersects(const Vec3& c, float radius) const {
    for (const glm::vec4& p : planes_)
        if (glm::dot(glm::vec3(p), c) + p.w < -radius) return false;
    return true;
}

}  // namespace ab
