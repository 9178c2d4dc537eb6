#pragma once

#include <initializer_list>
#include <utility>
#include <vector>

#include "art/models/WeaponKind.h"
#include "art/motion/Pose.h"

// The keyed swings behind SwingLibrary (internal to the render library).
namespace ab::swing_table {

using Joints = std::initializer_list<std::pair<Joint, Vec3>>;

// One swing: guard -> wind-up (tw) -> strike (ts) -> follow-through -> guard (1).
struct SwingDef {
    float tw, ts;
    Pose windup, strike, follow;
};

// Collects a family's swings; every pose is the family's guard with some joints replaced.
struct Builder {
    Pose guard;
    std::vector<SwingDef> swings;

    // Offsets move the hips (model units); yaws turn the whole body (degrees).
    Builder& Add(float tw, float ts, Joints windup, Joints strike, Joints follow = {},
                 Vec3 windHips = Vec3{0}, Vec3 strikeHips = Vec3{0}, float windYaw = 0,
                 float strikeYaw = 0, float followYaw = 0) {
        SwingDef d{tw, ts, guard.With(windup), guard.With(strike), {}};
        d.windup.hipsOffset += windHips;
        d.strike.hipsOffset += strikeHips;
        d.windup.rootEuler.y = windYaw;
        d.strike.rootEuler.y = strikeYaw;
        d.follow = d.strike.With(follow);
        d.follow.rootEuler.y = followYaw != 0 ? followYaw : strikeYaw;
        swings.push_back(d);
        return *this;
    }
};

using J = Joint;
// The lunge: left leg forward, right leg back.
inline constexpr std::pair<Joint, Vec3> kLungeL{J::LeftLeg, {-45, 0, -4}};
inline constexpr std::pair<Joint, Vec3> kLungeLS{J::LeftShin, {45, 0, 0}};
inline constexpr std::pair<Joint, Vec3> kLungeR{J::RightLeg, {28, 0, 4}};

void OneHanded(WeaponKind w, Builder& b);  // SwingTableOneHanded.cpp
void TwoHanded(WeaponKind w, Builder& b);  // SwingTableTwoHanded.cpp

}  // namespace ab::swing_table
