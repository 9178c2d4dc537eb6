/*
 * Keeps each collider's slot, cached world shape and body link, and decides when the two
 * broad-phase grids are rebuilt. Transform and shape changes arrive through Touch, which only
 * queues the slot; RefreshAttached and SyncAll later drain the queues and re-read the transforms.
 * An entry whose box or broad-phase layer changed goes through Loosen, which hides its outdated
 * grid copy and lists it loose until Rebuild grids it again. Membership and body changes also set
 * listsDirty_, so the ordered lists are rebuilt at their next read.
 */
#include "platform/physics/ColliderRegistry.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <functional>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ab {
namespace {

// For std::lower_bound over bodies_, which must stay sorted by creation order; callers still
// compare the found pointer, as the search may land on a later body.
auto ByBodyOrder = [](const Rigidbody* b, std::uint64_t order) {
    return b->creationOrder() < order;
};
// Objects by address, with std::less for a total order (lookups only, never iterated).
auto ByObject = [](const std::pair<const GameObject*, Rigidbody*>& p, const GameObject* o) {
    return std::less<const GameObject*>{}(p.first, o);
};

// The flag of a broad-phase layer in gridBits and looseBits: kStatic (0) gives 1, kMoving (1)
// gives 2.
std::uint8_t Bit(int layer) {
    return static_cast<std::uint8_t>(1u << layer);
}

}  // namespace

// Colliders may outlive the registry, so their back pointers to it are reset here.
ColliderRegistry::~ColliderRegistry() {
    Clear();
}

// ---- membership -------------------------------------------------------------------------

void ColliderRegistry::Add(Collider& collider) {
    // A collider that was only disabled still has its slot and skips this block.
    if (collider.registry_ != this) {
        assert(!collider.registry_ && "a collider belongs to one physics world");
        int slot;
        if (!freeSlots_.empty()) {
            slot = freeSlots_.back();
            freeSlots_.pop_back();
        } else {
            slot = static_cast<int>(entries_.size());
            entries_.emplace_back();
        }
        ColliderEntry& fresh = entries_[static_cast<size_t>(slot)];
        const std::uint8_t loose = fresh.looseBits;  // a freed slot may still be on loose lists
        fresh = ColliderEntry{};
        fresh.collider = &collider;
        fresh.order = collider.creationOrder();
        // Had this been reset too, Loosen would push the slot a second time and Gather, which does
        // not filter duplicates on loose lists, would return the collider twice.
        fresh.looseBits = loose;
        collider.registry_ = this;
        collider.slot_ = slot;
    }
    ColliderEntry& e = entries_[static_cast<size_t>(collider.slot_)];
    // Keeps a repeated Add from counting the collider twice or adding a second watcher.
    if (e.registered) return;
    e.registered = true;
    e.layerBit = Layers::Bit(collider.layer());
    Changed(e);
    ++registeredCount_;
    // Resolved before Refresh and Loosen, because the body decides which layer's loose list the
    // entry joins.
    e.body = FindBody(collider);
    collider.transform().AddWatcher(collider);
    Refresh(e);
    // Refresh loosens only when the box differs from the cached one. A collider enabled again
    // where it stood needs this call: Remove cleared its gridBits, so otherwise neither grid nor
    // loose list would yield it.
    Loosen(collider.slot_);
    listsDirty_ = true;
}

void ColliderRegistry::LayerChanged(Collider& collider) {
    if (collider.registry_ != this) return;
    ColliderEntry& e = entries_[static_cast<size_t>(collider.slot_)];
    // Counted once under the old bit and once under the new, so Changes notices the move for a
    // mask holding either layer.
    if (e.registered) Changed(e);
    e.layerBit = Layers::Bit(collider.layer());
    if (e.registered) Changed(e);
    // The grids hold the old bit: the entry is tested loose until the next rebuild.
    if (e.registered) Loosen(collider.slot_);
}

// Returns true only if the collider was registered. The slot, cached shape and any loose listing
// stay, for a later Add to pick up.
bool ColliderRegistry::Remove(Collider& collider) {
    if (collider.registry_ != this) return false;
    ColliderEntry& e = entries_[static_cast<size_t>(collider.slot_)];
    if (!e.registered) return false;
    Changed(e);
    e.registered = false;
    --registeredCount_;
    // The grid still holds the old box; without its bit, Gather refuses that copy.
    e.gridBits = 0;
    collider.transform().RemoveWatcher(collider);
    listsDirty_ = true;
    return true;
}

