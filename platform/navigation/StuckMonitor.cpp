/*
 * Adds up time while the agent wants to move and, once a window is full, compares the horizontal
 * distance from its start with a minimum.
 */
#include "platform/navigation/StuckMonitor.h"

#include <algorithm>

namespace ab {

bool StuckMonitor::Update(float frameSeconds, const Vec3& position, bool wantsToMove, float speed,
                          float windowSeconds) {
    if (!wantsToMove || windowSeconds <= 0.f) {
        Reset(position);
        return false;
    }
    elapsed_ += frameSeconds;
    if (elapsed_ < windowSeconds) return false;
    const Vec3 moved = position - anchor_;
    const float headway = std::sqrt(moved.x * moved.x + moved.z * moved.z);
    // At speed 2 over 1.5 s this asks for 0.6 units; below 0.1 the fixed minimum takes over.
    const float expected = std::max(kMinProgress, kProgressShare * speed * elapsed_);
    Reset(position);
    return headway < expected;
}

void StuckMonitor::Reset(const Vec3& position) {
    anchor_ = position;
    elapsed_ = 0.f;
}

}  // namespace ab
