/*
 * Maps layer names to numbers through one table, built on first use and shared by the lookups, in
 * which an empty string marks a free number.
 */
#include "platform/scene/Layers.h"

#include <array>

namespace ab {
namespace {

std::array<std::string, Layers::kCount>& Names() {
    static std::array<std::string, Layers::kCount> names = [] {
        std::array<std::string, Layers::kCount> n{};
        n[0] = "Default";
        n[1] = "TransparentFX";
        n[2] = "Ignore Raycast";
        n[4] = "Water";
        n[5] = "UI";
        n[8] = "Character";
        n[9] = "Chest";
        n[10] = "Walls";
        n[11] = "Ground";
        n[12] = "Rune";
        n[13] = "Zone";
        n[14] = "Sensor";
        return n;
    }();
    return names;
}

}  // namespace

int Layers::NameToLayer(std::string_view name) {
    auto& names = Names();
    for (int i = 0; i < kCount; ++i)
        if (names[i] == name) return i;
    // New names claim numbers from 16 up, so the gaps below (3, 6, 7 and 15) are not handed out.
    for (int i = 16; i < kCount; ++i) {
        if (names[i].empty()) {
            names[i] = std::string(name);
            return i;
        }
    }
    return -1;
}

std::string Layers::LayerToName(int layer) {
    return layer >= 0 && layer < kCount ? Names()[layer] : std::string();
}

LayerMask Layers::Mask(std::initializer_list<std::string_view> names) {
    LayerMask m = 0;
    // Building a mask can register new names; one that gets no number adds no bit. "Walls" and
    // "Ground" give bits 10 and 11, 0xC00.
    for (auto n : names)
        if (const int l = NameToLayer(n); l >= 0) m |= Bit(l);
    return m;
}

}  // namespace ab
