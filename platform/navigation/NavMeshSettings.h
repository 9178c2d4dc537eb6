#pragma once

#include <string>

namespace ab {

// How a navigation mesh is built: the size of the characters that walk it and the resolution of
// the voxel grid Recast rasterises the arena into. Lengths are world units (about one metre),
// angles degrees. The defaults suit the game's combatants (radius about 0.5, height about 2) on
// arenas of a few dozen units across.
struct NavMeshSettings {
    // ---- the walking character ----------------------------------------------------------
    float agentHeight = 2.0f;     // > 0: lower ceilings block the way
    float agentRadius = 0.5f;     // >= 0: walls and obstacles keep this clearance
    float agentMaxClimb = 0.4f;   // >= 0: steps up to this height are walkable
    float agentMaxSlope = 45.0f;  // 0..90: steeper floor is not walkable

    // ---- the voxel grid -----------------------------------------------------------------
    float cellSize = 0.25f;   // > 0: horizontal voxel size; half the radius keeps it exact
    float cellHeight = 0.1f;  // > 0: vertical voxel size

    // ---- polygon shaping ----------------------------------------------------------------
    float regionMinSize = 8.0f;         // >= 0, cells: smaller isolated islands are dropped
    float regionMergeSize = 20.0f;      // >= 0, cells: smaller regions merge into neighbours
    float edgeMaxLength = 12.0f;        // >= 0: longer outline edges are split (0 = never)
    float edgeMaxError = 1.3f;          // >= 0.1, cells: how far an outline may leave the voxels
    int maxVertsPerPoly = 6;            // 3..6
    float detailSampleDistance = 6.0f;  // 0 or >= 0.9, cells: height sampling of the surface
    float detailSampleMaxError = 1.0f;  // >= 0, cell heights

    // The grid may hold at most this many columns (a guard against a mistyped cell size).
    static constexpr long long kMaxGridCells = 4096LL * 4096LL;

    // Empty when every value is within its range, otherwise a message naming the first bad one.
    std::string Validate() const;
};

}  // namespace ab
