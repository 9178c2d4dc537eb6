#pragma once

#include <memory>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/render/Material.h"
#include "platform/render/Mesh.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// Small helpers the procedural looks are written with: a named part (an object with a
// MeshRenderer) or an empty joint under a parent, at a local pose. Positions and sizes are in
// world units relative to the parent; rotations are Euler angles in degrees applied yaw (Y),
// then pitch (X), then roll (Z).
class ModelKit {
public:
    explicit ModelKit(Engine& engine) : engine_(engine) {}

    GameObject* Part(Transform& parent, std::string name, const std::shared_ptr<const Mesh>& mesh,
                     const std::shared_ptr<Material>& material, const Vec3& position,
                     const Vec3& size, const Vec3& eulerDegrees = Vec3{0}) const;
    Transform& Joint(Transform& parent, std::string name, const Vec3& position,
                     const Vec3& eulerDegrees = Vec3{0}) const;
    Engine& engine() const { return engine_; }

    static Quat Euler(const Vec3& degrees);

private:
    Engine& engine_;
};

}  // namespace ab
