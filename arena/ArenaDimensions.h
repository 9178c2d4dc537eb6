#pragma once

#include "platform/core/Mathf.h"

namespace ab {

// Sizes of the scene objects an arena builder makes that the layout files do not give (world
// units). The looks come from the renderer; these are the colliders and navigation blockers that
// go with them.
struct ArenaDimensions {
    static constexpr float kFloorThickness = 1.f;  // floor slabs reach from y = -1 to 0
    // A chest's solid box (its look is about 0.9 wide); also blocks the navigation mesh, so
    // walkers go round chests instead of into them.
    inline static const Vec3 kChestSize{1.f, 0.9f, 0.7f};
    // The vendor's trigger reaches in front of its stall, so walking up to it is enough.
    inline static const Vec3 kVendorTriggerSize{3.f, 2.f, 3.f};
    inline static const Vec3 kPortalTriggerSize{2.4f, 3.f, 1.6f};
    // The safe zone's box collider: its height (the radius comes from the layout).
    static constexpr float kSafeZoneHeight = 6.f;
    static constexpr float kRunePointHeight = 0.f;  // runes appear on the floor at the point
};

}  // namespace ab
