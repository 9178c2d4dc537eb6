/*
 * Runs the stored builder once, emptying build_ first so built() is true during the build.
 */
#include "art/effects/LookOnDemand.h"

#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

void LookOnDemand::Update() {
    if (!build_ || !engine().sceneDrawn()) return;
    const auto build = std::move(build_);
    build_ = nullptr;
    build(transform());
}

}  // namespace ab
