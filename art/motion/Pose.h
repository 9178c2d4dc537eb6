#pragma once

#include <array>
#include <initializer_list>
#include <utility>

#include "platform/core/Mathf.h"

namespace ab {

// The joints a pose moves, as named in every character model.
enum class Joint {
    Hips,
    Spine,
    Head,
    LeftArm,
    LeftForearm,
    LeftHand,
    RightArm,
    RightForearm,
    RightHand,
    LeftLeg,
    LeftShin,
    RightLeg,
    RightShin,
};
inline constexpr int kJointCount = static_cast<int>(Joint::RightShin) + 1;
inline constexpr const char* kJointNames[kJointCount] = {
    "Hips",         "Spine",     "Head",    "LeftArm",  "LeftForearm", "LeftHand", "RightArm",
    "RightForearm", "RightHand", "LeftLeg", "LeftShin", "RightLeg",    "RightShin"};

// One body pose: each joint's rotation from its rest (Euler degrees: x pitch, y yaw, z roll,
// applied yaw, pitch, roll — see ModelKit::Euler), plus offsets of the hips and of the whole
// model (model units). At rest a character stands straight with its arms hanging; for an arm,
// negative pitch raises it forward and positive roll lifts the right arm (negative the left) out
// to the side; for a leg negative pitch swings it forward; a shin's positive pitch bends the
// knee; the weapon in the right hand points along the hand's +Z.
struct Pose {
    std::array<Vec3, kJointCount> euler{};
    Vec3 hipsOffset{0};
    Vec3 rootEuler{0};  // turns the whole model about its feet (falls, spins)
    Vec3 rootOffset{0};

    Vec3& operator[](Joint j) { return euler[static_cast<size_t>(j)]; }
    const Vec3& operator[](Joint j) const { return euler[static_cast<size_t>(j)]; }

    // A copy with some joints replaced.
    Pose With(std::initializer_list<std::pair<Joint, Vec3>> joints) const {
        Pose p = *this;
        for (const auto& [j, e] : joints)
            p[j] = e;
        return p;
    }

    // Component-wise blend, t in 0..1 (authored keys are chosen so angles blend directly).
    static Pose Lerp(const Pose& a, const Pose& b, float t) {
        Pose p;
        for (size_t i = 0; i < a.euler.size(); ++i)
            p.euler[i] = a.euler[i] + (b.euler[i] - a.euler[i]) * t;
        p.hipsOffset = a.hipsOffset + (b.hipsOffset - a.hipsOffset) * t;
        p.rootEuler = a.rootEuler + (b.rootEuler - a.rootEuler) * t;
        p.rootOffset = a.rootOffset + (b.rootOffset - a.rootOffset) * t;
        return p;
    }
};

}  // namespace ab
