#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include "platform/physics/ColliderEntry.h"
#include "platform/physics/ColliderGrid.h"

namespace ab {

class Collider;
class GameObject;
class Rigidbody;

// The colliders and bodies taking part in one physics world, with their world shapes as last
// read from the transforms.
//
// Slots. Every collider the world has seen keeps one entry (ColliderEntry) at a stable index
// until it is destroyed; registering and unregistering flip a flag, so enabling and disabling a
// pooled object costs no shifting of other entries.
//
// Freshness. Each registered collider watches its transform (TransformWatcher): a change of the
// transform, an ancestor or the collider's own shape values queues the entry, so a refresh
// visits only what changed. RefreshAttached re-reads the queued colliders that belong to a body
// (queries call it every time); SyncAll re-reads every queued collider, static ones included,
// and re-resolves which body each belongs to.
//
// Broad phase. Two layers, static colliders and those attached to a body, each a ColliderGrid
// built from the boxes at one moment plus a loose list of members whose box changed (or that
// joined) since that build. A query takes the grid's members that did not move and tests the
// loose ones directly, so its candidate set is exact. The attached layer is rebuilt at every
// SyncAll that finds it changed (at least once per physics step) and whenever its loose list
// outgrows kLooseRebuildShare of it; the static layer only when its own loose list outgrows that
// share. Entries that left a layer are dropped from its loose list at each SyncAll.
class ColliderRegistry {
public:
    // A layer is rebuilt when its loose list holds more than this share of its members, plus
    // kLooseRebuildSlack (small layers are cheap to scan).
    static constexpr std::size_t kLooseRebuildDivisor = 4;
    static constexpr std::size_t kLooseRebuildSlack = 16;

    ColliderRegistry() = default;
    ~ColliderRegistry();
    ColliderRegistry(const ColliderRegistry&) = delete;
    ColliderRegistry& operator=(const ColliderRegistry&) = delete;

    // Registration; a collider or body that is already (or not) present is ignored.
    void Add(Collider& collider);
    bool Remove(Collider& collider);
    // Remove, then the collider's slot is freed.
    void Forget(Collider& collider);
    void AddBody(Rigidbody& body);
    bool RemoveBody(const Rigidbody& body);
    // Unregisters everything (the world is going away).
    void Clear();

    // A registered collider's transform, an ancestor's or its shape values changed.
    void Touch(int slot);

    // Slots; skip those not registered. Indices are stable (see above).
    const std::vector<ColliderEntry>& entries() const { return entries_; }
    std::size_t registeredCount() const { return registeredCount_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }  // creation order
    // Registered entries attached to a body, in collider creation order.
    const std::vector<int>& attached();
    // Every registered entry, in collider creation order.
    const std::vector<int>& ordered();
    // The registered entries attached to `body`, in collider creation order.
    std::span<const int> BodyEntries(const Rigidbody& body);

    // Re-reads every changed collider and re-resolves its body.
    void SyncAll();
    // Re-reads the changed colliders that belong to a body (the ones that move between steps).
    void RefreshAttached();
    // Rebuilds the attached layer's grid from the boxes now (once per physics step).
    void RebuildMoving();
    // Moves the cached shapes of `body`'s colliders by `offset` (the world just moved it).
    void TranslateBody(const Rigidbody& body, const Vec3& offset);

    // Indices of the registered entries on a layer of `mask` whose box touches `box`, in
    // collider creation order; `out` is cleared first. With `keep`, only the entries it accepts
    // (`keep(entry)` is asked before the results are ordered, so its tests also spare the sort).
    void Gather(const Bounds& box, std::vector<int>& out) {
        Gather(box, Layers::kAll, out, [](const ColliderEntry&) { return true; });
    }
    template <typename Keep>
    void Gather(const Bounds& box, std::vector<int>& out, Keep&& keep) {
        Gather(box, Layers::kAll, out, keep);
    }
    template <typename Keep>
    void Gather(const Bounds& box, LayerMask mask, std::vector<int>& out, Keep&& keep);

    // The collider's object took another layer.
    void LayerChanged(Collider& collider);

    // Changes that can alter what a query on `mask` finds, counted since the registry began: a
    // collider on one of those layers registered or unregistered, touched (moved, reshaped),
    // moved to or from a body, moved by its body, or moved to or from those layers.
    std::uint64_t Changes(LayerMask mask) const;

private:
    enum Layer : int { kStatic = 0, kMoving = 1, kLayerCount = 2 };
    struct BroadLayer {
        ColliderGrid grid;
        std::vector<int> loose;    // changed or joined since the grid was built
        std::vector<int> members;  // scratch of Rebuild
        std::size_t builtCount = 0;
    };

    static int LayerOf(const ColliderEntry& e) { return e.body ? kMoving : kStatic; }
    void Refresh(ColliderEntry& entry);
    void SetBody(int slot, Rigidbody* body);
    void Loosen(int slot);
    void Rebuild(int layer);
    void RebuildIfCrowded(int layer);
    void PruneLoose(int layer);
    Rigidbody* FindBody(const Collider& collider) const;
    void RebuildLists();
    void Changed(const ColliderEntry& e) { Changed(e.layerBit); }
    void Changed(LayerMask layerBit);

    std::vector<ColliderEntry> entries_;
    std::vector<int> freeSlots_;
    std::size_t registeredCount_ = 0;
    std::vector<Rigidbody*> bodies_;
    std::vector<std::pair<const GameObject*, Rigidbody*>> bodyByObject_;  // by address
    std::vector<int> queuedQuery_, queuedSync_;  // slots that changed, see ColliderEntry
    std::array<BroadLayer, kLayerCount> layers_;
    // Derived lists, rebuilt when membership changed.
    std::vector<int> attached_, ordered_;
    std::vector<int> byBody_;                  // attached entries grouped by body
    std::vector<std::size_t> bodyGroupStart_;  // per bodies_ index, + 1 end: offsets in byBody_
    bool listsDirty_ = true;
    std::array<std::uint64_t, 32> layerChanges_{};  // by layer index
};

template <typename Keep>
void ColliderRegistry::Gather(const Bounds& box, LayerMask mask, std::vector<int>& out,
                              Keep&& keep) {
    out.clear();
    for (int layer = 0; layer < kLayerCount; ++layer) {
        const BroadLayer& l = layers_[static_cast<size_t>(layer)];
        const std::uint8_t bit = static_cast<std::uint8_t>(1u << layer);
        l.grid.Query(box, mask, out, [&](int i) {
            const ColliderEntry& e = entries_[static_cast<size_t>(i)];
            return e.registered && (e.gridBits & bit) && keep(e);
        });
        for (int i : l.loose) {
            const ColliderEntry& e = entries_[static_cast<size_t>(i)];
            if (e.registered && !(e.gridBits & bit) && LayerOf(e) == layer && (e.layerBit & mask) &&
                e.aabb.Intersects(box) && keep(e))
                out.push_back(i);
        }
    }
    std::sort(out.begin(), out.end(), [this](int a, int b) {
        return entries_[static_cast<size_t>(a)].order < entries_[static_cast<size_t>(b)].order;
    });
}

}  // namespace ab
