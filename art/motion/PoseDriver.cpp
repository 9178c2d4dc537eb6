/*
 * Poses a character model after the frame's updates. LateUpdate asks the pose library for the
 * animator's current state and the held weapon's family, cross-fades from the previous state,
 * smooths from the pose last shown, and Apply writes the result to the joints. Awake must run
 * first, because it finds the joints and records the hips' rest position that later offsets build
 * on. OnEnable drops what was remembered from earlier use.
 */
#include "art/motion/PoseDriver.h"

#include <cmath>

#include "art/models/CharacterModels.h"
#include "art/models/ModelKit.h"
#include "art/models/WeaponModels.h"
#include "art/motion/PoseLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/render/BlobShadow.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

void PoseDriver::Awake() {
    for (int i = 0; i < kJointCount; ++i)
        joints_[static_cast<size_t>(i)] = CharacterModels::FindJoint(transform(), kJointNames[i]);
    // The rig is all or nothing: one missing joint empties the whole array, so the loop in Apply
    // never meets a partly filled one.
    for (Transform* j : joints_) {
        if (!j) {  // not a character model: nothing to pose
            joints_.fill(nullptr);
            break;
        }
    }
    // Taken before a pose is applied. Apply adds offsets to this value, not to the current
    // position, so they do not build up from frame to frame.
    if (joints_[0]) hipsRest_ = joints_[0]->localPosition();
    shadow_ = GetComponent<BlobShadow>();
    if (shadow_) shadowOpacity_ = shadow_->opacity;
}

// With current_ empty, the first frame takes its pose at once instead of gliding out of the one
// shown before the model was disabled. The shadow, perhaps faded by a death, gets its full opacity
// back.
void PoseDriver::OnEnable() {
    animator_.reset();
    weaponSeen_.reset();
    current_.reset();
    hasResting_ = false;
    if (BlobShadow* shadow = shadow_.get()) shadow->opacity = shadowOpacity_;
}

// Angles become quaternions here so that Blend can turn each joint directly from one orientation
// to the other.
PoseDriver::Target PoseDriver::ToTarget(const Pose& pose) {
    Target t;
    for (size_t i = 0; i < t.rotation.size(); ++i)
        t.rotation[i] = ModelKit::Euler(pose.euler[i]);
    t.hipsOffset = pose.hipsOffset;
    t.rootRotation = ModelKit::Euler(pose.rootEuler);
    t.rootOffset = pose.rootOffset;
    return t;
}

PoseDriver::Target PoseDriver::Blend(const Target& a, const Target& b, float t) {
    Target out;
    for (size_t i = 0; i < out.rotation.size(); ++i)
        out.rotation[i] = Mathf::Slerp(a.rotation[i], b.rotation[i], t);
    out.hipsOffset = a.hipsOffset + (b.hipsOffset - a.hipsOffset) * t;
    out.rootRotation = Mathf::Slerp(a.rootRotation, b.rootRotation, t);
    out.rootOffset = a.rootOffset + (b.rootOffset - a.rootOffset) * t;
    return out;
}

void PoseDriver::Apply(const Target& target) {
    if (!rigged()) return;
    for (size_t i = 0; i < joints_.size(); ++i)
        joints_[i]->SetLocalRotation(target.rotation[i]);
    // Whole-body turns (falls, spins) pivot the hips about the feet, so the model's own root
    // stays where the game put it.
    Transform& hips = *joints_[0];
    // Replaces the hips rotation set by the loop. A root pitch of 90 degrees moves hips resting at
    // (0, h, 0) to (0, 0, h), laying the body down; rootOffset is added afterwards and so is not
    // turned.
    hips.SetLocalRotation(target.rootRotation * target.rotation[0]);
    hips.SetLocalPosition(target.rootRotation * (hipsRest_ + target.hipsOffset) +
                          target.rootOffset);
    current_ = target;
    PlaceSocket();
}

void PoseDriver::ApplyPose(const Pose& pose) {
    Apply(ToTarget(pose));
}

// An explicit weaponKind wins, then the remembered weapon while it is still active, then the first
// active child with a known name, the hand before the socket. The Sword fallback is not
// remembered, so a weapon added later is found on the next call.
WeaponKind PoseDriver::CurrentWeaponKind() {
    if (weaponKind) return *weaponKind;
    if (weaponSeen_ && weaponSeen_->gameObject().activeInHierarchy()) return weaponSeenKind_;
    for (Transform* holder : {joints_[static_cast<size_t>(Joint::RightHand)], handSocket.get()}) {
        if (!holder) continue;
        for (Transform* child : holder->children()) {
            if (!child->gameObject().activeSelf()) continue;
            if (auto kind = WeaponModels::KindOf(child->gameObject().name())) {
                weaponSeen_ = child;
                weaponSeenKind_ = *kind;
                return *kind;
            }
        }
    }
    return WeaponKind::Sword;
}

void PoseDriver::PlaceSocket() {
    Transform* socket = handSocket.get();
    Transform* hand = joints_[static_cast<size_t>(Joint::RightHand)];
    // A socket inside this model already moves with its joints; only one outside needs the hand's
    // world pose copied.
    if (!socket || !hand || socket->IsChildOf(transform())) return;
    socket->SetPositionAndRotation(hand->position(), hand->rotation());
}

void PoseDriver::UpdateSinking(bool dead) {
    if (!shadow_) return;
    // The height of what holds the model (the combatant), not of the posed model itself.
    const Transform* holder = transform().parent() ? transform().parent() : &transform();
    const float y = holder->position().y;
    // While alive the resting height follows the holder, so at death it holds the last living
    // height.
    if (!dead || !hasResting_) {
        restingY_ = y;
        hasResting_ = true;
        shadow_->opacity = shadowOpacity_;
        return;
    }
    // Sinking by half of kShadowFadeDepth halves the opacity; rising gives a negative value, which
    // the clamp keeps at full opacity.
    const float sunk = restingY_ - y;
    shadow_->opacity = shadowOpacity_ * Mathf::Clamp01(1.f - sunk / kShadowFadeDepth);
}

void PoseDriver::LateUpdate() {
    // Poses only show: without anything drawing the scene (a headless run) there is nothing to do.
    if (!rigged() || !engine().sceneDrawn()) return;
    if (!animator_) animator_ = gameObject().GetComponentInParent<Animator>();
    const WeaponKind kind = CurrentWeaponKind();
    Target target;
    bool dead = false;
    if (Animator* a = animator_.get(); a && a->controller()) {
        const std::string& state = a->currentStateName();
        dead = state == "Death";
        target = ToTarget(PoseLibrary::ForState(state, a->normalizedTime(), kind));
        const float w = a->blendWeight();
        // w is the new state's share: at 0.25 the pose is a quarter of the way from the old state
        // to the new.
        if (w < 1.f && !a->previousStateName().empty()) {
            const Target from = ToTarget(
                PoseLibrary::ForState(a->previousStateName(), a->previousNormalizedTime(), kind));
            target = Blend(from, target, w);
        }
    } else {
        target = ToTarget(PoseLibrary::Idle(kind, Time::time() * 0.4f));
    }
    UpdateSinking(dead);
    if (current_ && smoothingPerSecond > 0) {
        // Exponential smoothing does not depend on frame rate. At a rate of 10, one step of 0.1 s
        // covers about 63% of the gap, and two steps of 0.05 s cover the same.
        const float k = 1.f - Mathf::Exp(-smoothingPerSecond * Time::deltaTime());
        target = Blend(*current_, target, k);
    }
    Apply(target);
}

}  // namespace ab
