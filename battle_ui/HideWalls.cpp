/*
 * Keeps the walls between this object and the player see-through by comparing each frame's ray
 * hits with the walls remembered from earlier frames. New hits are hidden and remembered, and
 * those no longer hit are restored and forgotten.
 */
#include "battle_ui/HideWalls.h"

#include <algorithm>

#include "battle_ui/TransparentWall.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace ab {

void HideWalls::Start() {
    if (GameObject* user = engine().FindWithTag("Player")) player = &user->transform();
}

void HideWalls::LateUpdate() {
    const Transform* user = player.get();
    const PhysicsWorld* physics = engine().Service<PhysicsWorld>();
    // Without a player or physics the frame is skipped and hidden walls stay as they are.
    if (!user || !physics) return;
    const Vec3 from = transform().position();
    const Vec3 to = user->position();
    const float distance = Mathf::Distance(from, to);

    hits_.clear();
    rayHits_.clear();
    // At zero distance the direction would divide by zero; no ray is cast, so the empty hit list
    // restores every remembered wall.
    if (distance > Mathf::kEpsilon)
        physics->RaycastAll(from, (to - from) / distance, distance, layerMask, rayHits_,
                            QueryTriggers::Ignore);
    for (const RaycastHit& hit : rayHits_) {
        Transform* wall = &hit.collider->gameObject().transform();
        auto* see = wall->gameObject().GetComponent<TransparentWall>();
        if (!see) continue;
        hits_.push_back(wall);
        // Hide(true) is called only when a wall is first hit, not on every frame it stays in the
        // way.
        const bool known = std::any_of(hiddenObjects.begin(), hiddenObjects.end(),
                                       [wall](const Ref<Transform>& r) { return r == wall; });
        if (known) continue;
        hiddenObjects.emplace_back(wall);
        see->Hide(true);
    }

    std::erase_if(hiddenObjects, [this](const Ref<Transform>& r) {
        Transform* wall = r.get();
        if (!wall) return true;  // destroyed with its scene part
        if (std::find(hits_.begin(), hits_.end(), wall) != hits_.end()) return false;
        if (auto* t = wall->gameObject().GetComponent<TransparentWall>()) t->Hide(false);
        return true;
    });
}

}  // namespace ab
