/*
 * Simulates an attribution service: the first Initialize queues two canned answers, and PollInput
 * hands them to a named object's callbacks component.
 */
#include "platform/outside/DesktopAttributionService.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {

void DesktopAttributionService::Initialize(std::string_view devKey,
                                           std::string_view callbackObjectName) {
    // Later calls are ignored, so the first key and object name stay in force.
    if (initialized_) return;
    initialized_ = true;
    devKey_ = devKey;
    objectName_ = callbackObjectName;
    queue_.push_back([](AttributionCallbacks& c) { c.OnRequestResponse(kStartResponse); });
    queue_.push_back(
        [](AttributionCallbacks& c) { c.OnConversionDataSuccess(kOrganicConversion); });
}

void DesktopAttributionService::PollInput() {
    if (queue_.empty()) return;
    std::vector<std::function<void(AttributionCallbacks&)>> due;
    // The queue is emptied before the target is looked up, so answers without a receiver are not
    // retried on later frames.
    due.swap(queue_);
    GameObject* target = engine_.Find(objectName_);
    AttributionCallbacks* callbacks =
        target ? target->GetComponent<AttributionCallbacks>() : nullptr;
    if (!callbacks) {
        Log::Debug("attribution: no object \"{}\" takes the callbacks; dropped {}", objectName_,
                   due.size());
        return;
    }
    for (auto& deliver : due)
        deliver(*callbacks);
}

}  // namespace ab
