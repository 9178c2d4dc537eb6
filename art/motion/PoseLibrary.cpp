/*
 * Computes a full character pose from a state name, a normalized time and a weapon family, keeping
 * no state between calls. ForState is the dispatcher: it wraps or clamps the time, then hands it
 * to the matching pose function, or to SwingLibrary for attacks. The weapon-dependent poses here
 * start from Guard, which itself builds on Stance, and then overwrite or offset single joints.
 * Dance and Death start from a default Pose instead and ignore the weapon. Looping poses are built
 * from sines, while Cast and Death blend between fixed keys through Sample.
 */
#include "art/motion/PoseLibrary.h"

#include <cmath>
#include <numbers>

#include "art/motion/SwingLibrary.h"
#include "platform/core/Mathf.h"

namespace ab {

namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
using J = Joint;

float Smooth(float t) {
    return t * t * (3.f - 2.f * t);
}

// Blends through keyed poses at increasing times; t outside the keys holds the ends.
struct Key {
    float t;
    Pose pose;
};
// Keys must be listed by rising time. When the loop reaches key i, t is already past key i - 1, so
// the divisor is above zero in the segment it picks.
template <size_t N>
Pose Sample(const Key (&keys)[N], float t) {
    if (t <= keys[0].t) return keys[0].pose;
    for (size_t i = 1; i < N; ++i)
        if (t <= keys[i].t)
            return Pose::Lerp(keys[i - 1].pose, keys[i].pose,
                              Smooth((t - keys[i - 1].t) / (keys[i].t - keys[i - 1].t)));
    return keys[N - 1].pose;
}

// Decides two things: the wider leg stance in Guard, and in Run whether the arms move together or
// apart.
bool TwoHanded(WeaponKind w) {
    switch (w) {
        case WeaponKind::GreatAxe:
        case WeaponKind::Hammer:
        case WeaponKind::Katana:
        case WeaponKind::Polearm:
        case WeaponKind::Spear:
        case WeaponKind::TwinBlade:
            return true;
        default:
            return false;
    }
}

// Legs in a light fighting stance.
Pose Stance(float width) {
    // Sets only legs and hips; spine, head and arms keep the Pose defaults until the caller fills
    // them in.
    Pose p;
    p[J::LeftLeg] = {-10, 0, -width};
    p[J::LeftShin] = {12, 0, 0};
    p[J::RightLeg] = {8, 0, width};
    p[J::RightShin] = {14, 0, 0};
    p.hipsOffset = {0, -0.03f, 0};
    return p;
}

}  // namespace

// Common spine and left arm values come first, then each family replaces the joints that differ.
// Cast and the swings begin and end here, so a change to a family's guard also moves the ends of
// those motions.
Pose PoseLibrary::Guard(WeaponKind w) {
    Pose p = Stance(TwoHanded(w) ? 7.f : 4.f);
    p[J::Spine] = {4, 8, 0};
    p[J::LeftArm] = {-20, -10, -12};
    p[J::LeftForearm] = {-55, 0, 0};
    switch (w) {
        case WeaponKind::Sword:
        case WeaponKind::Axe:
            return p.With({{J::RightArm, {-30, 8, 10}},
                           {J::RightForearm, {-50, 0, 0}},
                           {J::RightHand, {35, 0, 0}}});
        case WeaponKind::Rapier:
            // The rapier also replaces the spine and left arm values set above, turning the body
            // further and lifting the free arm out to the side.
            return p.With({{J::RightArm, {-55, 5, 5}},
                           {J::RightForearm, {-20, 0, 0}},
                           {J::RightHand, {60, 0, 0}},
                           {J::LeftArm, {-40, 0, -70}},
                           {J::LeftForearm, {-80, 0, 0}},
                           {J::Spine, {2, 25, 0}}});
        case WeaponKind::Club:
            return p.With({{J::RightArm, {-25, 10, 15}},
                           {J::RightForearm, {-70, 0, 0}},
                           {J::RightHand, {10, 0, 0}}});
        case WeaponKind::GreatAxe:
        case WeaponKind::Hammer:
            return p.With({{J::RightArm, {-35, -10, 5}},
                           {J::RightForearm, {-55, 0, 0}},
                           {J::RightHand, {20, 20, 0}},
                           {J::LeftArm, {-45, 30, -5}},
                           {J::LeftForearm, {-60, 0, 0}},
                           {J::Spine, {6, -5, 0}}});
        case WeaponKind::Katana:
            return p.With({{J::RightArm, {-45, -15, 0}},
                           {J::RightForearm, {-35, 0, 0}},
                           {J::RightHand, {30, 10, 0}},
                           {J::LeftArm, {-50, 25, 0}},
                           {J::LeftForearm, {-40, 0, 0}}});
        case WeaponKind::Polearm:
        case WeaponKind::Spear:
            // Both families share these values except for the wrist pitch: 88 for the spear, 70
            // for the polearm.
            return p.With({{J::RightArm, {-15, 0, 12}},
                           {J::RightForearm, {-75, 0, 0}},
                           {J::RightHand, {w == WeaponKind::Spear ? 88.f : 70.f, 0, 0}},
                           {J::LeftArm, {-70, 25, 0}},
                           {J::LeftForearm, {-20, 0, 0}}});
        case WeaponKind::TwinBlade:
            return p.With({{J::RightArm, {-30, 0, 10}},
                           {J::RightForearm, {-70, 0, 0}},
                           {J::RightHand, {0, 90, 0}},
                           {J::LeftArm, {-40, 20, -10}},
                           {J::LeftForearm, {-60, 0, 0}}});
    }
    // Reached by a kind with no case above; it keeps the shared stance, spine and left arm, with
    // the right arm at its default.
    return p;
}

