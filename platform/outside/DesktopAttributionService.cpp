/*
 * Start queues two fixed answers and PollInput later delivers them in that order, so no callback
 * runs inside Start. A repeated Start changes nothing and queues nothing.
 */
#include "platform/outside/DesktopAttributionService.h"

#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {

void DesktopAttributionService::Start(std::string_view developerKey,
                                      std::string_view callbackObjectName) {
    if (started_) return;
    started_ = true;
    developerKey_ = developerKey;
    objectName_ = callbackObjectName;
    queue_.push_back([](AttributionCallbacks& c) { c.StartAnswered(kStartAnswer); });
    queue_.push_back([](AttributionCallbacks& c) { c.InstallSourceReceived(kOrganicInstall); });
}

void DesktopAttributionService::PollInput() {
    if (queue_.empty()) return;
    std::vector<std::function<void(AttributionCallbacks&)>> due;
    // Emptying the queue first means a callback that re-enters PollInput finds nothing to deliver
    // twice.
    due.swap(queue_);
    // Looked up at delivery, so the object may be created after Start.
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
