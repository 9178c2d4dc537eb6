/*
 * Turns a weapon kind, a swing index and a time from 0 to 1 into a body pose, by blending between
 * a few key poses. Make builds the swings of a kind as edits of its guard pose, and Table keeps
 * the finished lists in a static map, so the building happens once per kind. The public methods
 * all read through Table, so the strike time they report is the one the motion uses. Swing finds
 * the stage the time falls in and blends its two end poses, leaving from the guard and coming back
 * to it.
 */
#include "platform/render/SwingLibrary.h"

#include <cmath>
#include <map>
#include <vector>

#include "platform/render/PoseLibrary.h"

namespace ab {

namespace {

using J = Joint;
using Joints = std::initializer_list<std::pair<Joint, Vec3>>;

// One swing: guard -> wind-up (tw) -> strike (ts) -> follow-through -> guard (1).
struct SwingDef {
    // Fractions of the whole swing that must keep 0 < tw < ts < 1, because Swing divides by tw, by
    // ts - tw and by parts of what is left after ts. A tw of 0 would give 0 / 0 at t = 0.
    float tw, ts;
    Pose windup, strike, follow;
};

// Collects swings that share one guard. The order of the Add calls is the swing index callers
// pass, so a swing put in the middle renumbers those after it.
struct Builder {
    Pose guard;
    std::vector<SwingDef> swings;

