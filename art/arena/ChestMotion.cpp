/*
 * Turns the animator's current state and normalized time into a chest pose and writes that pose to
 * the model's transforms. Sample depends on nothing but its two arguments, so the motion keeps no
 * clock of its own and follows the clip wherever it stands. Start records the rest position and
 * scales; LateUpdate then samples and passes the result to Apply. Apply works from the recorded
 * values, not from last frame's, so offsets never accumulate.
 */
#include "art/arena/ChestMotion.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/animation/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr float kPi = std::numbers::pi_v<float>;
constexpr float kRockDegrees = 9.f;     // the hit's first swing
constexpr float kRockCycles = 3.f;      // swings over the hit clip
constexpr float kSquash = 0.12f;        // height lost at the hit's deepest
constexpr float kRattleDegrees = 18.f;  // the lid jumps this far on a hit
constexpr float kCoinsFrom = 0.15f;     // of the Open clip
constexpr float kCoinsUntil = 0.9f;
constexpr float kCoinRise = 1.1f;     // world units at the top of a coin's arc
constexpr float kCoinSpread = 0.55f;  // world units sideways at the end of the flight
constexpr float kCoinSpinTurns = 2.f;

Quat Turn(float degrees, const Vec3& axis) {
    return Mathf::AngleAxis(glm::radians(degrees), axis);
}

float SmoothStep(float from, float to, float x) {
    const float t = std::clamp((x - from) / (to - from), 0.f, 1.f);
    return t * t * (3.f - 2.f * t);
}

}  // namespace

ChestMotion::Pose ChestMotion::Sample(std::string_view state, float n) {
    Pose p;
    const float t = std::clamp(n, 0.f, 1.f);
    if (state == "Hit") {
        // The fade reaches 0 at t = 1, so the jolt ends exactly at rest and the next state starts
        // without a jump. At t = 0.25 it is 0.5625, which gives a squash of 1 - 0.12 * 0.5625 =
        // 0.9325.
        const float fade = (1.f - t) * (1.f - t);
        p.rollDegrees = kRockDegrees * fade * Mathf::Sin(t * kRockCycles * 2.f * kPi);
        p.squash = 1.f - kSquash * fade * std::abs(Mathf::Sin(t * 2.f * kPi));
        p.lidDegrees = kRattleDegrees * fade * std::abs(Mathf::Sin(t * kRockCycles * kPi));
    } else if (state == "Open") {
        const float lift = std::clamp(t / kLidOpenShare, 0.f, 1.f);
        p.lidDegrees = kLidOpenDegrees * (1.f - (1.f - lift) * (1.f - lift));  // eases out
        p.glow = SmoothStep(0.f, kLidOpenShare, t);
        // Outside this window coins stays at -1, which Apply takes as hidden. At t = 0.525 the
        // flight is 0.375 / 0.75 = 0.5, the top of the arc.
        if (t >= kCoinsFrom && t <= kCoinsUntil)
            p.coins = (t - kCoinsFrom) / (kCoinsUntil - kCoinsFrom);
        p.sink = SmoothStep(kSinkFrom, 1.f, t);
        p.sparks = true;
    }
    return p;
}

void ChestMotion::Start() {
    animator_ = GetComponent<Animator>();
    if (!animator_)
        if (Transform* parent = transform().parent())
            animator_ = parent->gameObject().GetComponent<Animator>();
    // The rotation is not recorded because Apply replaces it with the roll, so a chest's heading
    // has to come from a parent.
    basePosition_ = transform().localPosition();
    baseScale_ = transform().localScale();
    if (glow) glowScale_ = glow->localScale();
    Apply(Pose{});
}

void ChestMotion::LateUpdate() {
    if (!animator_) return;
    Apply(Sample(animator_->currentStateName(), animator_->normalizedTime()));
}

void ChestMotion::Apply(const Pose& pose) {
    Transform& t = transform();
    const float size = 1.f - pose.sink;
    t.SetLocalPosition(basePosition_ + Vec3{0, -kSinkDepth * pose.sink, 0});
    t.SetLocalRotation(Turn(pose.rollDegrees, Vec3{0, 0, 1}));
    t.SetLocalScale(
        Vec3{baseScale_.x * size, baseScale_.y * size * pose.squash, baseScale_.z * size});
    // The lid's front edge (+Z) rises: a turn about the hinge's X axis.
    if (lidHinge) lidHinge->SetLocalRotation(Turn(-pose.lidDegrees, Vec3{1, 0, 0}));
    if (glow) glow->SetLocalScale(glowScale_ * pose.glow);
    if (coins) {
        coins->gameObject().SetActive(pose.coins >= 0.f);
        const int n = coins->childCount();
        for (int i = 0; i < n && pose.coins >= 0.f; ++i) {
            const float u = pose.coins;
            // Coins share the circle evenly by child index; with no children the loop body, and so
            // this division, is not reached.
            const float a = 2.f * kPi * static_cast<float>(i) / static_cast<float>(n);
            const Vec3 out{Mathf::Cos(a) * kCoinSpread * u, kCoinRise * 4.f * u * (1.f - u),
                           Mathf::Sin(a) * kCoinSpread * u};
            Transform* coin = coins->GetChild(i);
            coin->SetLocalPosition(out);
            // The right-hand turn applies first: it tips the coin by 90 degrees, then the coin
            // spins about the vertical, 40 degrees out of step with its neighbour.
            coin->SetLocalRotation(
                Turn(360.f * kCoinSpinTurns * u + 40.f * static_cast<float>(i), Vec3{0, 1, 0}) *
                Turn(90.f, Vec3{1, 0, 0}));
        }
    }
    if (sparks && sparks->activeSelf() != pose.sparks) sparks->SetActive(pose.sparks);
}

}  // namespace ab
