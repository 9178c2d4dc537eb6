#pragma once

#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

#include <glm/mat4x4.hpp>

#include "platform/core/Mathf.h"

namespace ab {

class GameObject;

// Position, rotation and scale of an object relative to its parent, and the ordered list of its
// children. World values are computed from the parent chain on demand. Units are world units
// (about one metre); rotations are unit quaternions; +Z is forward.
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
        ++changeEpoch_;
    }
    void SetLocalRotation(const Quat& q) {
        localRotation_ = q;
        ++changeEpoch_;
    }
    void SetLocalScale(const Vec3& s) {
        localScale_ = s;
        ++changeEpoch_;
    }
    // Rises with every change of any transform in the process (pose or parent), so caches of
    // world poses can tell cheaply that nothing moved.
    static std::uint64_t changeEpoch() { return changeEpoch_; }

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

    glm::mat4 localToWorldMatrix() const;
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

    static inline std::uint64_t changeEpoch_ = 0;
    GameObject* owner_;
    Transform* parent_ = nullptr;
    std::vector<Transform*> children_;
    Vec3 localPosition_{0};
    Quat localRotation_{1, 0, 0, 0};
    Vec3 localScale_{1};
};

}  // namespace ab
