#pragma once

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/physics/ColliderEntry.h"
#include "platform/physics/ColliderGrid.h"
#include "platform/physics/ShapeSource.h"

namespace ab {

class GameObject;

// The colliders and bodies taking part in one physics world, with their world shapes as last
// read from the transforms.
//
// Entries are kept in collider creation order, so entry indices ascend with `order`. Colliders
// attached to a body ("attached") move every frame and are looked at one by one; static ones
// go into a ColliderGrid that is rebuilt whenever the set or a static box changes.
class ColliderRegistry {
public:
    // Registration; a collider or body that is already (or not) present is ignored.
    void Add(Collider& collider);
    bool Remove(const Collider& collider);
    void AddBody(Rigidbody& body);
    bool RemoveBody(const Rigidbody& body);
    void Clear();

    const std::vector<ColliderEntry>& entries() const { return entries_; }
    const std::vector<Rigidbody*>& bodies() const { return bodies_; }  // creation order
    // Indices of the attached entries, ascending.
    const std::vector<int>& attached();

    // Reads every collider's transform again, re-resolves which body each belongs to (objects
    // may have been re-parented) and refreshes the grid if a static box moved.
    void SyncAll();
    // Reads only the attached colliders' transforms (the ones that move between steps), and
    // recomputes only those whose transforms or shape values changed.
    void SyncAttached();
    // Moves the cached shapes of `body`'s colliders by `offset` (the world just moved it).
    void TranslateBody(const Rigidbody& body, const Vec3& offset);

    // Indices of the entries whose box touches `box`, ascending (collider creation order);
    // `out` is cleared first.
    void Gather(const Bounds& box, std::vector<int>& out);

private:
    void Refresh(ColliderEntry& entry) const;
    Rigidbody* FindBody(const Collider& collider) const;
    void RebuildLayout();

    std::vector<ColliderEntry> entries_;
    std::vector<Rigidbody*> bodies_;
    std::vector<std::pair<const GameObject*, Rigidbody*>>
        bodyByObject_;  // by address: lookups only
    std::vector<int> attached_;
    std::vector<ShapeSource> attachedSources_;       // parallel to attached_
    std::uint64_t syncedEpoch_ = ~std::uint64_t{0};  // transform epoch of the last SyncAttached
    std::vector<int> statics_;
    ColliderGrid grid_;
    bool layoutDirty_ = true;  // entries or attachments changed: lists and grid are stale
};

}  // namespace ab
