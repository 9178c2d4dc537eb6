/*
 * Plays a weapon's swing by blending between the keyed poses of a SwingDef. Swing fetches the
 * family's list from Table, which builds it on first use and keeps it, then finds the segment
 * holding t. The list must not be empty, because indices wrap by its size.
 */
#include "art/motion/SwingLibrary.h"

#include <cmath>
#include <map>
#include <vector>

#include "art/motion/PoseLibrary.h"
#include "art/motion/SwingTable.h"

namespace ab {

namespace {

using swing_table::SwingDef;

std::vector<SwingDef> Make(WeaponKind w) {
    // Each filler ignores families it has no case for, so just one of the two adds swings.
    swing_table::Builder b{PoseLibrary::Guard(w), {}};
    swing_table::OneHanded(w, b);
    swing_table::TwoHanded(w, b);
    return b.swings;
}

const std::vector<SwingDef>& Table(WeaponKind w) {
    static std::map<WeaponKind, std::vector<SwingDef>> cache;
    auto it = cache.find(w);
    if (it == cache.end()) it = cache.emplace(w, Make(w)).first;
    return it->second;
}

float Smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

// Angles past a full turn (spins) come back to the guard by the shortest way round.
Pose Unwound(Pose p) {
    // The result lies in -180..180: a hand at 890 becomes 170, the same facing.
    const auto wrap = [](float& a) { a = std::remainder(a, 360.f); };
    wrap(p[Joint::RightHand].y);
    wrap(p.rootEuler.y);
    return p;
}

}  // namespace

int SwingLibrary::SwingCount(WeaponKind w) {
    return static_cast<int>(Table(w).size());
}

float SwingLibrary::StrikeTime(WeaponKind w, int index) {
    const auto& t = Table(w);
    return t[static_cast<size_t>(index) % t.size()].ts;
}

Pose SwingLibrary::Swing(WeaponKind w, int index, float t) {
    const auto& table = Table(w);
    const SwingDef& s = table[static_cast<size_t>(index < 0 ? 0 : index) % table.size()];
    const Pose guard = PoseLibrary::Guard(w);
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // The follow-through takes 35 percent of what remains: with ts = 0.55 it ends at 0.7075.
    const float tf = s.ts + (1.f - s.ts) * 0.35f;
    if (t <= s.tw) return Pose::Lerp(guard, s.windup, Smooth(t / s.tw));
    // The blow itself is fast and even: no easing into the strike.
    if (t <= s.ts) return Pose::Lerp(s.windup, s.strike, (t - s.tw) / (s.ts - s.tw));
    if (t <= tf) return Pose::Lerp(s.strike, s.follow, Smooth((t - s.ts) / (tf - s.ts)));
    return Pose::Lerp(Unwound(s.follow), guard, Smooth((t - tf) / (1.f - tf)));
}

}  // namespace ab
