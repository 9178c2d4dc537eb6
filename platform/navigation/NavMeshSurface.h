#pragma once

#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/scene/Component.h"

namespace ab {

// Hands a scene's navigation mesh to the engine's NavigationWorld while the component is
// enabled. An arena builder builds the mesh from its floor and obstacle geometry
// (NavMeshBuilder) and puts this component on the arena's root object; because a scene loaded
// in the background wakes its components only when it activates, the new mesh replaces the
// old one exactly when the new arena takes over. Disabling or destroying it removes the mesh
// from the world if it is still the current one.
class NavMeshSurface : public Component {
public:
    explicit NavMeshSurface(std::shared_ptr<const NavMesh> mesh) : mesh_(std::move(mesh)) {}

    const std::shared_ptr<const NavMesh>& navMesh() const { return mesh_; }

    void OnEnable() override;
    void OnDisable() override;

private:
    std::shared_ptr<const NavMesh> mesh_;
};

}  // namespace ab
