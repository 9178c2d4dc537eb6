#pragma once

#include <memory>
#include <string>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshGeometry.h"
#include "platform/navigation/NavMeshSettings.h"

namespace ab {

// What a build gives back: the mesh, or a message saying why there is none.
struct NavMeshBuildResult {
    std::shared_ptr<const NavMesh> mesh;  // null when the build failed
    std::string error;                    // empty when the build succeeded
    bool ok() const { return mesh != nullptr; }
};

// Builds a navigation mesh with Recast: rasterises the floor and obstacle triangles into a voxel
// grid, keeps the surfaces a character of the settings' size can stand on (eroded by its radius
// so walls keep their distance), and turns them into one Detour tile. Any failure - bad settings,
// bad or empty geometry, no walkable surface left, a grid too large - comes back as an error
// result; nothing throws and nothing is left half built. A 40 x 40 arena builds in a few ms.
class NavMeshBuilder {
public:
    static NavMeshBuildResult Build(const NavMeshGeometry& geometry,
                                    const NavMeshSettings& settings = {});
};

}  // namespace ab
