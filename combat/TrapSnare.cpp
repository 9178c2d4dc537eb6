/*
 * Keeps a trap in place in the world although its parent moves, and springs it on the first target
 * that accepts the impact. Enabling the object records its pose and arming time; each physics step
 * and each late update then writes that pose back, and the physics step also runs the overlap
 * query once the trap is armed.
 */
#include "combat/TrapSnare.h"

#include "combat/AbilitiesImpact.h"
#include "combat/Ability.h"
#include "combat/Player.h"
#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace ab {

void TrapSnare::Awake() {
    ability_ = gameObject().GetComponentInParent<Ability>();
}

void TrapSnare::OnEnable() {
    laidAt_ = transform().position();
    laidRotation_ = transform().rotation();
    // Enabling again starts a fresh delay: laid at 10.0 s with `armSeconds` 0.5, it can spring
    // from 10.5 s.
    armedAt_ = Time::timeAsDouble() + armSeconds;
}

bool TrapSnare::armed() const {
    return Time::Reached(armedAt_);
}

void TrapSnare::Hold() {
    transform().SetPositionAndRotation(laidAt_, laidRotation_);
}

void TrapSnare::LateUpdate() {
    Hold();  // drawn where it was laid, however the caster moved
}

void TrapSnare::FixedUpdate() {
    Hold();
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    if (!ability_ || !world || !armed()) return;
    const AbilityRange& r = ability_->range;
    // Measured from the recorded position, so the caster's movement cannot shift the query.
    world->OverlapCapsule(r.PointA(laidAt_), r.PointB(laidAt_), r.radius,
                          Layers::Bit(Layers::kCharacter), overlaps_);
    Player* caster = ability_->caster.get();
    for (Collider* collider : overlaps_) {
        GameObject& other = collider->gameObject();
        auto* target = other.GetComponent<AbilitiesImpact>();
        if (!target || (caster && &other == &caster->gameObject())) continue;
        // A refused impact does not use up the trap; the next collider is tried in the same step.
        if (!target->Impact(caster, *ability_)) continue;
        ability_->ShowHitFx(other.transform());
        gameObject().SetActive(false);  // sprung
        return;
    }
}

}  // namespace ab
