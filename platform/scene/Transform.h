#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Mathf.h"
#include "platform/scene/TransformWatcher.h"

namespace ab {

class GameObject;
enum class SceneSlot;

// Position, rotation and scale of an object relative to its parent, and the ordered list of its
// children. Units are world units (about one metre); rotations are unit quaternions; +Z is
// forward.
//
// World values are computed from the parent chain when first asked for and kept until the
// transform or an ancestor changes: every change marks the changed transform and its subtree
// stale (a subtree already stale is not walked again), so reading a world pose costs one
// matrix product per stale level and nothing when clean. The kept values are the very numbers a
// fresh computation gives. Watchers (TransformWatcher) hear of changes the same way.
class Transform {
public:
    explicit Transform(GameObject& owner) : owner_(&owner) {}
    Transform(const Transform&) = delete;
    Transform& operator=(const Transform&) = delete;

    GameObject& gameObject() const { return *owner_; }
    std::weak_ptr<void> aliveToken() const;

    const Vec3& localPosition() const { return localPosition_; }
    const Quat& localRotation() const { return localRotation_; }
    const Vec3& localScale() const { return localScale_; }
    void SetLocalPosition(const Vec3& p) {
        localPosition_ = p;
        MarkChanged();
    }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = q;
        MarkChanged();
    }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        MarkChanged();
    }

    // Watchers of this transform's world pose (see TransformWatcher); a watcher is added once.
    void AddWatcher(TransformWatcher& watcher);
    void RemoveWatcher(TransformWatcher& watcher);
    // The watchers have read the current world pose: the next change tells them again.
    void AcknowledgeWatch();

    Vec3 position() const;
    Quat rotation() const;
    Vec3 lossyScale() const;
    void SetPosition(const Vec3& world);
    void SetRotation(const Quat& world);
    void SetPositionAndRotation(const Vec3& p, const Quat& q) {
        SetPosition(p);
        SetRotation(q);
    }

    Vec3 forward() const { return Mathf::Forward(rotation()); }
    Vec3 right() const { return Mathf::Right(rotation()); }
    Vec3 up() const { return Mathf::Up(rotation()); }
    // Turns so forward points at the world point (up as close to `up` as possible).
    void LookAt(const Vec3& worldPoint, const Vec3& up = Vec3{0, 1, 0});

    const glm::mat4& localToWorldMatrix() const;
    Vec3 TransformPoint(const Vec3& local) const;
    Vec3 InverseTransformPoint(const Vec3& world) const;
    Vec3 TransformDirection(const Vec3& local) const { return rotation() * local; }

    Transform* parent() const { return parent_; }
    // Re-parents (nullptr = scene root). With worldPositionStays the world pose is kept,
    // otherwise the local values are. Cycles are refused (returns false).
    bool SetParent(Transform* parent, bool worldPositionStays = true);
    Transform* root();

    int childCount() const { return static_cast<int>(children_.size()); }
    Transform* GetChild(int index) const { return children_.at(static_cast<size_t>(index)); }
    const std::vector<Transform*>& children() const { return children_; }
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    bool IsChildOf(const Transform& ancestor) const;  // true for itself too

    // Finds a descendant by a path of child names ("Canvas/Panel/Button"), first match in
    // child order at every level; nullptr when none.
    Transform* Find(std::string_view path) const;

private:
    friend class GameObject;
    friend class Engine;
    void DetachFromParent();
    static constexpr size_t kMinChildCapacity = 8;
    void AddChild(Transform* child);
    void SetSlot(SceneSlot slot);  // this subtree's scene slot
    // Marks this transform and its subtree stale, telling watchers that were up to date.
    void MarkChanged();

    // Stale bits. Invariant: a bit set on a transform is set on all its descendants, so a
    // transform whose bit is clear has a clean chain of ancestors for that bit.
    // kStaleInverse and kStalePosition are the exceptions: the one is cleared only with the
    // matrix of this transform, the other with its parent's, and so with all ancestors' matrices,
    // which is what MarkChanged's stop at a wholly stale one needs.
    enum StaleBits : unsigned char {
        kStaleMatrix = 1,     // world_ must be recomputed
        kStaleRotation = 2,   // worldRotation_ must be recomputed
        kStaleWatch = 4,      // watchers were told and have not acknowledged yet
        kStaleInverse = 8,    // worldInverse_ must be recomputed
        kStalePosition = 16,  // worldPosition_ must be recomputed
        kStaleAll = 31,
    };
    const glm::mat4& worldToLocalMatrix() const;  // the inverse of localToWorldMatrix
    void Unstale(unsigned char bits) const {
        stale_ &= static_cast<unsigned char>(~bits);
        if (parent_) parent_->childrenStale_ = false;
    }

    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
    mutable glm::mat4 world_{1.f};
    mutable glm::mat4 worldInverse_{1.f};  // kept, as world_ is: placing children needs it
    mutable Quat worldRotation_{1, 0, 0, 0};
    // The parent's TransformPoint of the local position (the very numbers position() gave when
    // it computed them each time): read far more often than a child moves.
    mutable Vec3 worldPosition_{0};
    mutable unsigned char stale_ = kStaleAll;
    // True only while every child is wholly stale (stale_ == kStaleAll): a change here then has
    // no child to visit. Set by MarkChanged, cleared by a new child and by a child clearing
    // any of its bits (Unstale), so a model of many parts moved every frame costs one visit.
    mutable bool childrenStale_ = false;
    TransformWatcher* watchers_ = nullptr;  // a chain through TransformWatcher::nextWatcher_
};

}  // namespace ab