// At t = 0 each sine is zero, so the pose equals Guard and idling joins on to a finished cast
// without a jump.
Pose PoseLibrary::Idle(WeaponKind w, float t) {
    Pose p = Guard(w);
    const float breath = Mathf::Sin(kTwoPi * t);
    p[J::Spine].x += 2.f * breath;
    // Equal and opposite to the pitch just added to the spine: at t = 0.25 the spine gains 2 and
    // the head gets -2.
    p[J::Head].x = -2.f * breath;
    // Runs at half the breathing rate: over one loop it goes from 0 to 6 at t = 0.5 and back to 0,
    // so the value still meets at the wrap.
    p[J::Head].y = 6.f * Mathf::Sin(kTwoPi * t * 0.5f);
    p[J::RightArm].x += 2.f * breath;
    p[J::LeftArm].x -= 2.f * breath;
    p.hipsOffset.y += 0.008f * breath;
    return p;
}

Pose PoseLibrary::Run(WeaponKind w, float t) {
    Pose p = Guard(w);
    const float phase = kTwoPi * t, s = Mathf::Sin(phase);
    constexpr float kStride = 38.f;
    p[J::LeftLeg] = {-kStride * s, 0, -2};
    p[J::RightLeg] = {kStride * s, 0, 2};
    // The knee bend trails the thigh by 1.2 radians, about a fifth of a cycle. Clamping at 0 keeps
    // the shin between 15 and 70; without it the angle would fall to -40 and bend the knee
    // backwards. The right shin uses the negated sine, so it bends in the other half of the cycle.
    p[J::LeftShin] = {15.f + 55.f * std::max(0.f, Mathf::Sin(phase - 1.2f)), 0, 0};
    p[J::RightShin] = {15.f + 55.f * std::max(0.f, -Mathf::Sin(phase - 1.2f)), 0, 0};
    p[J::Spine] = {14, 6.f * s, 0};
    p[J::Head] = {-8, -4.f * s, 0};
    // Both arms get the same offset, so the two hands keep their places relative to each other on
    // the weapon.
    if (TwoHanded(w)) {
        p[J::RightArm].x += 6.f * s;
        p[J::LeftArm].x += 6.f * s;
    } else {
        p[J::RightArm].x += 18.f * s;
        p[J::LeftArm] = {32.f * s - 5.f, 0, -10};
        p[J::LeftForearm] = {-60, 0, 0};
    }
    // The absolute cosine lifts the hips twice per cycle, once per step: 0.005 at t = 0 and 0.5 as
    // the legs pass, -0.03 at 0.25 and 0.75 when they are furthest apart.
    p.hipsOffset = {0, 0.035f * std::fabs(Mathf::Cos(phase)) - 0.03f, 0};
    return p;
}

Pose PoseLibrary::Cast(WeaponKind w, float t) {
    const Pose guard = Guard(w);
    const bool heavy = w == WeaponKind::Hammer || w == WeaponKind::GreatAxe;
    Pose windup = guard.With({{J::RightArm, {-150, 20, 20}},
                              {J::LeftArm, {-150, -20, -20}},
                              {J::RightForearm, {-30, 0, 0}},
                              {J::LeftForearm, {-30, 0, 0}},
                              {J::Spine, {-12, 0, 0}}});
    Pose release = guard.With({{J::RightArm, {heavy ? -40.f : -95.f, 0, 5}},
                               {J::LeftArm, {heavy ? -40.f : -95.f, 0, -5}},
                               {J::RightForearm, {-5, 0, 0}},
                               {J::LeftForearm, {-5, 0, 0}},
                               {J::Spine, {heavy ? 30.f : 15.f, 0, 0}}});
    // Replaces the hips offset inherited from the guard. The heavy families drop four times as
    // deep, matching their lower arms and deeper bend.
    release.hipsOffset = {0, heavy ? -0.2f : -0.05f, 0.1f};
    release[J::LeftLeg] = {-35, 0, -4};
    release[J::LeftShin] = {35, 0, 0};
    // The repeated release key holds the pose from 0.5 to 0.8. At t = 0.425, halfway between
    // wind-up and release, the blend is Smooth(0.5) = 0.5.
    const Key keys[] = {{0, guard}, {0.35f, windup}, {0.5f, release}, {0.8f, release}, {1, guard}};
    return Sample(keys, t);
}

