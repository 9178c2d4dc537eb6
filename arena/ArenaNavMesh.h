#pragma once

#include <memory>

#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshGeometry.h"

namespace ab {

struct ArenaLayout;

// The navigation mesh of an arena, built from the same layout data its colliders come from:
// the arena's floor rectangles and the bonus island's floor are walkable; walls, obstacles and
// chests are solid. The island lies far from the arena, so its surface is a separate patch no
// walker on the arena can reach (the user gets there by a warp).
class ArenaNavMesh {
public:
    static NavMeshGeometry Geometry(const ArenaLayout& layout);

    // Builds the mesh and checks that every spawn point stands on it. A failed build or a spawn
    // point off the mesh throws ContentError naming the layout file (and the spawn point).
    static std::shared_ptr<const NavMesh> Build(const ArenaLayout& layout);
};

}  // namespace ab
