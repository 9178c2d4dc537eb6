// Casting an ability and what it does while it acts.
#include <algorithm>
#include <limits>

#include "combat/AbilitiesImpact.h"
#include "combat/Ability.h"
#include "combat/Player.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr float kAuraPeriodSeconds = 0.5f;
constexpr float kDashForcePerStrength = 100.f;  // newtons per unit of `distance`

// The caster's forward on the ground plane (its own forward if it looks straight up or down).
Vec3 FlatForward(const Transform& t) {
    // Dropping y leaves a vector shorter than 1, so it is rescaled: (0.6, 0.8, 0) becomes (0.6, 0,
    // 0) and then (1, 0, 0).
    Vec3 f = t.forward();
    f.y = 0;
    const float len = glm::length(f);
    return len > Mathf::kEpsilon ? f / len : t.forward();
}

}  // namespace

// Empties the hit list first, so targets of the previous cast can be hit again. If the caster is
// gone it stops after Enable, and no flight or dash starts.
void Ability::Cast() {
    affected.clear();
    Enable();
    Player* owner = caster.get();
    if (!owner) return;
    const Vec3 forward = FlatForward(owner->transform());
    switch (mechanic) {
        case Mechanics::Range: {
            // Hangs the projectile beside the caster instead of under it, so the caster's own
            // moves and turns do not drag it along in flight.
            transform().SetParent(owner->transform().parent(), true);
            transform().SetRotation(Mathf::LookRotation(forward));
            StartRoutine(Flight(transform().position() + forward * distance));
            break;
        }
        case Mechanics::Dash:
            transform().SetRotation(Mathf::LookRotation(forward));
            StartRoutine(DashRoutine(forward));
            break;
        case Mechanics::Aura:
            // The first tick lands in the first step of the cast, not up to 0.5 s later when the
            // previous cast's last tick was recent (or the game has just started).
            lastAuraImpact = -std::numeric_limits<float>::infinity();
            break;
        default:
            break;  // they act in the physics steps
    }
}

// Moves the ability by progress t from 0 to 1: with a duration of 0.5 s, a frame of 0.02 s adds
// 0.04, so the flight takes about 25 frames. A duration of 0 gives t = 1 on the first pass and
// lands at once. FixedUpdate ends the flight early through stopMove.
Routine Ability::Flight(Vec3 destination) {
    const Vec3 start = transform().position();
    float t = 0;
    while (ttlImpact > 0 && !stopMove) {
        t += duration > 0 ? Time::deltaTime() / duration : 1.f;
        transform().SetPosition(Mathf::Lerp(start, destination, t));
        if (t >= 1) break;
        co_await NextFrame();
    }
}

Routine Ability::DashRoutine(Vec3 direction) {
    Player* owner = caster.get();
    Rigidbody* body = owner ? owner->GetComponent<Rigidbody>() : nullptr;
    if (!body) co_return;
    dashing_ = owner;
    // Forces do not move a kinematic body, so this must come before AddForce. A distance of 3
    // pushes with 300 newtons.
    body->SetKinematic(false);
    body->AddForce(direction * distance * kDashForcePerStrength);
    co_await Seconds(duration);
    // Read again after the wait, because the caster may have been destroyed or the dash already
    // ended.
    if (Player* p = dashing_.get()) EndDash(*p);
}

// Undoes the switch made in DashRoutine. OnDestroy calls it too, so an ability destroyed in
// mid-dash does not leave its caster's body under physics forces.
void Ability::EndDash(Player& dasher) {
    if (auto* body = dasher.GetComponent<Rigidbody>()) body->SetKinematic(true);
    dashing_.reset();
}

void Ability::FixedUpdate() {
    if (!(ttlImpact > 0)) return;
    switch (mechanic) {
        case Mechanics::Range:
            if (stopMove) break;
            // Impact must run before hitTheWall is read, since it sets that flag: a wall touched
            // in this step stops the projectile in this step. Being the left operand, it also runs
            // for abilities that pass through players.
            if ((Impact(true) && !passThroughPlayers) || (hitTheWall && !passThroughWalls)) {
                stopMove = true;
                if (GameObject* fx = mainFx.get()) fx->SetActive(false);
            }
            break;
        case Mechanics::Melee:
        case Mechanics::Dash:
            Impact(true);
            break;
        case Mechanics::Aura:
            if (Time::time() > lastAuraImpact + kAuraPeriodSeconds) {
                Impact(false);
                lastAuraImpact = Time::time();
            }
            break;
        case Mechanics::Buff:
            if (!buffDone) {
                // Set before the caster is looked up, so the buff is tried once even if there is
                // nobody to receive it.
                buffDone = true;
                if (Player* owner = caster.get())
                    if (owner->abilitiesImpact) owner->abilitiesImpact->SelfImpact(*this);
            }
            break;
        case Mechanics::Trap:
            break;  // the laid trap's snare acts by itself
    }
}

// Applies the ability to what overlaps the capsule around mainFx and returns whether it landed on
// a character; walls only set hitTheWall. With rememberAffected, a target is hit once per cast and
// gets a hit effect. Without it, as for auras, the same target is hit again on the next tick and
// no effect is shown.
bool Ability::Impact(bool rememberAffected) {
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    const GameObject* fx = mainFx.get();
    if (!world || !fx) return false;
    const Vec3 c = fx->transform().position();
    world->OverlapCapsule(range.PointA(c), range.PointB(c), range.radius,
                          Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kWalls), overlaps_);
    bool hit = false;
    for (Collider* collider : overlaps_) {
        GameObject& other = collider->gameObject();
        if (collider->layer() == Layers::kCharacter) {
            auto* target = other.GetComponent<AbilitiesImpact>();
            if (!target) continue;
            const Ref<GameObject> ref(&other);
            if (std::find(affected.begin(), affected.end(), ref) != affected.end()) continue;
            const bool landed = target->Impact(caster.get(), *this);
            // A target that refused the impact is not remembered, so the next physics step tries
            // it again.
            if (landed && rememberAffected) {
                affected.push_back(ref);
                ShowHitFx(other.transform());
            }
            hit = hit || landed;
        } else if (mechanic == Mechanics::Range && !passThroughWalls && !hitTheWall) {
            hitTheWall = true;  // one spark, however many wall pieces it touches
            ShowHitFx(transform());
        }
    }
    return hit;
}

}  // namespace ab
