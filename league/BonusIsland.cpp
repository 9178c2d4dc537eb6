/*
 * Looks up the arrival point on each call instead of storing a position.
 */
#include "league/BonusIsland.h"

#include "platform/scene/Transform.h"

namespace ab {

Vec3 BonusIsland::Spawn() const {
    if (const Transform* point = spawn.get()) return point->position();
    return transform().position();
}

}  // namespace ab
