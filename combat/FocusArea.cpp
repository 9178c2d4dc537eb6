#include "combat/FocusArea.h"

#include <algorithm>

#include "combat/Player.h"
#include "platform/physics/BallGroup.h"
#include "platform/physics/Collider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"

namespace ab {

void FocusArea::Awake() {
    player = GetComponent<Player>();
    // Room for a crowded fight, so the steps do not grow these.
    targets_.reserve(kExpectedCandidates);
    known_.reserve(kExpectedCandidates);
    slotIds_.assign(2 * kExpectedCandidates, 0);
    slotKnown_.assign(2 * kExpectedCandidates, 0);
}

namespace {
// The first slot to probe for `id` in a table of `slots` (a power of two) slots.
size_t SlotOf(std::uint64_t id, size_t slots) {
    constexpr std::uint64_t kGolden = 0x9E3779B97F4A7C15ull;  // Fibonacci hashing
    return static_cast<size_t>((id * kGolden) >> 32) & (slots - 1);
}
}  // namespace

void FocusArea::Index(std::uint64_t id, std::uint32_t known) {
    size_t s = SlotOf(id, slotIds_.size());
    while (slotIds_[s] != 0)
        s = (s + 1) & (slotIds_.size() - 1);
    slotIds_[s] = id;
    slotKnown_[s] = known;
}

void FocusArea::Grow() {
    slotIds_.assign(2 * slotIds_.size(), 0);
    slotKnown_.assign(slotIds_.size(), 0);
    for (size_t k = 0; k < known_.size(); ++k)
        Index(known_[k].id, static_cast<std::uint32_t>(k));
}

void FocusArea::DropGone() {
    std::erase_if(known_, [](const Known& k) { return !k.object; });
    std::fill(slotIds_.begin(), slotIds_.end(), 0);
    for (size_t k = 0; k < known_.size(); ++k)
        Index(known_[k].id, static_cast<std::uint32_t>(k));
    keptAtLastDrop_ = known_.size();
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
    const std::uint64_t id = o.id();
    for (size_t s = SlotOf(id, slotIds_.size()); slotIds_[s] != 0;
         s = (s + 1) & (slotIds_.size() - 1))
        if (slotIds_[s] == id) return static_cast<int>(slotKnown_[s]);
    // Only combatants and chests are kept: the table stays as small as the field (other objects
    // on the layer, such as a cast's props, come and go with new ids).
    Player* p = chest ? nullptr : o.GetComponent<Player>();
    if (!chest && !p) return -1;
    const auto index = static_cast<std::uint32_t>(known_.size());
    known_.push_back({id, Ref<GameObject>(&o), Ref<Player>(p), chest});
    if (2 * known_.size() > slotIds_.size())
        Grow();
    else
        Index(id, index);
    return static_cast<int>(index);
}

void FocusArea::FixedUpdate() {
    if (!player) return;
    player->Focus(GetFocus());
    targets_.clear();
    if (known_.size() >= keptAtLastDrop_ + kExpectedCandidates) DropGone();
    const PhysicsWorld* world = engine().Service<PhysicsWorld>();
    if (!world || player->IsDead) return;  // a dead combatant takes no focus (Player::Focus)
    // Every combatant's ball is answered from one pass per step (see BallGroup).
    constexpr LayerMask kMask = Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kChest);
    for (Collider* c : world->Balls(kRadius, kMask, QueryTriggers::Ignore).Overlap(gameObject())) {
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
