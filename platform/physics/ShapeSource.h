#pragma once

#include <array>

#include "platform/core/Mathf.h"

namespace ab {

class Collider;
class Transform;

// What a collider's world shape was last computed from: the local values of its transform and
// its parents (up to kLevels) and the collider's own shape parameters. Colliders that belong to
// a body are looked at on every query; when nothing changed the world skips recomputing them.
// A collider nested deeper than kLevels never matches and is always recomputed.
class ShapeSource {
public:
    static constexpr int kLevels = 4;

    void Record(const Collider& collider);
    bool Matches(const Collider& collider) const;
    // Only the collider's own shape values (centre, radius, size …), for when no transform
    // anywhere has changed since Record.
    bool ParametersMatch(const Collider& collider) const;
    void Forget() { depth_ = 0; }

private:
    struct Level {
        const Transform* transform = nullptr;
        Vec3 position{0};
        Quat rotation{1, 0, 0, 0};
        Vec3 scale{1};
    };
    std::array<Level, kLevels> levels_{};
    std::array<float, 7> parameters_{};
    int depth_ = 0;  // levels recorded; 0 = nothing
};

}  // namespace ab
