/*
 * Measures a picture by walking its RGBA bytes in steps of four and comparing only red, green and
 * blue, so alpha never affects either count.
 */
#include "platform/render/PixelImage.h"

#include <cstdlib>
#include <unordered_set>

namespace ab {

int PixelImage::CountDiffering(const Color& c, int tolerance) const {
    const int ref[3] = {Mathf::RoundToInt(c.r * 255.f), Mathf::RoundToInt(c.g * 255.f),
                        Mathf::RoundToInt(c.b * 255.f)};
    int n = 0;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4)
        for (int k = 0; k < 3; ++k)
            if (std::abs(static_cast<int>(rgba[i + static_cast<size_t>(k)]) - ref[k]) > tolerance) {
                ++n;
                // One channel out of tolerance is enough, and leaving here counts the pixel once.
                break;
            }
    return n;
}

int PixelImage::DistinctColours(int limit) const {
    std::unordered_set<std::uint32_t> seen;
    for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
        seen.insert(static_cast<std::uint32_t>(rgba[i]) << 16 |
                    static_cast<std::uint32_t>(rgba[i + 1]) << 8 | rgba[i + 2]);
        // Stopping at the limit bounds both the time and the set's size.
        if (static_cast<int>(seen.size()) >= limit) break;
    }
    return static_cast<int>(seen.size());
}

}  // namespace ab
