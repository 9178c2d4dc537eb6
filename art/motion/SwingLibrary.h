#pragma once

#include "art/models/WeaponKind.h"
#include "art/motion/Pose.h"

namespace ab {

// The attack swings of each weapon family: up to four per family, each a wind-up, a strike and
// a recovery between the family's guard stance at t = 0 and t = 1. Swing indices past a
// family's last swing reuse its swings in turn.
class SwingLibrary {
public:
    static constexpr int kMaxSwings = 4;
    static int SwingCount(WeaponKind weapon);
    // The pose of swing `index` (0-based) at normalized time t (clamped to 0..1).
    static Pose Swing(WeaponKind weapon, int index, float t);
    // When a swing's blow lands (normalized time), for effects that want the moment.
    static float StrikeTime(WeaponKind weapon, int index);
};

}  // namespace ab
