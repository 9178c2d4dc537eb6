/*
 * Holds the poses of a scene tree as local values and derives world values from them on demand.
 * Setters store local values and call MarkChanged, which sets stale bits and tells watchers;
 * getters such as localToWorldMatrix recompute through the parent and clear their own bit with
 * Unstale. World-space setters convert through the parent first. SetParent combines these steps:
 * it reads the old world pose, relinks the tree and, if asked, writes that pose back in the new
 * parent's space.
 */
#include "platform/scene/Transform.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

std::weak_ptr<void> Transform::aliveToken() const {
    return owner_->aliveToken();
}

const glm::mat4& Transform::localToWorldMatrix() const {
    if (stale_ & kStaleMatrix) {
        const glm::mat4 local = glm::translate(glm::mat4(1.f), localPosition_) *
                                glm::toMat4(localRotation_) *
                                glm::scale(glm::mat4(1.f), localScale_);
        // The parent's matrix is brought up to date first, so this bit is cleared only when it is
        // clear on the ancestors too.
        world_ = parent_ ? parent_->localToWorldMatrix() * local : local;
        Unstale(kStaleMatrix);
    }
    return world_;
}

const glm::mat4& Transform::worldToLocalMatrix() const {
    if (stale_ & kStaleInverse) {
        worldInverse_ = glm::inverse(localToWorldMatrix());
        Unstale(kStaleInverse);
    }
    return worldInverse_;
}

Vec3 Transform::position() const {
    if (!parent_) return localPosition_;
    if (stale_ & kStalePosition) {
        worldPosition_ = parent_->TransformPoint(localPosition_);
        Unstale(kStalePosition);
    }
    return worldPosition_;
}

Quat Transform::rotation() const {
    if (!parent_) return localRotation_;
    if (stale_ & kStaleRotation) {
        worldRotation_ = parent_->rotation() * localRotation_;
        Unstale(kStaleRotation);
    }
    return worldRotation_;
}

void Transform::SetSlot(SceneSlot slot) {
    owner_->slot_ = slot;
    for (Transform* c : children_)
        c->SetSlot(slot);
}

void Transform::AddChild(Transform* child) {
    // Effects and abilities move between parents all game long: start with room for a few, so
    // such moves stop allocating early.
    if (children_.size() == children_.capacity())
        children_.reserve(std::max(kMinChildCapacity, 2 * children_.size()));
    children_.push_back(child);
    // The new child may hold clean bits, so the next change here has to visit it.
    childrenStale_ = false;
}

void Transform::MarkChanged() {
    if (stale_ == kStaleAll) return;  // the whole subtree is stale already
    // Read before the next line sets the watch bit along with the others; afterwards it would
    // always say the watchers had been told.
    const bool tell = !(stale_ & kStaleWatch);
    stale_ = kStaleAll;
    if (tell)
        for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_)
            w->OnTransformChanged(*this);
    if (childrenStale_) return;
    for (Transform* c : children_)
        c->MarkChanged();
    childrenStale_ = true;
}

// Leaves kStaleWatch as it is: a watcher added while that bit is set hears nothing until
// AcknowledgeWatch clears it.
void Transform::AddWatcher(TransformWatcher& watcher) {
    // Linking a watcher twice would close the chain into a loop, and MarkChanged would never reach
    // its end.
    for (TransformWatcher* w = watchers_; w; w = w->nextWatcher_)
        if (w == &watcher) return;
    watcher.nextWatcher_ = watchers_;
    watchers_ = &watcher;
}

void Transform::RemoveWatcher(TransformWatcher& watcher) {
    for (TransformWatcher** link = &watchers_; *link; link = &(*link)->nextWatcher_) {
        if (*link == &watcher) {
            *link = watcher.nextWatcher_;
            watcher.nextWatcher_ = nullptr;
            return;
        }
    }
}

void Transform::AcknowledgeWatch() {
    // Clearing up the chain keeps the invariant: no ancestor is left marked above a clean child.
    for (Transform* t = this; t && (t->stale_ & kStaleWatch); t = t->parent_)
        t->Unstale(kStaleWatch);
}

