#pragma once

#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>

namespace ab {

using LayerMask = std::uint32_t;

// Named physics layers, 0..31. The game's own layers have fixed numbers so saved scenes and
// tests agree; other names get the next free number when first asked for.
class Layers {
public:
    static constexpr int kDefault = 0;
    static constexpr int kIgnoreRaycast = 2;
    static constexpr int kUi = 5;
    static constexpr int kCharacter = 8;
    static constexpr int kChest = 9;
    static constexpr int kWalls = 10;
    static constexpr int kGround = 11;
    static constexpr int kRune = 12;
    static constexpr int kZone = 13;
    static constexpr int kSensor = 14;
    static constexpr int kCount = 32;

    // The layer number of a name; -1 when the name is unknown and all 32 layers are taken.
    static int NameToLayer(std::string_view name);
    static std::string LayerToName(int layer);
    static LayerMask Mask(std::initializer_list<std::string_view> names);
    static constexpr LayerMask Bit(int layer) { return LayerMask{1} << layer; }
    static constexpr LayerMask kAll = ~LayerMask{0};
};

}  // namespace ab