void ColliderRegistry::Forget(Collider& collider) {
    if (collider.registry_ != this) return;
    Remove(collider);
    const int slot = collider.slot_;
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    // Lists may still name the slot: they skip it while it is unregistered, and a collider
    // that takes the slot over starts on the loose lists with fresh flags.
    e.collider = nullptr;
    e.body = nullptr;
    // Free slots cannot outnumber entries, so one reservation of this size covers further pushes
    // until entries_ itself grows.
    if (freeSlots_.size() == freeSlots_.capacity()) freeSlots_.reserve(entries_.size());
    freeSlots_.push_back(slot);
    collider.registry_ = nullptr;
    collider.slot_ = -1;
}

void ColliderRegistry::AddBody(Rigidbody& body) {
    const auto it =
        std::lower_bound(bodies_.begin(), bodies_.end(), body.creationOrder(), ByBodyOrder);
    if (it != bodies_.end() && *it == &body) return;
    bodies_.insert(it, &body);
    const GameObject* object = &body.gameObject();
    // Must precede the loop below, since FindBody searches this list. A second body on the same
    // object is inserted in front of the first, so FindBody then returns the one added last.
    bodyByObject_.insert(
        std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), object, ByObject),
        {object, &body});
    const Transform& root = body.transform();
    // Only colliders at or below the body's object can come to belong to it.
    for (size_t i = 0; i < entries_.size(); ++i) {
        ColliderEntry& e = entries_[i];
        // FindBody is asked instead of assigning `body` directly: a collider with another body
        // between it and `root` keeps that nearer one.
        if (e.registered && e.collider->transform().IsChildOf(root))
            SetBody(static_cast<int>(i), FindBody(*e.collider));
    }
    // Needed even if no collider changed hands, because bodyGroupStart_ is indexed by position in
    // bodies_, which the insertion shifted.
    listsDirty_ = true;
}

bool ColliderRegistry::RemoveBody(const Rigidbody& body) {
    const auto it =
        std::lower_bound(bodies_.begin(), bodies_.end(), body.creationOrder(), ByBodyOrder);
    if (it == bodies_.end() || *it != &body) return false;
    bodies_.erase(it);
    // Both lists drop the body before the loop, so FindBody falls through to the next body up the
    // hierarchy, or to nullptr.
    std::erase_if(bodyByObject_, [&](const auto& p) { return p.second == &body; });
    for (size_t i = 0; i < entries_.size(); ++i) {
        ColliderEntry& e = entries_[i];
        // Unregistered entries are included, so that none keeps a pointer to the removed body.
        if (e.collider && e.body == &body) SetBody(static_cast<int>(i), FindBody(*e.collider));
    }
    listsDirty_ = true;
    return true;
}

void ColliderRegistry::Clear() {
    for (ColliderEntry& e : entries_) {
        if (!e.collider) continue;
        if (e.registered) e.collider->transform().RemoveWatcher(*e.collider);
        // Done for disabled colliders as well, as they hold a slot too. With registry_ null, a
        // later Remove or Forget on them returns early.
        e.collider->registry_ = nullptr;
        e.collider->slot_ = -1;
    }
    entries_.clear();
    freeSlots_.clear();
    registeredCount_ = 0;
    bodies_.clear();
    bodyByObject_.clear();
    queuedQuery_.clear();
    queuedSync_.clear();
    for (BroadLayer& l : layers_)
        l = BroadLayer{};
    listsDirty_ = true;
}

// Walks from the collider's own object to the root and returns the first match, which makes the
// nearest body win.
Rigidbody* ColliderRegistry::FindBody(const Collider& collider) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject* object = &t->gameObject();
        const auto it =
            std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), object, ByObject);
        // lower_bound gives the first address not below `object`, so equality has to be checked.
        if (it != bodyByObject_.end() && it->first == object) return it->second;
    }
    return nullptr;
}

void ColliderRegistry::SetBody(int slot, Rigidbody* body) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    if (e.body == body) return;
    // Only gaining a first body or losing the last one switches layers; passing from one body to
    // another leaves the grid entry valid.
    const bool layerChanges = (e.body == nullptr) != (body == nullptr);
    e.body = body;
    if (e.registered) Changed(e);
    listsDirty_ = true;
    if (layerChanges) {
        e.gridBits = 0;
        // Runs after e.body is set, so the slot joins the new layer's list. The old layer may
        // still list it, but Gather's LayerOf test skips it there.
        Loosen(slot);
    }
}

// ---- freshness --------------------------------------------------------------------------

void ColliderRegistry::Changed(LayerMask layerBit) {
    // A zero mask is left out because countr_zero would return the type's width, which names no
    // layer. A bit of 8 raises counter 3.
    if (layerBit != 0) ++layerChanges_[static_cast<size_t>(std::countr_zero(layerBit))];
}

