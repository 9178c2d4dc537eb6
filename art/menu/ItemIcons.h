#pragma once

#include <string>
#include <string_view>

namespace ab {

class SpriteRegistry;

// Portraits of the catalogue's items for the selection cells, drawn from shapes and tinted by
// the image colour (white shows them as they are; a darker tint dims a locked item):
//   Items/<character>  the character's head and shoulders in its own colours: skin, clothes,
//                      hair and beard, and the silhouette of its headgear (helmet, hat, hood,
//                      crown …), from the character's look (CharacterLookTable)
//   Items/<weapon>     the weapon laid across the icon from grip to tip in the shape of its
//                      family (sword, rapier, club, axe, great axe, hammer, katana, polearm,
//                      spear, twin blade), in steel, wood, bone or crystal
class ItemIcons {
public:
    static std::string Name(std::string_view item) { return "Items/" + std::string(item); }
    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