    // Poses are the guard with joints replaced; offsets move hips and root.
    Builder& Add(float tw, float ts, Joints windup, Joints strike, Joints follow = {},
                 Vec3 windHips = Vec3{0}, Vec3 strikeHips = Vec3{0}, float windYaw = 0,
                 float strikeYaw = 0, float followYaw = 0) {
        // Both poses start from the guard, not from each other: a joint listed only in the wind-up
        // is back at its guard angle by the strike. The last field is filled below, once the
        // strike is complete.
        SwingDef d{tw, ts, guard.With(windup), guard.With(strike), {}};
        // Hips offsets add to what the guard has, while the yaws replace the guard's.
        d.windup.hipsOffset += windHips;
        d.strike.hipsOffset += strikeHips;
        d.windup.rootEuler.y = windYaw;
        d.strike.rootEuler.y = strikeYaw;
        // Has to come after the strike's hips and yaw are set, as the follow-through is the
        // finished strike with some joints changed. With an empty list and no yaw of its own, the
        // body holds the strike pose through that stage.
        d.follow = d.strike.With(follow);
        // 0 means "not given" and keeps the strike's yaw. To follow through to the front after a
        // turned strike, pass a full turn such as -360.
        d.follow.rootEuler.y = followYaw != 0 ? followYaw : strikeYaw;
        swings.push_back(d);
        return *this;
    }
};

// The lunge of the left leg forward and the right leg back.
constexpr std::pair<Joint, Vec3> kLungeL{J::LeftLeg, {-45, 0, -4}};
// Offsets the thigh's -45 about x, so the two go together; swings that bend the left leg by
// another angle list their own shin angle too.
constexpr std::pair<Joint, Vec3> kLungeLS{J::LeftShin, {45, 0, 0}};
// Separate from the left-leg pair, since some swings use that pair and leave the right leg in the
// guard.
constexpr std::pair<Joint, Vec3> kLungeR{J::RightLeg, {28, 0, 4}};

// Called from Table when a kind is first asked for. Each kind needs at least one Add, since
// callers take the index modulo the list's size. Angles are in degrees and may run past a full
// turn.
std::vector<SwingDef> Make(WeaponKind w) {
    // A joint that a swing doesn't list keeps this guard's angle, so a change to the guard in
    // PoseLibrary shows in the swings as well.
    Builder b{PoseLibrary::Guard(w), {}};
    switch (w) {
        case WeaponKind::Sword:
            // The arm moves on x and y at once, which makes the path diagonal, and the spine turns
            // with it from 25 to -25. The follow-through lists only arm and spine, so forearm and
            // hand keep their strike angles.
            b.Add(0.35f, 0.55f,
                  {{J::RightArm, {-150, 35, 25}},
                   {J::RightForearm, {-40, 0, 0}},
                   {J::RightHand, {20, 0, 0}},
                   {J::Spine, {0, 25, 0}}},
                  {{J::RightArm, {-60, -45, 5}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {50, 0, 0}},
                   {J::Spine, {10, -25, 0}}},
                  {{J::RightArm, {-35, -60, 0}}, {J::Spine, {12, -30, 0}}});
            // A sideways sweep: the arm's x hardly changes (-95, -90, -80) while its y runs from
            // -75 through 55 to 80.
            b.Add(0.3f, 0.5f,
                  {{J::RightArm, {-95, -75, 0}},
                   {J::RightForearm, {-70, 0, 0}},
                   {J::RightHand, {80, 0, 0}},
                   {J::Spine, {4, -30, 0}}},
                  {{J::RightArm, {-90, 55, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {85, 0, 0}},
                   {J::Spine, {6, 30, 0}}},
                  {{J::RightArm, {-80, 80, 0}}});
            // The arm's y stays 0, so the blow doesn't drift sideways. Bending the left leg
            // shortens it, so the hips drop by 0.1 in the strike.
            b.Add(0.4f, 0.6f,
                  {{J::RightArm, {-175, 0, 10}},
                   {J::RightForearm, {-50, 0, 0}},
                   {J::RightHand, {10, 0, 0}},
                   {J::Spine, {-12, 0, 0}}},
                  {{J::RightArm, {-55, 0, 5}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {40, 0, 0}},
                   {J::Spine, {22, 0, 0}},
                   kLungeL,
                   kLungeLS},
                  {{J::RightArm, {-30, 0, 5}}}, {0, 0.02f, -0.05f}, {0, -0.1f, 0.1f});
            // A thrust. At the strike the x angles of arm, forearm and hand are -88, 0 and 88,
            // which sum to 0, so the hand undoes the arm's pitch; change one and another has to
            // follow. The empty follow list holds the pose from 0.5 to 0.675.
            b.Add(0.35f, 0.5f,
                  {{J::RightArm, {-40, 25, 20}},
                   {J::RightForearm, {-110, 0, 0}},
                   {J::RightHand, {110, 0, 0}},
                   {J::Spine, {0, 30, 0}}},
                  {{J::RightArm, {-88, -5, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {88, 0, 0}},
                   {J::Spine, {15, -15, 0}},
                   kLungeL,
                   kLungeLS,
                   kLungeR},
                  {}, {0, 0, -0.05f}, {0, -0.08f, 0.22f});
            break;
        case WeaponKind::Rapier:
            // The angles cancel as in the last sword swing: -100, 0 and 100. The left arm is
            // listed for the strike alone, so it stays in the guard until the blow begins.
            b.Add(0.3f, 0.45f,
                  {{J::RightArm, {-60, 20, 10}},
                   {J::RightForearm, {-80, 0, 0}},
                   {J::RightHand, {85, 0, 0}}},
                  {{J::RightArm, {-100, -5, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {100, 0, 0}},
                   {J::LeftArm, {-30, 0, -85}},
                   kLungeL,
                   kLungeLS,
                   kLungeR},
                  {}, {0, 0, -0.05f}, {0, -0.12f, 0.3f});
            // Deeper than the shared lunge, so it has its own left leg angles, -60 and 70, and
            // drops the hips by 0.2.
            b.Add(0.3f, 0.45f,
                  {{J::RightArm, {-40, 30, 15}},
                   {J::RightForearm, {-90, 0, 0}},
                   {J::RightHand, {80, 0, 0}}},
                  {{J::RightArm, {-70, 0, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {75, 0, 0}},
                   {J::LeftArm, {-20, 0, -80}},
                   {J::LeftLeg, {-60, 0, -4}},
                   {J::LeftShin, {70, 0, 0}},
                   kLungeR},
                  {}, {0, 0, 0}, {0, -0.2f, 0.35f});
            // The earliest strike of all the swings, at 0.42.
            b.Add(0.25f, 0.42f,
                  {{J::RightArm, {-110, 60, 0}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {85, 0, 0}}},
                  {{J::RightArm, {-100, -40, 0}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {85, 0, -40}},
                   {J::Spine, {4, -10, 0}}});
            // The hand turns from 90 to -90 about z during the blow. Unwound doesn't wrap z, so a
            // full spin made here would turn back the long way.
            b.Add(0.3f, 0.5f,
                  {{J::RightArm, {-80, 0, 30}},
                   {J::RightForearm, {-30, 0, 0}},
                   {J::RightHand, {85, 0, 90}}},
                  {{J::RightArm, {-95, -10, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {90, 0, -90}},
                   kLungeL,
                   kLungeLS},
                  {}, {0, 0, 0}, {0, -0.08f, 0.25f});
            break;
        case WeaponKind::Club:
            b.Add(0.45f, 0.62f,
                  {{J::RightArm, {-170, 10, 15}},
                   {J::RightForearm, {-70, 0, 0}},
                   {J::RightHand, {-10, 0, 0}},
                   {J::Spine, {-15, 0, 0}}},
                  {{J::RightArm, {-40, -5, 5}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {30, 0, 0}},
                   {J::Spine, {25, 0, 0}}},
                  {}, {0, 0.02f, 0}, {0, -0.12f, 0.05f});
            // The spine carries the arm, so their turns add up: 155 degrees for the arm and 85 for
            // the spine, about 240 in all.
            b.Add(0.4f, 0.6f,
                  {{J::RightArm, {-80, 95, 20}},
                   {J::RightForearm, {-30, 0, 0}},
                   {J::RightHand, {60, 0, 0}},
                   {J::Spine, {0, 45, 0}}},
                  {{J::RightArm, {-80, -60, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {70, 0, 0}},
                   {J::Spine, {5, -40, 0}}});
            // Runs opposite to the first club swing: the arm's x goes from 10 to -150, and the
            // hips go from -0.1 to 0.04, so the body rises with the blow.
            b.Add(0.4f, 0.58f,
                  {{J::RightArm, {10, 20, 15}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {60, 0, 0}},
                   {J::Spine, {15, 10, 0}}},
                  {{J::RightArm, {-150, -10, 5}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {0, 0, 0}},
                   {J::Spine, {-10, 0, 0}}},
                  {}, {0, -0.1f, 0}, {0, 0.04f, 0});
            break;
        case WeaponKind::Axe:
            b.Add(0.38f, 0.56f,
                  {{J::RightArm, {-160, 45, 30}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::RightHand, {0, 0, 0}},
                   {J::Spine, {-5, 30, 0}}},
                  {{J::RightArm, {-50, -35, 0}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {45, 0, 0}},
                   {J::Spine, {18, -20, 0}}});
            // Winds up near where the first axe swing strikes (-30, -60 against -50, -35), then
            // goes back the other way.
            b.Add(0.35f, 0.55f,
                  {{J::RightArm, {-30, -60, 0}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {70, 0, 0}},
                   {J::Spine, {10, -35, 0}}},
                  {{J::RightArm, {-150, 40, 20}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {10, 0, 0}},
                   {J::Spine, {-8, 30, 0}}});
            // The empty braces only fill the places before the yaws. The whole body turns from 40
            // to -60 in the blow and on to -80 after it, on top of the arm's own turn.
            b.Add(0.35f, 0.6f,
                  {{J::RightArm, {-90, 80, 0}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::RightHand, {80, 0, 0}}},
                  {{J::RightArm, {-90, -50, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {90, 0, 0}}},
                  {}, {}, {}, 40, -60, -80);
            break;
        case WeaponKind::GreatAxe:
            // Both arms are listed in each pose of this weapon. An arm left out would drop back to
            // its guard angle while the other one swings.
            b.Add(0.4f, 0.6f,
                  {{J::RightArm, {-85, 100, 10}},
                   {J::LeftArm, {-85, 120, 0}},
                   {J::RightForearm, {-40, 0, 0}},
                   {J::LeftForearm, {-40, 0, 0}},
                   {J::RightHand, {80, 0, 0}},
                   {J::Spine, {0, 60, 0}}},
                  {{J::RightArm, {-85, -60, 0}},
                   {J::LeftArm, {-85, -35, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::LeftForearm, {-5, 0, 0}},
                   {J::RightHand, {85, 0, 0}},
                   {J::Spine, {5, -55, 0}}});
            // The arms share their x angles and have opposite z angles, 10 and -10, then 5 and -5,
            // so a change to one needs its mirror in the other.
            b.Add(0.45f, 0.63f,
                  {{J::RightArm, {-175, 0, 10}},
                   {J::LeftArm, {-175, 0, -10}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::LeftForearm, {-60, 0, 0}},
                   {J::RightHand, {-20, 0, 0}},
                   {J::Spine, {-18, 0, 0}}},
                  {{J::RightArm, {-40, 0, 5}},
                   {J::LeftArm, {-40, 0, -5}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::LeftForearm, {-5, 0, 0}},
                   {J::RightHand, {40, 0, 0}},
                   {J::Spine, {30, 0, 0}},
                   kLungeL,
                   kLungeLS},
                  {}, {0, 0.02f, -0.05f}, {0, -0.18f, 0.1f});
            // No forearm is listed, so both keep the guard's bend throughout.
            b.Add(0.4f, 0.58f,
                  {{J::RightArm, {10, -40, 0}},
                   {J::LeftArm, {10, -20, 0}},
                   {J::RightHand, {70, 0, 0}},
                   {J::Spine, {15, -30, 0}}},
                  {{J::RightArm, {-165, 20, 10}},
                   {J::LeftArm, {-165, 40, -10}},
                   {J::RightHand, {0, 0, 0}},
                   {J::Spine, {-12, 20, 0}}},
                  {}, {0, -0.12f, 0}, {0, 0.03f, 0});
            break;
        case WeaponKind::Hammer:
            // The deepest drop of the hips, 0.25, so the strike sets all four leg joints itself.
            // The shared lunge leaves the right shin at its guard angle.
            b.Add(0.45f, 0.62f,
                  {{J::RightArm, {-185, 0, 8}},
                   {J::LeftArm, {-185, 0, -8}},
                   {J::RightForearm, {-80, 0, 0}},
                   {J::LeftForearm, {-80, 0, 0}},
                   {J::RightHand, {-30, 0, 0}},
                   {J::Spine, {-20, 0, 0}}},
                  {{J::RightArm, {-30, 0, 5}},
                   {J::LeftArm, {-30, 0, -5}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::LeftForearm, {0, 0, 0}},
                   {J::RightHand, {60, 0, 0}},
                   {J::Spine, {35, 0, 0}},
                   {J::LeftLeg, {-40, 0, -6}},
                   {J::LeftShin, {60, 0, 0}},
                   {J::RightLeg, {20, 0, 6}},
                   {J::RightShin, {50, 0, 0}}},
                  {}, {0, 0.03f, -0.08f}, {0, -0.25f, 0.15f});
            // The latest strike, at 0.65; the follow-through ends at 0.7725. The body's yaw stays
            // 0 in the wind-up and turns with the blow.
            b.Add(0.45f, 0.65f,
                  {{J::RightArm, {-60, 110, 0}},
                   {J::LeftArm, {-60, 130, 0}},
                   {J::RightHand, {75, 0, 0}},
                   {J::Spine, {0, 70, 0}}},
                  {{J::RightArm, {-70, -80, 0}},
                   {J::LeftArm, {-70, -60, 0}},
                   {J::RightHand, {80, 0, 0}},
                   {J::Spine, {5, -60, 0}}},
                  {}, {}, {}, 0, -30, -40);
            b.Add(0.42f, 0.6f,
                  {{J::RightArm, {20, -30, 0}},
                   {J::LeftArm, {20, -10, 0}},
                   {J::RightHand, {60, 0, 0}},
                   {J::Spine, {20, -20, 0}}},
                  {{J::RightArm, {-150, 20, 10}},
                   {J::LeftArm, {-150, 40, -10}},
                   {J::RightHand, {-10, 0, 0}},
                   {J::Spine, {-15, 15, 0}}},
                  {}, {0, -0.15f, 0}, {0, 0.04f, 0});
            break;
        case WeaponKind::Katana:
            b.Add(0.28f, 0.45f,
                  {{J::RightArm, {-60, -80, 0}},
                   {J::RightForearm, {-70, 0, 0}},
                   {J::RightHand, {90, 0, 0}},
                   {J::LeftArm, {-40, -60, 0}},
                   {J::Spine, {0, -35, 0}}},
                  {{J::RightArm, {-90, 70, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {90, 0, 0}},
                   {J::LeftArm, {-20, 0, -40}},
                   {J::Spine, {5, 35, 0}}},
                  {}, {}, {0, -0.04f, 0.15f});
            // The left arm has the right arm's x and a y that is 20 higher in both poses (-50 and
            // -30, then 45 and 65), so the arms move as a pair. The next swing keeps the same gap.
            b.Add(0.3f, 0.48f,
                  {{J::RightArm, {-20, -50, 0}},
                   {J::LeftArm, {-20, -30, 0}},
                   {J::RightHand, {70, 0, 0}},
                   {J::Spine, {10, -30, 0}}},
                  {{J::RightArm, {-150, 45, 10}},
                   {J::LeftArm, {-150, 65, -10}},
                   {J::RightHand, {0, 0, 0}},
                   {J::Spine, {-6, 25, 0}}});
            b.Add(0.35f, 0.55f,
                  {{J::RightArm, {-170, 10, 5}},
                   {J::LeftArm, {-170, 30, -5}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::RightHand, {-10, 0, 0}},
                   {J::Spine, {-10, 0, 0}}},
                  {{J::RightArm, {-60, -30, 0}},
                   {J::LeftArm, {-60, -10, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {50, 0, 0}},
                   {J::Spine, {20, -15, 0}},
                   kLungeL,
                   kLungeLS},
                  {}, {}, {0, -0.12f, 0.15f});
            // Another thrust whose strike angles cancel: -90, 0 and 90.
            b.Add(0.3f, 0.45f,
                  {{J::RightArm, {-70, 0, 0}},
                   {J::RightForearm, {-100, 0, 0}},
                   {J::RightHand, {110, 0, 0}}},
                  {{J::RightArm, {-90, 0, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {90, 0, 0}},
                   {J::LeftArm, {-85, 15, 0}},
                   kLungeL,
                   kLungeLS,
                   kLungeR},
                  {}, {0, 0, -0.08f}, {0, -0.1f, 0.3f});
            break;
        case WeaponKind::Polearm:
            // The body's turn adds to the spine's: at the strike, -55 and -40 make about -95.
            b.Add(0.4f, 0.6f,
                  {{J::RightArm, {-50, 95, 10}},
                   {J::LeftArm, {-60, 110, 0}},
                   {J::RightHand, {100, 0, 0}},
                   {J::Spine, {5, 55, 0}}},
                  {{J::RightArm, {-50, -70, 0}},
                   {J::LeftArm, {-55, -50, 0}},
                   {J::RightHand, {95, 0, 0}},
                   {J::Spine, {15, -55, 0}}},
                  {}, {0, -0.1f, 0}, {0, -0.12f, 0}, 0, -40, -50);
            b.Add(0.35f, 0.5f,
                  {{J::RightArm, {-5, 10, 12}},
                   {J::RightForearm, {-100, 0, 0}},
                   {J::RightHand, {105, 0, 0}}},
                  {{J::RightArm, {-70, 0, 0}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {80, 0, 0}},
                   {J::LeftArm, {-85, 10, 0}},
                   kLungeL,
                   kLungeLS,
                   kLungeR},
                  {}, {0, 0, -0.1f}, {0, -0.08f, 0.3f});
            // The wind-up turns the body to 120, and the blow brings it round to -20, 140 degrees
            // in a fifth of the swing.
            b.Add(0.42f, 0.62f,
                  {{J::RightArm, {-160, 0, 10}},
                   {J::LeftArm, {-150, 20, -10}},
                   {J::RightHand, {20, 0, 0}},
                   {J::Spine, {-10, 0, 0}}},
                  {{J::RightArm, {-60, 0, 0}},
                   {J::LeftArm, {-60, 20, 0}},
                   {J::RightHand, {60, 0, 0}},
                   {J::Spine, {20, 0, 0}}},
                  {}, {}, {0, -0.1f, 0.1f}, 120, -20, -20);
            break;
        case WeaponKind::Spear:
            // The x angles sum to -10 in the wind-up and 0 at the strike, so the hand's pitch
            // barely changes as the arm extends.
            b.Add(0.33f, 0.48f,
                  {{J::RightArm, {-5, 5, 15}},
                   {J::RightForearm, {-105, 0, 0}},
                   {J::RightHand, {100, 0, 0}}},
                  {{J::RightArm, {-75, 0, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {80, 0, 0}},
                   {J::LeftArm, {-80, 15, 0}}},
                  {}, {0, 0, -0.05f}, {0, 0, 0.2f});
            // Here they sum to 30 at the strike, so this thrust comes in tilted.
            b.Add(0.35f, 0.5f,
                  {{J::RightArm, {-150, 10, 20}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::RightHand, {150, 0, 0}}},
                  {{J::RightArm, {-120, 0, 5}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {150, 0, 0}},
                   {J::Spine, {15, 0, 0}}},
                  {}, {}, {0, -0.05f, 0.2f});
            b.Add(0.35f, 0.55f,
                  {{J::RightArm, {-60, 80, 0}}, {J::RightHand, {90, 0, 0}}, {J::Spine, {0, 45, 0}}},
                  {{J::RightArm, {-60, -70, 0}},
                   {J::RightHand, {90, 0, 0}},
                   {J::Spine, {0, -45, 0}}});
            // The longest step, 0.4 along z, so the legs open wider than in the shared lunge: -55
            // and 35 against -45 and 28.
            b.Add(0.42f, 0.58f,
                  {{J::RightArm, {20, 10, 15}},
                   {J::RightForearm, {-110, 0, 0}},
                   {J::RightHand, {100, 0, 0}},
                   {J::Spine, {-5, 30, 0}}},
                  {{J::RightArm, {-85, 0, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {85, 0, 0}},
                   {J::LeftArm, {-90, 0, 0}},
                   {J::LeftLeg, {-55, 0, -4}},
                   {J::LeftShin, {55, 0, 0}},
                   {J::RightLeg, {35, 0, 4}}},
                  {}, {0, 0, -0.1f}, {0, -0.15f, 0.4f});
            break;
        case WeaponKind::TwinBlade:
            // A full spin of the body: from 60 to -300 is 360 degrees. Wrapping -300 to 60 would
            // leave no turn at all, so the raw value must stay.
            b.Add(0.3f, 0.6f, {{J::RightArm, {-90, 60, 0}}, {J::LeftArm, {-90, -60, -20}}},
                  {{J::RightArm, {-90, -30, 0}}, {J::LeftArm, {-90, -90, -20}}}, {}, {}, {}, 60,
                  -300, -360);
            // The hand alone spins, 360 degrees in the blow and 240 more in the follow-through.
            // Unwound then makes 890 into 170 by taking off two turns.
            b.Add(0.25f, 0.55f,
                  {{J::RightArm, {-80, 20, 0}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {0, 290, 0}}},
                  {{J::RightArm, {-95, -20, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {0, 650, 0}}},
                  {{J::RightHand, {0, 890, 0}}});
            // The spin runs the other way, from -210 to -550. Adding two turns also brings this
            // one to 170 for the return.
            b.Add(
                0.35f, 0.6f,
                {{J::RightArm, {-170, 0, 10}},
                 {J::RightHand, {0, -210, 0}},
                 {J::Spine, {-10, 0, 0}}},
                {{J::RightArm, {-60, 0, 0}}, {J::RightHand, {0, -550, 0}}, {J::Spine, {20, 0, 0}}},
                {}, {}, {0, -0.12f, 0.1f});
            break;
    }
    return b.swings;
}

// Builds a kind's list on first use. Map entries don't move when others are added, so references
// given out earlier stay valid. There is no lock, so calls must not overlap on different threads.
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
    // std::remainder goes to the nearest whole turn, so the result lies between -180 and 180: 350
    // becomes -10, where fmod would leave 350.
    const auto wrap = [](float& a) { a = std::remainder(a, 360.f); };
    // A swing that spins another joint or axis past a full turn needs its own line here, or it
    // would turn all the way back.
    wrap(p[Joint::RightHand].y);
    wrap(p.rootEuler.y);
    return p;
}

}  // namespace

int SwingLibrary::SwingCount(WeaponKind w) {
    return static_cast<int>(Table(w).size());
}

// On the same 0 to 1 scale as Swing's t. An index past the end starts over: 5 with four sword
// swings gives swing 1.
float SwingLibrary::StrikeTime(WeaponKind w, int index) {
    const auto& t = Table(w);
    return t[static_cast<size_t>(index) % t.size()].ts;
}

// Each stage starts at the pose where the one before it ended, so the motion has no visible jump.
Pose SwingLibrary::Swing(WeaponKind w, int index, float t) {
    const auto& table = Table(w);
    // Negative indices count as 0, and indices past the end wrap round.
    const SwingDef& s = table[static_cast<size_t>(index < 0 ? 0 : index) % table.size()];
    // The key poses were built from the guard at first use, so this one has to match it for the
    // ends to join.
    const Pose guard = PoseLibrary::Guard(w);
    // Keeps the blend fractions within 0 to 1; after the end the body rests in the guard.
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    // The follow-through takes 35% of the time left after the strike: with ts = 0.55 it ends at
    // 0.55 + 0.45 * 0.35 = 0.7075.
    const float tf = s.ts + (1.f - s.ts) * 0.35f;
    // The tests run in time order, so each one can rely on t being past the earlier limits.
    if (t <= s.tw) return Pose::Lerp(guard, s.windup, Smooth(t / s.tw));
    // The blow itself is fast and even: no easing into the strike.
    if (t <= s.ts) return Pose::Lerp(s.windup, s.strike, (t - s.tw) / (s.ts - s.tw));
    if (t <= tf) return Pose::Lerp(s.strike, s.follow, Smooth((t - s.ts) / (tf - s.ts)));
    // Unwrapping shifts angles by whole turns only, which looks the same, so it can happen at once
    // when this stage begins.
    return Pose::Lerp(Unwound(s.follow), guard, Smooth((t - tf) / (1.f - tf)));
}

}  // namespace ab
