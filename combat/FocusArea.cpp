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
    targets.reserve(kExpectedCandidates);
    targetPlayers_.reserve(kExpectedCandidates);
    overlaps_.reserve(kExpectedCandidates);
    playerIds_.reserve(kExpectedCandidates);
    players_.reserve(kExpectedCandidates);
}

GameObject* FocusArea::GetFocus() const {
    const Vec3 here = transform().position();
    GameObject* best = nullptr;
    float bestDistance = 0.f;
    for (size_t i = 0; i < targets.size(); ++i) {
        GameObject* o = targets[i].get();
        if (!o || !o->activeInHierarchy() || o->destroyRequested()) continue;
        // A combatant killed after the step still has its collider in this step's list.
        const Player* p = i < targetPlayers_.size() ? targetPlayers_[i].get()
                                                    : o->GetComponent<Player>();  // set by hand
        if (p && p->IsDead) continue;
        const float d = Mathf::Distance(here, o->transform().position());
        if (!best || d < bestDistance) {
            best = o;
            bestDistance = d;
        }
    }
    return best;
}

Player* FocusArea::PlayerOf(GameObject& o) {
    const auto it = std::lower_bound(playerIds_.begin(), playerIds_.end(), o.id());
    const auto at = it - playerIds_.begin();
    if (it != playerIds_.end() && *it == o.id()) return players_[static_cast<size_t>(at)].get();
    // Only combatants are kept: the list stays as small as the field (other objects on the
    // layer, such as a cast's props, come and go with new ids).
    Player* p = o.GetComponent<Player>();
    if (p) {
        playerIds_.insert(it, o.id());
        players_.insert(players_.begin() + at, Ref<Player>(p));
    }
    return p;
}

void FocusArea::FixedUpdate() {
    if (!player) return;
    player->Focus(GetFocus());
    targets.clear();
    targetPlayers_.clear();
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    if (!world || player->IsDead) return;  // a dead combatant takes no focus (Player::Focus)
    constexpr LayerMask kMask = Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kChest);
    world->OverlapSphere(transform().position(), kRadius, kMask, overlaps_, QueryTriggers::Ignore);
    for (Collider* c : overlaps_) {
        GameObject& o = c->gameObject();
        if (o.layer() == Layers::kChest) {
            targets.emplace_back(&o);
            targetPlayers_.emplace_back(nullptr);
        } else if (Player* p = PlayerOf(o); p && p != player) {
            targets.emplace_back(&o);
            targetPlayers_.emplace_back(p);
        }
    }
}

}  // namespace ab
