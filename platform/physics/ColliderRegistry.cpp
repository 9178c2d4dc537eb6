#include "platform/physics/ColliderRegistry.h"

#include <algorithm>
#include <functional>

#include "platform/physics/Collider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/scene/GameObject.h"
#include "platform/scene/Transform.h"

namespace ab {
namespace {

auto ByOrder = [](const ColliderEntry& e, std::uint64_t order) { return e.order < order; };
auto ByBodyOrder = [](const Rigidbody* b, std::uint64_t order) {
    return b->creationOrder() < order;
};
// Objects by address, with std::less for a total order.
auto ByObject = [](const std::pair<const GameObject*, Rigidbody*>& p, const GameObject* o) {
    return std::less<const GameObject*>{}(p.first, o);
};

}  // namespace

void ColliderRegistry::Add(Collider& collider) {
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), collider.creationOrder(), ByOrder);
    if (it != entries_.end() && it->collider == &collider) return;
    ColliderEntry entry;
    entry.collider = &collider;
    entry.order = collider.creationOrder();
    entry.body = FindBody(collider);
    Refresh(entry);
    entries_.insert(it, entry);
    layoutDirty_ = true;
}

bool ColliderRegistry::Remove(const Collider& collider) {
    const auto it =
        std::lower_bound(entries_.begin(), entries_.end(), collider.creationOrder(), ByOrder);
    if (it == entries_.end() || it->collider != &collider) return false;
    entries_.erase(it);
    layoutDirty_ = true;
    return true;
}

void ColliderRegistry::AddBody(Rigidbody& body) {
    const auto it =
        std::lower_bound(bodies_.begin(), bodies_.end(), body.creationOrder(), ByBodyOrder);
    if (it != bodies_.end() && *it == &body) return;
    bodies_.insert(it, &body);
    const GameObject* object = &body.gameObject();
    bodyByObject_.insert(
        std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), object, ByObject),
        {object, &body});
    for (ColliderEntry& e : entries_)
        e.body = FindBody(*e.collider);
    layoutDirty_ = true;
}

bool ColliderRegistry::RemoveBody(const Rigidbody& body) {
    const auto it =
        std::lower_bound(bodies_.begin(), bodies_.end(), body.creationOrder(), ByBodyOrder);
    if (it == bodies_.end() || *it != &body) return false;
    bodies_.erase(it);
    std::erase_if(bodyByObject_, [&](const auto& p) { return p.second == &body; });
    for (ColliderEntry& e : entries_)
        if (e.body == &body) e.body = FindBody(*e.collider);
    layoutDirty_ = true;
    return true;
}

void ColliderRegistry::Clear() {
    entries_.clear();
    bodies_.clear();
    bodyByObject_.clear();
    layoutDirty_ = true;
}

Rigidbody* ColliderRegistry::FindBody(const Collider& collider) const {
    if (bodyByObject_.empty()) return nullptr;
    for (const Transform* t = &collider.transform(); t; t = t->parent()) {
        const GameObject* object = &t->gameObject();
        const auto it =
            std::lower_bound(bodyByObject_.begin(), bodyByObject_.end(), object, ByObject);
        if (it != bodyByObject_.end() && it->first == object) return it->second;
    }
    return nullptr;
}

void ColliderRegistry::Refresh(ColliderEntry& entry) const {
    entry.shape = entry.collider->worldShape();
    entry.aabb = entry.shape.Aabb();
}

const std::vector<int>& ColliderRegistry::attached() {
    if (layoutDirty_) RebuildLayout();
    return attached_;
}

void ColliderRegistry::RebuildLayout() {
    attached_.clear();
    statics_.clear();
    for (int i = 0; i < static_cast<int>(entries_.size()); ++i)
        (entries_[i].body ? attached_ : statics_).push_back(i);
    attachedSources_.assign(attached_.size(), ShapeSource{});
    grid_.Build(entries_, statics_);
    layoutDirty_ = false;
}

void ColliderRegistry::SyncAll() {
    for (ColliderEntry& e : entries_) {
        Rigidbody* body = FindBody(*e.collider);
        if (body != e.body) e.body = body, layoutDirty_ = true;
        const Bounds before = e.aabb;
        Refresh(e);
        if (!body && !(e.aabb == before)) layoutDirty_ = true;
    }
}

void ColliderRegistry::SyncAttached() {
    // When no transform has changed since the last sync, only the colliders' own shape values
    // can differ: skip walking their parent chains.
    const bool posesUnchanged = Transform::changeEpoch() == syncedEpoch_;
    const std::vector<int>& list = attached();
    for (size_t k = 0; k < list.size(); ++k) {
        ColliderEntry& e = entries_[list[k]];
        const ShapeSource& source = attachedSources_[k];
        if (posesUnchanged ? source.ParametersMatch(*e.collider) : source.Matches(*e.collider))
            continue;
        Refresh(e);
        attachedSources_[k].Record(*e.collider);
    }
    syncedEpoch_ = Transform::changeEpoch();
}

void ColliderRegistry::TranslateBody(const Rigidbody& body, const Vec3& offset) {
    for (int i : attached()) {
        ColliderEntry& e = entries_[i];
        if (e.body != &body) continue;
        e.shape.Translate(offset);
        e.aabb.center += offset;
    }
}

void ColliderRegistry::Gather(const Bounds& box, std::vector<int>& out) {
    out.clear();
    if (layoutDirty_) RebuildLayout();
    grid_.Query(box, entries_, out);
    for (int i : attached_)
        if (entries_[i].aabb.Intersects(box)) out.push_back(i);
    std::sort(out.begin(), out.end());
}

}  // namespace ab
