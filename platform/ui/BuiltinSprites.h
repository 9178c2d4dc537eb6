#pragma once

#include <array>
#include <string_view>

namespace ab {

class SpriteRegistry;

// The icons the UI can draw without image files, each from a few shapes fitted into the
// largest centred square of the image's rectangle and tinted with the image colour:
//   Icons/Circle Icons/Ring Icons/Star Icons/Heart Icons/Skull Icons/Coin Icons/Lock
//   Icons/Play Icons/Cross Icons/Check Icons/Bolt Icons/Flame Icons/Sword Icons/Shield
//   Icons/Arrow
// Circle, Ring, Coin, Star, Shield and Play give their outline, so fills showing them keep
// their shape (see SpriteRegistry).
class BuiltinSprites {
public:
    static constexpr std::array<std::string_view, 15> kNames = {
        "Icons/Circle", "Icons/Ring",  "Icons/Star",  "Icons/Heart",  "Icons/Skull",
        "Icons/Coin",   "Icons/Lock",  "Icons/Play",  "Icons/Cross",  "Icons/Check",
        "Icons/Bolt",   "Icons/Flame", "Icons/Sword", "Icons/Shield", "Icons/Arrow"};

    static void RegisterAll(SpriteRegistry& registry);
};

}  // namespace ab
