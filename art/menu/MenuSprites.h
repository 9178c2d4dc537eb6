#pragma once

#include <string_view>

namespace ab {

class SpriteRegistry;

// The menus' own shapes, drawn like the built-in icons and tinted by the image colour:
//   Menu/Panel    a rounded panel with a lighter rim, a soft gloss on its upper half and a
//                 drop shadow
//   Menu/Button   a chunky game button: face, a darker lip below it, a gloss band and a rim
//   Menu/Pill     a fully rounded dark capsule with a thin rim (balances, badges)
//   Menu/Card     an item card: a dark face framed in the colour, with a glow of the colour
//                 rising from its foot
//   Menu/Frame    just the rounded rim in the colour (selection highlights)
//   Menu/Glow     a soft round spot fading out from the middle
//   Menu/Tab      a panel header strip rounded at the top only
class MenuSprites {
public:
    static constexpr std::string_view kPanel = "Menu/Panel";
    static constexpr std::string_view kButton = "Menu/Button";
    static constexpr std::string_view kPill = "Menu/Pill";
    static constexpr std::string_view kCard = "Menu/Card";
    static constexpr std::string_view kFrame = "Menu/Frame";
    static constexpr std::string_view kGlow = "Menu/Glow";
    static constexpr std::string_view kTab = "Menu/Tab";

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
