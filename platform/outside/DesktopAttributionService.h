#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/outside/AttributionService.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

class Engine;

// The desktop stand-in for the attribution service. A desktop install has no store referrer,
// so after Initialize it answers the start request and reports the install as organic; the
// callbacks are delivered at the start of the next frame (it is an engine system) to the
// AttributionCallbacks component of the first active object with the given name, and dropped
// when there is none. Register it with Engine::AddSystem. Main thread only.
class DesktopAttributionService final : public AttributionService, public EngineSystem {
public:
    // The conversion data of an organic install.
    static constexpr const char* kOrganicConversion =
        R"({"af_status":"Organic","af_message":"organic install","is_first_launch":false})";
    static constexpr const char* kStartResponse = "200: desktop stand-in, nothing was sent";

    explicit DesktopAttributionService(Engine& engine) : engine_(engine) {}

    const std::string& devKey() const { return devKey_; }
    const std::string& callbackObjectName() const { return objectName_; }

    void Initialize(std::string_view devKey, std::string_view callbackObjectName) override;
    bool isInitialized() const override { return initialized_; }
    void PollInput() override;

private:
    Engine& engine_;
    std::string devKey_;
    std::string objectName_;
    bool initialized_ = false;
    std::vector<std::function<void(AttributionCallbacks&)>> queue_;
};

}  // namespace ab
