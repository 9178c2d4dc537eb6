#include "combat/FocusArea.h"

#include <algorithm>

#include "combat/Player.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace ab {

void FocusArea::Awake() {
    player = GetComponent<Player>();
    // Room for a crowded fight, so the steps do not grow these.
    targets_.reserve(kExpectedCandidates);
    overlaps_.reserve(kExpectedCandidates);
    known_.reserve(kExpectedCandidates);
    knownIds_.reserve(kExpectedCandidates);
    knownByIdOrder_.reserve(kExpectedCandidates);
}

GameObject* FocusArea::GetFocus() const {
    const Vec3 here = transform().position();
    GameObject* best = nullptr;
    float bestDistance = 0.f;
    for (const std::uint32_t k : targets_) {
        const Known& candidate = known_[k];
        GameObject* o = candidate.object.get();
        if (!o || !o->activeInHierarchy() || o->destroyRequested()) continue;
        // A combatant killed after the step still has its collider in this step's list.
        if (const Player* p = candidate.player.get(); p && p->IsDead) continue;
        const float d = Mathf::Distance(here, o->transform().position());
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

int FocusArea::KnownIndex(GameObject& o, bool chest) {
    const auto it = std::lower_bound(knownIds_.begin(), knownIds_.end(), o.id());
    const auto at = it - knownIds_.begin();
    if (it != knownIds_.end() && *it == o.id())
        return static_cast<int>(knownByIdOrder_[static_cast<size_t>(at)]);
    // Only combatants and chests are kept: the list stays as small as the field (other objects
    // on the layer, such as a cast's props, come and go with new ids).
    Player* p = chest ? nullptr : o.GetComponent<Player>();
    if (!chest && !p) return -1;
    const auto index = static_cast<std::uint32_t>(known_.size());
    known_.push_back({Ref<GameObject>(&o), Ref<Player>(p), chest});
    knownIds_.insert(it, o.id());
    knownByIdOrder_.insert(knownByIdOrder_.begin() + at, index);
    return static_cast<int>(index);
}

void FocusArea::FixedUpdate() {
    if (!player) return;
    player->Focus(GetFocus());
    targets_.clear();
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    if (!world || player->IsDead) return;  // a dead combatant takes no focus (Player::Focus)
    constexpr LayerMask kMask = Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kChest);
    world->OverlapSphere(transform().position(), kRadius, kMask, overlaps_, QueryTriggers::Ignore);
    for (Collider* c : overlaps_) {
        GameObject& o = c->gameObject();
        const int k = KnownIndex(o, o.layer() == Layers::kChest);
        if (k < 0) continue;
        const Known& candidate = known_[static_cast<size_t>(k)];
        if (const Player* p = candidate.player.get(); !candidate.chest && (!p || p == player))
            continue;
        targets_.push_back(static_cast<std::uint32_t>(k));
    }
}

}  // namespace ab