std::uint64_t ColliderRegistry::Changes(LayerMask mask) const {
    std::uint64_t sum = 0;
    // `m &= m - 1` clears the lowest set bit: mask 0b1010 adds counter 1, becomes 0b1000, adds
    // counter 3 and ends at 0. Counters only grow, so an equal sum for the same mask means no
    // counted change in between.
    for (LayerMask m = mask; m != 0; m &= m - 1)
        sum += layerChanges_[static_cast<size_t>(std::countr_zero(m))];
    return sum;
}

// The two flags keep a slot from being queued twice. There are two queues because RefreshAttached
// empties only its own, and the static colliders it passes over must still reach SyncAll.
void ColliderRegistry::Touch(int slot) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    // An unregistered collider needs no queueing, since Add re-reads its transform.
    if (!e.registered) return;
    Changed(e);
    if (!e.queuedForQuery) {
        e.queuedForQuery = true;
        queuedQuery_.push_back(slot);
    }
    if (!e.queuedForSync) {
        e.queuedForSync = true;
        queuedSync_.push_back(slot);
    }
}

void ColliderRegistry::Refresh(ColliderEntry& entry) {
    Collider& c = *entry.collider;
    entry.shape = c.worldShape();
    const Bounds box = entry.shape.Aabb();
    // Comes before the early return, so the change is acknowledged even when the box came out the
    // same.
    c.transform().AcknowledgeWatch();
    // The grid stores boxes only, so a new shape within an equal box leaves it valid.
    if (box == entry.aabb) return;
    entry.aabb = box;
    Loosen(c.slot_);
}

void ColliderRegistry::Loosen(int slot) {
    ColliderEntry& e = entries_[static_cast<size_t>(slot)];
    const int layer = LayerOf(e);
    // Cleared before the early return: from here on the entry is matched by its current box, not
    // the grid's copy.
    e.gridBits = 0;
    if (e.looseBits & Bit(layer)) return;
    e.looseBits |= Bit(layer);
    layers_[static_cast<size_t>(layer)].loose.push_back(slot);
}

void ColliderRegistry::RefreshAttached() {
    // Static colliders wait for the next SyncAll (queries promise that much freshness only).
    for (int slot : queuedQuery_) {
        ColliderEntry& e = entries_[static_cast<size_t>(slot)];
        // Also cleared for static colliders, which stay queued for SyncAll through queuedForSync.
        e.queuedForQuery = false;
        if (e.registered && e.body) Refresh(e);
    }
    queuedQuery_.clear();
    RebuildIfCrowded(kMoving);
}

void ColliderRegistry::SyncAll() {
    // Index loop: nothing here queues more, but stay safe against a watcher reading back.
    for (size_t k = 0; k < queuedSync_.size(); ++k) {
        const int slot = queuedSync_[k];
        ColliderEntry& e = entries_[static_cast<size_t>(slot)];
        e.queuedForSync = false;
        // Touch fills both queues and only this function drains queuedSync_ in normal running, so
        // the slots in queuedQuery_ are covered by this loop and that queue can be cleared unread.
        e.queuedForQuery = false;
        if (!e.registered) continue;
        SetBody(slot, FindBody(*e.collider));  // it may have been re-parented
        Refresh(e);
    }
    queuedSync_.clear();
    queuedQuery_.clear();
    // Pruning first keeps entries that have left from counting towards a costly static rebuild.
    PruneLoose(kStatic);
    RebuildIfCrowded(kStatic);
    // The moving layer is small next to what its loose list costs the step's queries.
    RebuildMoving();
}

void ColliderRegistry::PruneLoose(int layer) {
    // Entries that left the layer (a body came or went) or the world stay listed until here.
    std::vector<int>& loose = layers_[static_cast<size_t>(layer)].loose;
    const std::uint8_t bit = Bit(layer);
    size_t kept = 0;
    for (int slot : loose) {
        ColliderEntry& e = entries_[static_cast<size_t>(slot)];
        if (e.registered && LayerOf(e) == layer)
            loose[kept++] = slot;
        else
            e.looseBits &= static_cast<std::uint8_t>(~bit);
    }
    loose.resize(kept);
}

void ColliderRegistry::RebuildIfCrowded(int layer) {
    const BroadLayer& l = layers_[static_cast<size_t>(layer)];
    // Integer arithmetic: with 100 members built the limit is 100 / 4 + 16 = 41, so the 42nd loose
    // entry triggers a rebuild; with none built, the 17th does.
    if (l.loose.size() > l.builtCount / kLooseRebuildDivisor + kLooseRebuildSlack) Rebuild(layer);
}

