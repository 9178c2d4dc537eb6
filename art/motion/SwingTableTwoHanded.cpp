/*
 * Fills the builder with the swings of weapons held in both hands and adds nothing for other
 * kinds. Where the left arm is not listed it stays in the guard's grip, so a new swing that moves
 * the right hand far usually needs both arms keyed. Spine, hip offsets and, in a few swings, body
 * yaw add to the arms. A followYaw of 0 means the strike's yaw; turning the body forward again is
 * left to the recovery.
 */
#include "art/motion/SwingTable.h"

namespace ab::swing_table {

// Great axes, hammers, the katana, polearms, spears and the twin blade: both hands on the
// weapon, the body turning with the blow.

void TwoHanded(WeaponKind w, Builder& b) {
    switch (w) {
        case WeaponKind::GreatAxe:
            // Flat sweep: the arms stay 20 to 25 degrees of yaw apart as both cross the body, and
            // the spine adds a 115-degree twist.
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
            // Overhead chop with mirrored arms. With the guard's -0.03 the strike brings the hips
            // to -0.21, in step with the bent front leg.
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
            // Upswing, pitch 10 to -165. Forearms are not listed, so they keep the guard's bend.
            // The family has three swings, so index 3 plays the first again.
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
            // Wind-up pitch -185 goes just past vertical, behind the head. The strike sinks the
            // hips by 0.25, the most in this table, so both knees get their own deeper bends
            // instead of the shared lunge.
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
            // Yaws 0, -30, -40: the body joins in during the blow and turns 10 degrees more in the
            // follow-through, where the joints themselves hold still.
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
            // The left arm parts from the right here, rolling out to -40 while the right sweeps
            // 150 degrees of yaw. The blow takes just 0.17 of the state.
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
            // Pitches total -70 - 100 + 110 = -60 drawn back and -90 + 0 + 90 = 0 at full reach.
            // The thrust is then held until 0.45 + 0.55 * 0.35 = 0.6425.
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
            // Low sweep, with the hips at least 0.1 below the guard. Right arm, spine and body
            // turn the same way, by 165, 110 and 40 degrees.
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
            // The right arm's pitches total 0 in both keys (-5 - 100 + 105 and -70 - 10 + 80),
            // which keeps the shaft level through the thrust. Change one and another must make up
            // for it.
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
            // The body is wound to 120 and unwinds 140 degrees into the blow; followYaw equals the
            // strike's -20, so it stops turning there.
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
            b.Add(0.33f, 0.48f,
                  {{J::RightArm, {-5, 5, 15}},
                   {J::RightForearm, {-105, 0, 0}},
                   {J::RightHand, {100, 0, 0}}},
                  {{J::RightArm, {-75, 0, 0}},
                   {J::RightForearm, {-5, 0, 0}},
                   {J::RightHand, {80, 0, 0}},
                   {J::LeftArm, {-80, 15, 0}}},
                  {}, {0, 0, -0.05f}, {0, 0, 0.2f});
            // Overhand stab: the pitches end at -120 + 0 + 150 = 30 rather than the 0 of the level
            // thrusts, so the spear tips downwards.
            b.Add(0.35f, 0.5f,
                  {{J::RightArm, {-150, 10, 20}},
                   {J::RightForearm, {-60, 0, 0}},
                   {J::RightHand, {150, 0, 0}}},
                  {{J::RightArm, {-120, 0, 5}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {150, 0, 0}},
                   {J::Spine, {15, 0, 0}}},
                  {}, {}, {0, -0.05f, 0.2f});
            // The left arm is not keyed: it keeps its guard angles and moves just with the torso.
            b.Add(0.35f, 0.55f,
                  {{J::RightArm, {-60, 80, 0}}, {J::RightHand, {90, 0, 0}}, {J::Spine, {0, 45, 0}}},
                  {{J::RightArm, {-60, -70, 0}},
                   {J::RightHand, {90, 0, 0}},
                   {J::Spine, {0, -45, 0}}});
            // Longest lunge in this table: the hips go from -0.1 to 0.4. The strike leaves out the
            // spine, whose yaw therefore returns from 30 to the guard's 8 during the blow.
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
            // A full spin of the body: 60 to -300 is 360 degrees within the blow. The
            // follow-through ends at -360, which SwingLibrary wraps to 0 before the recovery, so
            // the model does not spin back.
            b.Add(0.3f, 0.6f, {{J::RightArm, {-90, 60, 0}}, {J::LeftArm, {-90, -60, -20}}},
                  {{J::RightArm, {-90, -30, 0}}, {J::LeftArm, {-90, -90, -20}}}, {}, {}, {}, 60,
                  -300, -360);
            // The weapon spins in the hand: yaw goes from the guard's 90 to 290, then 650 and 890.
            // 890 wraps to 170, so the recovery turns back 80 degrees instead of 800.
            b.Add(0.25f, 0.55f,
                  {{J::RightArm, {-80, 20, 0}},
                   {J::RightForearm, {-20, 0, 0}},
                   {J::RightHand, {0, 290, 0}}},
                  {{J::RightArm, {-95, -20, 0}},
                   {J::RightForearm, {0, 0, 0}},
                   {J::RightHand, {0, 650, 0}}},
                  {{J::RightHand, {0, 890, 0}}});
            // Opposite spin, 340 degrees in the blow. The empty follow-through keeps -550, which
            // also wraps to 170 for the recovery.
            b.Add(
                0.35f, 0.6f,
                {{J::RightArm, {-170, 0, 10}},
                 {J::RightHand, {0, -210, 0}},
                 {J::Spine, {-10, 0, 0}}},
                {{J::RightArm, {-60, 0, 0}}, {J::RightHand, {0, -550, 0}}, {J::Spine, {20, 0, 0}}},
                {}, {}, {0, -0.12f, 0.1f});
            break;
        default:
            break;
    }
}

}  // namespace ab::swing_table
