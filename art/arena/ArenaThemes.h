#pragma once

#include <string_view>

#include "art/arena/ArenaTheme.h"

namespace ab {

class Camera;
class Engine;
class GameObject;
class Transform;

// The table of zone themes and the scene lighting that goes with them. Zone 0 is the Meadow;
// zones 1–4 are the Shambles, the Tundra, the Desert and the Dungeon the game announces when
// the previous zone is passed.
class ArenaThemes {
public:
    static const ArenaTheme& Get(ArenaThemeId id);
    // The theme of a zone index 0..4 (out-of-range indices are clamped).
    static const ArenaTheme& ForZone(int zoneIndex);
    static const ArenaTheme* Find(std::string_view name);

    // Adds the theme's sun (a DirectionalLight) under `parent` and returns it.
    static GameObject* BuildSun(Engine& engine, Transform* parent, const ArenaTheme& theme);
    // Sets the camera's background to the theme's sky.
    static void ApplySky(Camera& camera, const ArenaTheme& theme);
};

}  // namespace ab