void ColliderRegistry::RebuildMoving() {
    // Removals alone do not call for a rebuild, since the old grid's copies are already refused
    // for lack of gridBits.
    if (!layers_[kMoving].loose.empty()) Rebuild(kMoving);
}

// Works from the cached boxes without reading transforms. An entry still queued is gridded at its
// old box, and its later Refresh loosens it if that box changed.
void ColliderRegistry::Rebuild(int layer) {
    BroadLayer& l = layers_[static_cast<size_t>(layer)];
    const std::uint8_t bit = Bit(layer);
    for (int slot : l.loose)
        entries_[static_cast<size_t>(slot)].looseBits &= static_cast<std::uint8_t>(~bit);
    l.loose.clear();
    l.members.clear();
    if (l.members.capacity() < entries_.size()) l.members.reserve(2 * entries_.size());
    for (size_t i = 0; i < entries_.size(); ++i) {
        ColliderEntry& e = entries_[i];
        if (!e.registered || LayerOf(e) != layer) continue;
        // From now on Gather accepts this entry from the grid and ignores it on the loose list.
        e.gridBits |= bit;
        l.members.push_back(static_cast<int>(i));
    }
    l.grid.Build(entries_, l.members);
    l.builtCount = l.members.size();
}

// Shifts shape and box together, so they stay matched without reading the transform. Loosen leaves
// byBody_ alone, so the span being iterated stays valid.
void ColliderRegistry::TranslateBody(const Rigidbody& body, const Vec3& offset) {
    for (int i : BodyEntries(body)) {
        ColliderEntry& e = entries_[static_cast<size_t>(i)];
        Changed(e);
        e.shape.Translate(offset);
        e.aabb.center += offset;
        Loosen(i);
    }
}

// ---- lists and queries ------------------------------------------------------------------

void ColliderRegistry::RebuildLists() {
    ordered_.clear();
    attached_.clear();
    for (size_t i = 0; i < entries_.size(); ++i)
        if (entries_[i].registered) ordered_.push_back(static_cast<int>(i));
    auto byOrder = [this](int a, int b) {
        return entries_[static_cast<size_t>(a)].order < entries_[static_cast<size_t>(b)].order;
    };
    // Slots are reused, so slot order says nothing about creation order.
    std::sort(ordered_.begin(), ordered_.end(), byOrder);
    for (int i : ordered_)
        if (entries_[static_cast<size_t>(i)].body) attached_.push_back(i);
    // Grouped by body (in body creation order), each group in collider creation order.
    byBody_ = attached_;
    std::sort(byBody_.begin(), byBody_.end(), [this](int a, int b) {
        const ColliderEntry& x = entries_[static_cast<size_t>(a)];
        const ColliderEntry& y = entries_[static_cast<size_t>(b)];
        const auto bx = x.body->creationOrder(), by = y.body->creationOrder();
        return bx != by ? bx < by : x.order < y.order;
    });
    // Both byBody_ and bodies_ run in body creation order, so one forward pass finds all groups.
    // Three bodies with 2, 0 and 3 colliders give the offsets 0, 2, 2, 5.
    bodyGroupStart_.assign(bodies_.size() + 1, 0);
    size_t k = 0;
    for (size_t b = 0; b < bodies_.size(); ++b) {
        bodyGroupStart_[b] = k;
        while (k < byBody_.size() && entries_[static_cast<size_t>(byBody_[k])].body == bodies_[b])
            ++k;
    }
    bodyGroupStart_[bodies_.size()] = k;
    listsDirty_ = false;
}

const std::vector<int>& ColliderRegistry::attached() {
    if (listsDirty_) RebuildLists();
    return attached_;
}

const std::vector<int>& ColliderRegistry::ordered() {
    if (listsDirty_) RebuildLists();
    return ordered_;
}

// The span points into byBody_, so it holds only until the lists are next rebuilt. A body that is
// not registered gives an empty span.
std::span<const int> ColliderRegistry::BodyEntries(const Rigidbody& body) {
    if (listsDirty_) RebuildLists();
    const auto it =
        std::lower_bound(bodies_.begin(), bodies_.end(), body.creationOrder(), ByBodyOrder);
    if (it == bodies_.end() || *it != &body) return {};
    const size_t b = static_cast<size_t>(it - bodies_.begin());
    // The extra end offset lets the last body use the same subtraction; equal neighbouring offsets
    // give an empty span.
    return std::span<const int>(byBody_).subspan(bodyGroupStart_[b],
                                                 bodyGroupStart_[b + 1] - bodyGroupStart_[b]);
}

}  // namespace ab
