#pragma once

namespace ab {

class Transform;

// Something that keeps a copy of values derived from a transform's world pose (a collider's
// world shape) and wants to hear when that pose may have changed: the transform's own local
// values, its parent, or any ancestor's. Registered on one transform with
// Transform::AddWatcher; told at most once between two Transform::AcknowledgeWatch calls.
// A watcher must remove itself before it or its transform goes away.
class TransformWatcher {
public:
    // Called from inside the transform setter that made the change: record, do not read back.
    virtual void OnTransformChanged(Transform& transform) = 0;

protected:
    TransformWatcher() = default;
    ~TransformWatcher() = default;
    TransformWatcher(const TransformWatcher&) = default;
    TransformWatcher& operator=(const TransformWatcher&) = default;

private:
    friend class Transform;
    TransformWatcher* nextWatcher_ = nullptr;  // the next watcher of the same transform
};

}  // namespace ab
