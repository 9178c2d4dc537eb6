/*
 * Connects a component to its object and engine, passing on switches and routines; nearly every
 * call goes through object_, so that has to be set first.
 */
#include "platform/scene/Component.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

Component::~Component() = default;

Transform& Component::transform() const {
    return object_->transform();
}
Engine& Component::engine() const {
    return object_->engine();
}
const std::string& Component::tag() const {
    return object_->tag();
}

bool Component::isActiveAndEnabled() const {
    return enabled_ && !destroyed_ && object_->activeInHierarchy();
}

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // The new flag is kept even when the engine isn't told, so it still counts once the object
    // becomes active.
    if (!awoken_ || destroyed_ || !object_->activeInHierarchy()) return;
    if (enabled)
        engine().NotifyEnable(this);
    else
        engine().NotifyDisable(this);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    // Only the object's state is tested, so a disabled component on an active object can still
    // start routines.
    if (destroyed_ || !object_->activeInHierarchy()) {
        Log::Warn("routine not started: object '{}' is inactive", object_->name());
        return {};
    }
    return engine().routines().Start(this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    engine().routines().Stop(handle);
}
void Component::StopAllRoutines() {
    engine().routines().StopAllOf(this);
}

}  // namespace ab
