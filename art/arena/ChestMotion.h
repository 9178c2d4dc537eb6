#pragma once

#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

class Animator;
class GameObject;
class Transform;

// How a chest's model moves, following the chest's animator (data/animation/chest.json):
//   "Idle"  at rest;
//   "Hit"   a jolt that dies away over the clip: the chest rocks, squashes and its lid rattles;
//   "Open"  the lid swings up in the first 40 % of the clip, the gold inside lights, coins
//           spring out and sparks burst; from 65 % the chest sinks and shrinks away, so it is
//           gone when the clip ends (the game removes the opened chest then).
// It sits on the model's root (ArenaFixtures::BuildChest) and poses its parts after the
// animator has played each frame; without an animator on its object or the parent it stays
// at rest.
class ChestMotion : public Component {
public:
    static constexpr float kLidOpenDegrees = 110.f;
    static constexpr float kLidOpenShare = 0.4f;  // of the Open clip: the lid is fully up
    static constexpr float kSinkFrom = 0.65f;     // of the Open clip: the chest starts to go
    static constexpr float kSinkDepth = 0.25f;    // world units it drops while it shrinks

    // The pose at `normalizedTime` (0..1) of `state`.
    struct Pose {
        float rollDegrees = 0;  // rocking about the chest's forward axis
        float squash = 1;       // height scale
        float lidDegrees = 0;   // lid raised about its back hinge
        float glow = 0;         // the gold inside, 0 (hidden) .. 1
        float coins = -1;       // the coins' flight 0..1; below 0 while they are hidden
        float sink = 0;         // 0 standing .. 1 gone
        bool sparks = false;    // the burst of sparks is on
    };
    static Pose Sample(std::string_view state, float normalizedTime);

    // ---- set by the builder -----------------------------------------------------------------
    Transform* lidHinge = nullptr;
    Transform* glow = nullptr;
    Transform* coins = nullptr;  // its children fly out
    GameObject* sparks = nullptr;

    void Start() override;
    void LateUpdate() override;

private:
    void Apply(const Pose& pose);

    Animator* animator_ = nullptr;
    Vec3 basePosition_{0};
    Vec3 baseScale_{1};
    Vec3 glowScale_{1};
};

}  // namespace ab
