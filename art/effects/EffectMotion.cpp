/*
 * Animates an object from the time since it was enabled: OnEnable records the pose and start time,
 * Update recomputes the whole pose from them, and OnDisable restores it. Nothing accumulates
 * between frames, and local pose changes made elsewhere while enabled are overwritten.
 */
#include "art/effects/EffectMotion.h"

#include <cmath>
#include <numbers>

#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Transform.h"

namespace ab {

void EffectMotion::OnEnable() {
    basePosition_ = transform().localPosition();
    baseRotation_ = transform().localRotation();
    baseScale_ = transform().localScale();
    startTime_ = Time::time();
}

void EffectMotion::Update() {
    const float t = Time::time() - startTime_;
    constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
    Transform& tr = transform();
    tr.SetLocalRotation(baseRotation_ * Mathf::YawDegrees(spinDegreesPerSecond * t));
    tr.SetLocalPosition(basePosition_ + Vec3{0, bobHeight * Mathf::Sin(kTwoPi * bobHz * t), 0});
    const float scale = 1.f + pulseAmount * Mathf::Sin(kTwoPi * pulseHz * t) + growPerSecond * t;
    tr.SetLocalScale(baseScale_ * scale);
}

// Without this the next OnEnable would record a mid-motion pose as the base.
void EffectMotion::OnDisable() {
    transform().SetLocalPosition(basePosition_);
    transform().SetLocalRotation(baseRotation_);
    transform().SetLocalScale(baseScale_);
}

}  // namespace ab