// Sine and cosine a quarter cycle apart make the body reel in a circle: spine pitch 14 with no
// roll at t = 0, pitch 10 with roll 8 at t = 0.25. Each joint the guard sets is replaced here, so
// the pose is the same for every weapon.
Pose PoseLibrary::Stun(WeaponKind w, float t) {
    Pose p = Guard(w);
    const float s = Mathf::Sin(kTwoPi * t), c = Mathf::Cos(kTwoPi * t);
    p[J::Spine] = {10.f + 4.f * c, 0, 8.f * s};
    p[J::Head] = {18, 10.f * c, -14.f * s};
    p[J::RightArm] = {-5, 0, 6};
    p[J::RightForearm] = {-15, 0, 0};
    p[J::RightHand] = {50, 0, 0};
    p[J::LeftArm] = {0, 0, -6};
    p[J::LeftForearm] = {-10, 0, 0};
    p[J::LeftLeg] = {-10, 0, -4};
    p[J::RightLeg] = {-4, 0, 4};
    p[J::LeftShin] = p[J::RightShin] = {20, 0, 0};
    p.hipsOffset = {0.03f * s, -0.07f, 0};
    return p;
}

Pose PoseLibrary::Dance(float t) {
    Pose p;
    // The sway s runs once per loop, while bounce peaks four times, at t = 0.125, 0.375, 0.625 and
    // 0.875. Both return to their starting values at t = 1, so the loop has no seam.
    const float phase = kTwoPi * t, s = Mathf::Sin(phase),
                bounce = std::fabs(Mathf::Sin(2 * phase));
    p[J::RightArm] = {-160.f + 30.f * s, 0, 25};
    p[J::LeftArm] = {-160.f - 30.f * s, 0, -25};
    p[J::RightForearm] = {-20.f - 20.f * bounce, 0, 0};
    p[J::LeftForearm] = {-20.f - 20.f * bounce, 0, 0};
    p[J::RightHand] = {-60, 0, 0};
    p[J::Spine] = {0, 0, 10.f * s};
    p[J::Head] = {-10.f * bounce, 0, -8.f * s};
    p[J::LeftLeg] = {-25.f * bounce, 0, -6};
    p[J::LeftShin] = {40.f * bounce, 0, 0};
    p[J::RightLeg] = {0, 0, 6};
    p.hipsOffset = {0.06f * s, 0.06f * bounce - 0.04f, 0};
    p.rootEuler = {0, 25.f * s, 0};
    return p;
}

Pose PoseLibrary::Death(float t) {
    Pose buckle;
    buckle[J::Spine] = {-15, 0, 0};
    buckle[J::RightArm] = {-70, 0, 20};
    buckle[J::LeftArm] = {-70, 0, -20};
    buckle[J::LeftShin] = buckle[J::RightShin] = {35, 0, 0};
    buckle[J::LeftLeg] = buckle[J::RightLeg] = {-20, 0, 0};
    buckle.hipsOffset = {0, -0.12f, 0};
    Pose lying;
    lying[J::Spine] = {-5, 0, 0};
    lying[J::Head] = {-15, 20, 0};
    lying[J::RightArm] = {-10, 0, 80};
    lying[J::LeftArm] = {-10, 0, -80};
    lying[J::RightForearm] = {-20, 0, 0};
    lying[J::LeftLeg] = {0, 0, -10};
    lying[J::RightLeg] = {-15, 0, 8};
    lying[J::RightShin] = {25, 0, 0};
    lying.rootEuler = {-88, 0, 0};
    lying.rootOffset = {0, 0.13f, 0};  // the back rests on the ground, not in it
    // Starts from the default pose, not a guard, since no weapon is passed in. The body lies down
    // by 0.6, and the equal last key holds it there to the end.
    const Key keys[] = {{0, Pose{}}, {0.25f, buckle}, {0.6f, lying}, {1, lying}};
    return Sample(keys, t);
}

// The length test comes first, so state[6] is read only when it exists. "Attack3" gives 2;
// "Attack5" and "Attack12" give -1.
int PoseLibrary::AttackIndex(std::string_view state) {
    if (state.size() == 7 && state.substr(0, 6) == "Attack" && state[6] >= '1' && state[6] <= '4')
        return state[6] - '1';
    return -1;
}

// ForState does not consult this list, so a new looping state has to be added in both places.
bool PoseLibrary::Loops(std::string_view state) {
    return state == "Idle" || state == "Run" || state == "Stun" || state == "Dance";
}

Pose PoseLibrary::ForState(std::string_view state, float t, WeaponKind w) {
    // Subtracting the floor wraps negative times too: 2.25 gives 0.25 and -0.25 gives 0.75. A
    // looped t of exactly 1 becomes 0, whereas the clamped value below stays at 1 and holds the
    // last pose.
    const float looped = t - std::floor(t);
    const float once = t < 0 ? 0 : (t > 1 ? 1 : t);
    if (state == "Run") return Run(w, looped);
    if (state == "Stun") return Stun(w, looped);
    if (state == "Dance") return Dance(looped);
    if (state == "Death") return Death(once);
    if (state == "Cast") return Cast(w, once);
    if (const int i = AttackIndex(state); i >= 0) return SwingLibrary::Swing(w, i, once);
    return Idle(w, looped);
}

}  // namespace ab
