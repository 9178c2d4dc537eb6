/*
 * Checks navigation settings against fixed ranges and returns the first problem as text, or an
 * empty string when there is none. The float fields with one plain range go through a table and
 * Check; the vertex count and the sampling distance, which do not fit such a row, follow.
 */
#include "platform/navigation/NavMeshSettings.h"

#include <cmath>

#include <fmt/format.h>

namespace ab {

namespace {

// NaN fails every comparison, so each check is written as "value is in range".
std::string Check(const char* name, float value, float low, float high) {
    if (std::isfinite(value) && value >= low && value <= high) return {};
    return fmt::format("navigation settings: {} is {} (expected {} to {})", name, value, low, high);
}

}  // namespace

std::string NavMeshSettings::Validate() const {
    constexpr float kHuge = 1e6f;
    struct Range {
        const char* name;
        float value, low, high;
    };
    // Row order decides which message wins when several values are bad. The 1e-3 lower bounds turn
    // "above zero" into a closed range that Check can test.
    const Range ranges[] = {
        {"agentHeight", agentHeight, 1e-3f, kHuge},
        {"agentRadius", agentRadius, 0.f, kHuge},
        {"agentMaxClimb", agentMaxClimb, 0.f, kHuge},
        {"agentMaxSlope", agentMaxSlope, 0.f, 90.f},
        {"cellSize", cellSize, 1e-3f, kHuge},
        {"cellHeight", cellHeight, 1e-3f, kHuge},
        {"regionMinSize", regionMinSize, 0.f, kHuge},
        {"regionMergeSize", regionMergeSize, 0.f, kHuge},
        {"edgeMaxLength", edgeMaxLength, 0.f, kHuge},
        {"edgeMaxError", edgeMaxError, 0.1f, kHuge},
        {"detailSampleMaxError", detailSampleMaxError, 0.f, kHuge},
    };
    for (const Range& r : ranges)
        if (std::string e = Check(r.name, r.value, r.low, r.high); !e.empty()) return e;
    if (maxVertsPerPoly < 3 || maxVertsPerPoly > 6)
        return fmt::format("navigation settings: maxVertsPerPoly is {} (expected 3 to 6)",
                           maxVertsPerPoly);
    // Zero is valid and so is 0.9 and up, but the gap between is not: 0.5 is rejected. A single
    // low-high row could not express that.
    const bool sampling = std::isfinite(detailSampleDistance) &&
                          (detailSampleDistance == 0.f ||
                           (detailSampleDistance >= 0.9f && detailSampleDistance <= kHuge));
    if (!sampling)
        return fmt::format(
            "navigation settings: detailSampleDistance is {} (expected 0 or 0.9 "
            "and more)",
            detailSampleDistance);
    return {};
}

}  // namespace ab
