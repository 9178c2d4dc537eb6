/*
 * Sets the component's mesh in the engine's NavigationWorld on enable and takes it out again on
 * disable.
 */
#include "platform/navigation/NavMeshSurface.h"

#include "platform/core/Log.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

void NavMeshSurface::OnEnable() {
    NavigationWorld* world = engine().Service<NavigationWorld>();
    if (!world) {
        Log::Warn("navigation: surface '{}' has no NavigationWorld in its engine",
                  gameObject().name());
        return;
    }
    world->SetNavMesh(mesh_);
}

void NavMeshSurface::OnDisable() {
    NavigationWorld* world = engine().Service<NavigationWorld>();
    // Another surface may have set its own mesh since; the comparison leaves that one in place.
    if (world && world->navMesh() == mesh_) world->SetNavMesh(nullptr);
}

}  // namespace ab
