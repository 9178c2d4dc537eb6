#pragma once

#include <span>
#include <vector>

#include "art/arena/ArenaTheme.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// What lies around an arena: the arena's floors stand as raised platforms on a wide lower
// ground in the theme's colours, with scenery scattered on it (trees, houses, pines, rocks and
// cacti, pillars and glowing crystals), so the follow camera near an edge shows land, not the
// empty sky. Purely a look: no collider, no layer, no component that runs, nothing random (the
// scatter is a fixed pattern), so the battle plays exactly as without it.
//
// Units are world units; the floors' tops are at y = 0 and their slabs reach down to
// -floorThickness, where the platform's foundation starts.
class ArenaBackdrop {
public:
    struct Footprint {  // one floor rectangle seen from above
        Vec2 center{0};
        Vec2 size{0};  // x and z extents
    };

    static constexpr float kGroundDrop = 4.f;        // the lower ground's top, below the floors
    static constexpr float kGroundExtent = 320.f;    // across; the camera never sees its edge
    static constexpr float kSceneryBand = 24.f;      // scenery reaches this far past the floors
    static constexpr float kSceneryClearance = 3.f;  // and keeps this far from any floor
    static constexpr float kScenerySpacing = 9.f;    // grid step of the scatter
    // The ground stops this far inside each floor's edge: the rest under a floor is hidden by
    // its foundation, and leaving it out spares the rasteriser land nobody sees.
    static constexpr float kGroundUnderlap = 0.5f;

    // Builds "Backdrop" under `parent`: the ground, one foundation under each footprint and the
    // scenery. Returns the root.
    static GameObject* Build(Engine& engine, Transform* parent, const ArenaTheme& theme,
                             std::span<const Footprint> floors, float floorThickness);

    // The lower ground as few rectangles: the kGroundExtent square less each footprint shrunk
    // by kGroundUnderlap (overlapping footprints are fine); the rectangles do not overlap.
    static std::vector<Footprint> GroundPieces(std::span<const Footprint> floors);
};

}  // namespace ab
