#include "combat/FocusArea.h"

#include "combat/Player.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace ab {

void FocusArea::Awake() {
    player = GetComponent<Player>();
}

GameObject* FocusArea::GetFocus() const {
    const Vec3 here = transform().position();
    GameObject* best = nullptr;
    float bestDistance = 0.f;
    for (const Ref<GameObject>& candidate : targets) {
        GameObject* o = candidate.get();
        if (!o || !o->activeInHierarchy() || o->destroyRequested()) continue;
        // A combatant killed after the step still has its collider in this step's list.
        if (const Player* p = o->GetComponent<Player>(); p && p->IsDead) continue;
        const float d = Mathf::Distance(here, o->transform().position());
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

void FocusArea::FixedUpdate() {
    if (!player) return;
    player->Focus(GetFocus());
    targets.clear();
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    if (!world) return;
    constexpr LayerMask kMask = Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kChest);
    world->OverlapSphere(transform().position(), kRadius, kMask, overlaps_, QueryTriggers::Ignore);
    for (Collider* c : overlaps_) {
        GameObject& o = c->gameObject();
        if (o.layer() == Layers::kChest) {
            targets.emplace_back(&o);
        } else if (const Player* p = o.GetComponent<Player>(); p && p != player) {
            targets.emplace_back(&o);
        }
    }
}

}  // namespace ab
