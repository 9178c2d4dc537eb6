#pragma once

#include <string_view>

namespace ab {

class SpriteRegistry;

// The menus' icons, drawn from shapes and tinted by the image colour like the built-in ones:
//   MenuIcons/Person   a head and shoulders (characters)
//   MenuIcons/Scroll   a rolled parchment with lines (quests)
//   MenuIcons/Plus     a plus sign (more coins)
//   MenuIcons/Exit     an open door with an arrow walking out of it (quit)
//   MenuIcons/Chart    three rising bars (stats)
//   MenuIcons/Trophy   a cup on a stand (league)
//   MenuIcons/Pencil   a pencil (edit the nickname)
//   MenuIcons/Crown    a crown with three points (legendary, league badges)
//   MenuIcons/Gift     a wrapped box with a bow (daily rewards)
//   MenuIcons/Info     an "i" in a circle (terms)
//   MenuIcons/Back     an arrow pointing left (back)
//   MenuIcons/Speed    a running boot with speed lines (move speed)
class MenuIcons {
public:
    static constexpr std::string_view kPerson = "MenuIcons/Person";
    static constexpr std::string_view kScroll = "MenuIcons/Scroll";
    static constexpr std::string_view kPlus = "MenuIcons/Plus";
    static constexpr std::string_view kExit = "MenuIcons/Exit";
    static constexpr std::string_view kChart = "MenuIcons/Chart";
    static constexpr std::string_view kTrophy = "MenuIcons/Trophy";
    static constexpr std::string_view kPencil = "MenuIcons/Pencil";
    static constexpr std::string_view kCrown = "MenuIcons/Crown";
    static constexpr std::string_view kGift = "MenuIcons/Gift";
    static constexpr std::string_view kInfo = "MenuIcons/Info";
    static constexpr std::string_view kBack = "MenuIcons/Back";
    static constexpr std::string_view kSpeed = "MenuIcons/Speed";

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
