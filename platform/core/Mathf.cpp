/*
 * Turns directions and angles into rotations, and handles the inputs that would divide by zero or
 * overflow. LookRotation depends on Normalize returning exact zero for a tiny vector, and
 * YawDegrees goes through AngleAxis. No state is kept between calls.
 */
#include "platform/core/Mathf.h"

#include <glm/geometric.hpp>
#include <glm/gtc/matrix_transform.hpp>

namespace ab {

int Mathf::RoundToInt(double value) {
    if (std::isnan(value)) return 0;
    const double r = std::nearbyint(value);  // default rounding mode: to nearest, ties to even
    // The limits are tested before the cast, since converting an out-of-range double to int is
    // undefined.
    if (r >= static_cast<double>(std::numeric_limits<int>::max()))
        return std::numeric_limits<int>::max();
    if (r <= static_cast<double>(std::numeric_limits<int>::min()))
        return std::numeric_limits<int>::min();
    return static_cast<int>(r);
}

Vec3 Mathf::Normalize(const Vec3& v) {
    const float len = glm::length(v);
    return len > kEpsilon ? v / len : Vec3{0};
}

float Mathf::Distance(const Vec3& a, const Vec3& b) {
    return glm::length(a - b);
}

Quat Mathf::LookRotation(const Vec3& forward, const Vec3& up) {
    const Vec3 f = Normalize(forward);
    if (f == Vec3{0}) return Quat{1, 0, 0, 0};
    Vec3 r = glm::cross(up, f);
    // With forward parallel to up the cross product vanishes, so another world axis stands in for
    // up: looking along +Y gives right = -X and up = +Z.
    if (glm::length(r) < kEpsilon)
        r = glm::cross(Vec3{0, 0, 1} == f ? Vec3{1, 0, 0} : Vec3{0, 0, 1}, f);
    r = glm::normalize(r);
    const Vec3 u = glm::cross(f, r);
    glm::mat3 m;
    m[0] = r;
    m[1] = u;
    m[2] = f;
    return glm::normalize(glm::quat_cast(m));
}

Quat Mathf::YawDegrees(float degrees) {
    return AngleAxis(glm::radians(degrees), Vec3{0, 1, 0});
}

Quat Mathf::AngleAxis(float radians, const Vec3& axis) {
    float s, c;
    SinCos(radians * 0.5f, s, c);
    // The axis must be a unit vector, or the quaternion is not one either.
    return Quat{c, axis.x * s, axis.y * s, axis.z * s};
}

Quat Mathf::Slerp(const Quat& a, const Quat& b, float t) {
    // q and -q are the same rotation: take the one that makes the shorter arc.
    float cosAngle = glm::dot(a, b);
    Quat to = b;
    if (cosAngle < 0) {
        to = -b;
        cosAngle = -cosAngle;
    }
    if (cosAngle > 1.f - std::numeric_limits<float>::epsilon()) {
        // Too close for the sine of the angle to divide by.
        return Quat{a.w + (to.w - a.w) * t, a.x + (to.x - a.x) * t, a.y + (to.y - a.y) * t,
                    a.z + (to.z - a.z) * t};
    }
    // The angle is at most 90 degrees here, because the dot product was made non-negative above.
    const float angle = Acos(cosAngle);
    return (Sin((1.f - t) * angle) * a + Sin(t * angle) * to) / Sin(angle);
}

}  // namespace ab
