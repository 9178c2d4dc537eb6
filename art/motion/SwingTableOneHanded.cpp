/*
 * Fills the builder with the swings of weapons held in one hand and leaves it untouched for other
 * kinds. Attack numbers follow the order of the Add calls, so moving one changes which state plays
 * it. Joints left out of a wind-up or strike stay at the guard, while those left out of a
 * follow-through stay at the strike; an empty follow-through therefore holds the blow before the
 * recovery.
 */
#include "art/motion/SwingTable.h"

namespace ab::swing_table {

// Swords, the rapier, the club and the axe: swung with the right hand alone.

void OneHanded(WeaponKind w, Builder& b) {
    switch (w) {
        case WeaponKind::Sword:
            // Diagonal cut: the arm falls from pitch -150 to -60 while its yaw crosses from 35 to
            // -45, all in the 0.2 between tw and ts.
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
            // Level cut: pitch stays near -90 while yaw runs 130 degrees the opposite way to the
            // first swing.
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
            // Overhead chop. Hip offsets add to the guard's, so the strike's height is -0.03 - 0.1
            // = -0.13. Without kLungeR the right leg keeps its stance.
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
            // Thrust: the forearm opens from -110 to 0, and at full reach the hand's 88 cancels
            // the arm's -88. The hips add 0.27 of travel.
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
            // The arm's pitches total -60 - 80 + 85 = -55 in the wind-up and 0 in the strike,
            // straightening the line as the hips travel 0.35 forward.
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
            // A deeper lunge than the shared one: thigh -60, knee 70, hips down 0.2. Leg angles
            // and hip drop belong together, since the bent leg reaches less far down.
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
            // A slash rather than a thrust: arm yaw goes from 60 to -40 within 0.17, with the legs
            // left in stance.
            b.Add(0.25f, 0.42f,
                  {{J::RightArm, {-110, 60, 0}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {85, 0, 0}}},
                  {{J::RightArm, {-100, -40, 0}},
                   {J::RightForearm, {-10, 0, 0}},
                   {J::RightHand, {85, 0, -40}},
                   {J::Spine, {4, -10, 0}}});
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
            // Longest wind-up and latest blow of the one-handed swings, 0.45 and 0.62, with the
            // spine pitching 40 degrees from back to front.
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
            b.Add(0.4f, 0.6f,
                  {{J::RightArm, {-80, 95, 20}},
                   {J::RightForearm, {-30, 0, 0}},
                   {J::RightHand, {60, 0, 0}},
                   {J::Spine, {0, 45, 0}}},
                  {{J::RightArm, {-80, -60, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {70, 0, 0}},
                   {J::Spine, {5, -40, 0}}});
            // Upward blow: the hips rise from 0.1 below the guard to 0.04 above it. The club has
            // three swings, so index 3 wraps to the first.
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
            // Roughly the first axe swing in reverse, rising from -30 to -150 as yaw goes from -60
            // to 40.
            b.Add(0.35f, 0.55f,
                  {{J::RightArm, {-30, -60, 0}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {70, 0, 0}},
                   {J::Spine, {10, -35, 0}}},
                  {{J::RightArm, {-150, 40, 20}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {10, 0, 0}},
                   {J::Spine, {-8, 30, 0}}});
            // The last three numbers are body yaws: the whole model turns from 40 to -60 during
            // the blow, then on to -80, on top of the arm's own 130 degrees.
            b.Add(0.35f, 0.6f,
                  {{J::RightArm, {-90, 80, 0}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::RightHand, {80, 0, 0}}},
                  {{J::RightArm, {-90, -50, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {90, 0, 0}}},
                  {}, {}, {}, 40, -60, -80);
            break;
        default:
            break;
    }
}

}  // namespace ab::swing_table
