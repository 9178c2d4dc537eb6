#pragma once

#include <array>
#include <string_view>

#include "platform/core/Mathf.h"

namespace ab {

class SpriteRegistry;

// The pictures of the league's five zones on the league map, small landscapes drawn from
// shapes in the zone's own colours (the image colour tints them):
//   Zones/Meadow    green hills under a sun        Zones/Shambles  ruined houses at dusk
//   Zones/Tundra    snowy peaks under a pale sky   Zones/Desert    dunes and a cactus
//   Zones/Dungeon   a torch-lit stone archway
class ZoneEmblems {
public:
    static constexpr std::array<std::string_view, 5> kNames{
        "Zones/Meadow", "Zones/Shambles", "Zones/Tundra", "Zones/Desert", "Zones/Dungeon"};
    // The frame colour of each zone's card, in zone order.
    static constexpr std::array<Color, 5> kColors{
        Color{0.36f, 0.72f, 0.32f, 1.f}, Color{0.62f, 0.46f, 0.32f, 1.f},
        Color{0.46f, 0.74f, 0.94f, 1.f}, Color{0.92f, 0.72f, 0.36f, 1.f},
        Color{0.52f, 0.34f, 0.78f, 1.f}};

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
