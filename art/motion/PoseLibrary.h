#pragma once

#include <string_view>

#include "art/models/WeaponKind.h"
#include "art/motion/Pose.h"

namespace ab {

// The procedural poses of the animation states every weapon controller has ("Idle", "Run",
// "Attack1" … "Attack4", "Cast", "Stun", "Dance", "Death"). `t` is the state's normalized time:
// looping states (Idle, Run, Stun, Dance) repeat every 1; the others run 0..1 and hold their
// last pose afterwards. Unknown state names pose as Idle.
class PoseLibrary {
public:
    static Pose ForState(std::string_view state, float normalizedTime, WeaponKind weapon);

    // The weapon family's ready stance (also the start and end of its swings).
    static Pose Guard(WeaponKind weapon);
    static Pose Idle(WeaponKind weapon, float t);
    static Pose Run(WeaponKind weapon, float t);
    static Pose Cast(WeaponKind weapon, float t);
    static Pose Stun(WeaponKind weapon, float t);
    static Pose Dance(float t);
    static Pose Death(float t);

    // The attack state index of "Attack1" … "Attack4" (0 … 3), or -1.
    static int AttackIndex(std::string_view state);
    static bool Loops(std::string_view state);
};

}  // namespace ab
