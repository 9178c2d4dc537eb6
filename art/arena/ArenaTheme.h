#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/render/Material.h"

namespace ab {

// The five looks of the league's zones, in zone order.
enum class ArenaThemeId { Meadow = 0, Shambles = 1, Tundra = 2, Desert = 3, Dungeon = 4 };

// What an arena of one zone is dressed in: surface materials, the sky and the sun. Materials
// are shared by every arena of the theme; walls switch to `wall`'s see-through variant.
struct ArenaTheme {
    ArenaThemeId id = ArenaThemeId::Meadow;
    std::string name;                    // "Meadow", "Shambles", "Tundra", "Desert", "Dungeon"
    std::shared_ptr<Material> floor;     // ground tiles
    std::shared_ptr<Material> wall;      // boundary walls
    std::shared_ptr<Material> obstacle;  // blocks and crates inside the arena
    std::shared_ptr<Material> prop;      // wood or stone of chests, stalls, pedestals
    std::shared_ptr<Material> trim;      // caps, bands, metal fittings
    std::shared_ptr<Material> accent;    // the theme's glowing colour (runes, torches, portal)
    std::uint32_t decoration = 0;        // colour of small dressings (grass, snow, moss)
    Color sky{0.5f, 0.7f, 0.9f, 1};      // camera background
    Color sun{1, 1, 1, 1};
    float sunIntensity = 1.f;
    Vec3 sunEulerDegrees{50, -30, 0};  // pitch down, yaw
    Color skyAmbient{0.4f, 0.45f, 0.5f, 1};
    Color groundAmbient{0.25f, 0.22f, 0.2f, 1};
    float fogStart = 40.f;
    float fogEnd = 0.f;  // <= fogStart: no fog
};

}  // namespace ab