Vec3 Transform::lossyScale() const {
    // Multiplies axis by axis and ignores rotation, so the shear of a turned child under an
    // unevenly scaled parent is not shown.
    return parent_ ? parent_->lossyScale() * localScale_ : localScale_;
}

Vec3 Transform::TransformPoint(const Vec3& local) const {
    return Vec3(localToWorldMatrix() * glm::vec4(local, 1.f));
}

Vec3 Transform::InverseTransformPoint(const Vec3& world) const {
    return Vec3(worldToLocalMatrix() * glm::vec4(world, 1.f));
}

void Transform::SetPosition(const Vec3& world) {
    // Needs an invertible parent matrix; a zero scale on an ancestor leaves no usable inverse.
    localPosition_ = parent_ ? parent_->InverseTransformPoint(world) : world;
    MarkChanged();
}

void Transform::SetRotation(const Quat& world) {
    // World is parent times local, so local is the parent's inverse times world. Normalizing keeps
    // rounding errors from building up; a root stores the value as given, so callers must pass a
    // unit quaternion.
    localRotation_ = parent_ ? glm::normalize(glm::inverse(parent_->rotation()) * world) : world;
    MarkChanged();
}

void Transform::LookAt(const Vec3& worldPoint, const Vec3& up) {
    const Vec3 dir = worldPoint - position();
    // A point at the transform's own position gives no direction, so the rotation is then left
    // alone.
    if (glm::length(dir) > Mathf::kEpsilon) SetRotation(Mathf::LookRotation(dir, up));
}

Transform* Transform::root() {
    Transform* t = this;
    while (t->parent_)
        t = t->parent_;
    return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
    for (const Transform* t = this; t; t = t->parent_)
        if (t == &ancestor) return true;
    return false;
}

void Transform::DetachFromParent() {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    siblings.erase(std::remove(siblings.begin(), siblings.end(), this), siblings.end());
    parent_ = nullptr;
    MarkChanged();
}

bool Transform::SetParent(Transform* parent, bool worldPositionStays) {
    if (parent == parent_) return true;
    // IsChildOf is true for the transform itself, so this refuses self-parenting as well as a
    // descendant as parent.
    if (parent && parent->IsChildOf(*this)) return false;
    // Both must be read before detaching, while the old parent chain still defines them.
    const Vec3 worldPos = position();
    const Quat worldRot = rotation();
    DetachFromParent();
    if (parent) {
        parent_ = parent;
        parent->AddChild(this);
        MarkChanged();
        // A child of an object on its way out goes with it.
        if (parent->owner_->destroyRequested_) owner_->engine().Destroy(owner_);
    }
    if (worldPositionStays) {
        // Scale is not converted: a root of scale 1 moved under a parent of scale 2 keeps its
        // place but doubles in size.
        SetPosition(worldPos);
        SetRotation(worldRot);
    }
    GameObject& obj = *owner_;
    // A child belongs to its parent's scene; a new root stays where it was.
    if (parent) SetSlot(parent->owner_->slot_);
    obj.RefreshActiveInHierarchy(parent ? parent->owner_->activeInHierarchy() : true);
    return true;
}

int Transform::GetSiblingIndex() const {
    if (!parent_) return 0;
    const auto& s = parent_->children_;
    return static_cast<int>(std::find(s.begin(), s.end(), this) - s.begin());
}

void Transform::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& s = parent_->children_;
    s.erase(std::remove(s.begin(), s.end(), this), s.end());
    // Clamped after the removal, so the index counts the other siblings only: in A, B, C, moving A
    // to 2 or to 5 gives B, C, A.
    index = std::clamp(index, 0, static_cast<int>(s.size()));
    s.insert(s.begin() + index, this);
}

Transform* Transform::Find(std::string_view path) const {
    const Transform* current = this;
    while (!path.empty()) {
        const size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        const Transform* next = nullptr;
        // The search does not back up: if two children are named A and only the second has a B,
        // "A/B" finds nothing. An empty path returns this transform.
        for (Transform* c : current->children_) {
            if (c->owner_->name() == name) {
                next = c;
                break;
            }
        }
        if (!next) return nullptr;
        current = next;
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
    }
    return const_cast<Transform*>(current);
}

}  // namespace ab
