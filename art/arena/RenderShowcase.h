#pragma once

#include <vector>

#include "art/arena/ArenaTheme.h"

namespace ab {

class Camera;
class Engine;
class GameObject;

// A complete sample arena for measuring and previewing the renderer: a theme's floor and
// walls, obstacles, chests, rune pedestals with runes, the bonus island's vendors and portal,
// combatants (catalogue models with catalogue weapons, ground rings and some effects running),
// the theme's sun and a main camera looking down on the middle like the follow camera.
// Used by the render benchmark, the render smoke test and the look preview; the game builds
// its arenas from data instead.
class RenderShowcase {
public:
    static constexpr float kArenaSize = 36.f;  // world units, square
    static constexpr int kObstacles = 30;

    struct Scene {
        Camera* camera = nullptr;
        std::vector<GameObject*> combatants;  // roots; each holds a "Models" child with one model
    };

    // `combatants` (0..20) get the catalogue characters in order, weapons in catalogue order.
    static Scene BuildArena(Engine& engine, const ArenaTheme& theme, int combatants);
};

}  // namespace ab
