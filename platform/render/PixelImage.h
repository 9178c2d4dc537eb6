#pragma once

#include <cstdint>
#include <vector>

#include "platform/core/Mathf.h"

namespace ab {

// An RGBA8 picture, top row first (as image files store it).
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> rgba;  // width * height * 4 bytes

    bool empty() const { return width <= 0 || height <= 0; }
    const std::uint8_t* At(int x, int y) const {
        return &rgba[(static_cast<size_t>(y) * static_cast<size_t>(width) +
                      static_cast<size_t>(x)) *
                     4];
    }
    // How many pixels differ from `colour` by more than `tolerance` (0..255) in any channel.
    int CountDiffering(const Color& colour, int tolerance = 8) const;
    // How many different colours appear (exact RGB), up to `limit`.
    int DistinctColours(int limit = 1 << 20) const;
};

}  // namespace ab
