#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/outside/AttributionService.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

class Engine;

// The desktop stand-in for the attribution service. A desktop install has no store referrer,
// so after Start it answers that it has started and reports the install as organic; the
// callbacks are delivered at the start of the next frame (it is an engine system) to the
// AttributionCallbacks component of the first active object with the given name, and dropped
// when there is none. Register it with Engine::AddSystem. Main thread only.
class DesktopAttributionService final : public AttributionService, public EngineSystem {
public:
    // Where a desktop install comes from.
    static constexpr const char* kOrganicInstall =
        R"({"source":"organic","detail":"installed on a desktop, no store referrer"})";
    static constexpr const char* kStartAnswer = "started (desktop stand-in, nothing was sent)";

    explicit DesktopAttributionService(Engine& engine) : engine_(engine) {}

    const std::string& developerKey() const { return developerKey_; }
    const std::string& callbackObjectName() const { return objectName_; }

    void Start(std::string_view developerKey, std::string_view callbackObjectName) override;
    bool isStarted() const override { return started_; }
    void PollInput() override;

private:
    Engine& engine_;
    std::string developerKey_;
    std::string objectName_;
    bool started_ = false;
    std::vector<std::function<void(AttributionCallbacks&)>> queue_;
};

}  // namespace ab
