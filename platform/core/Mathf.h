#pragma once

#include <cmath>
#include <limits>

#include <glm/gtc/quaternion.hpp>
#include <glm/vec3.hpp>

#include "platform/core/Elementary.h"

namespace ab {

using Vec2 = glm::vec2;
using Vec3 = glm::vec3;
using Quat = glm::quat;

// Scalar and vector helpers with the game's conventions: +Z is forward, +X is right, +Y is up.
// The elementary functions (Mathf::Sin, Mathf::Pow ...) come from Elementary.
struct Mathf : Elementary {
    static constexpr float kEpsilon = 1e-5f;

    // Nearest integer, halves to the even neighbour (2.5 -> 2, 3.5 -> 4, -2.5 -> -2).
    // Values beyond the int range saturate.
    static int RoundToInt(double value);
    static int RoundToInt(float value) { return RoundToInt(static_cast<double>(value)); }

    static float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
    static float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
    static float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
    static Vec3 Lerp(const Vec3& a, const Vec3& b, float t) { return a + (b - a) * Clamp01(t); }

    // Length-safe normalisation: the zero vector stays zero.
    static Vec3 Normalize(const Vec3& v);
    static float Distance(const Vec3& a, const Vec3& b);

    // A rotation whose forward (+Z) looks along `forward`, with `up` as close to up as possible.
    // A zero direction gives the identity.
    static Quat LookRotation(const Vec3& forward, const Vec3& up = Vec3{0, 1, 0});
    static Vec3 Forward(const Quat& q) { return q * Vec3{0, 0, 1}; }
    static Vec3 Right(const Quat& q) { return q * Vec3{1, 0, 0}; }
    static Vec3 Up(const Quat& q) { return q * Vec3{0, 1, 0}; }
    // Rotation about the vertical axis by `degrees` (positive turns +Z towards +X).
    static Quat YawDegrees(float degrees);
    // Rotation by `radians` about `axis` (a unit vector), right-handed.
    static Quat AngleAxis(float radians, const Vec3& axis);
    // Spherical interpolation from `a` (t = 0) to `b` (t = 1) along the shorter arc; nearly
    // equal rotations interpolate linearly. t is not clamped.
    static Quat Slerp(const Quat& a, const Quat& b, float t);
};

// An RGBA colour with components in 0..1.
struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    static Color FromBytes(int r, int g, int b, int a = 255) {
        return Color{r / 255.f, g / 255.f, b / 255.f, a / 255.f};
    }
    bool operator==(const Color&) const = default;
};

}  // namespace ab
