#pragma once

#include "art/arena/ArenaTheme.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// Builders for an arena's solid geometry in a theme's dress. Positions and sizes are world units
// in `parent`'s space; yaw turns about Y in degrees. Each root carries the main MeshRenderer
// (the part a see-through wall switches) scaled to the box; theme dressing hangs under it.
// Colliders are the game's business: the box is centred on `center` with `size`, as built.
class ArenaProps {
public:
    // A floor slab whose top face is centred on `topCenter`; size.y is its thickness.
    static GameObject* BuildFloor(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                  const Vec3& topCenter, const Vec3& size);
    // A boundary wall: one renderer, nothing else (so it turns see-through as a whole).
    static GameObject* BuildWall(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                 const Vec3& center, const Vec3& size, float yawDegrees = 0);
    // A block inside the arena (hedge, crate, snowy rock, sandstone block, dungeon block);
    // `variant` picks between the theme's dressings.
    static GameObject* BuildObstacle(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                     const Vec3& center, const Vec3& size, float yawDegrees = 0,
                                     int variant = 0);
};

}  // namespace ab
