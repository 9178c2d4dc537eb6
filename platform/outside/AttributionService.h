#pragma once

#include <string>
#include <string_view>

namespace ab {

// What the attribution service calls on the scene object named at initialisation: a component
// of that object implements this. Each receives the service's text (JSON or a message).
class AttributionCallbacks {
public:
    virtual ~AttributionCallbacks() = default;
    virtual void OnConversionDataSuccess(const std::string& conversionData) = 0;
    virtual void OnConversionDataFail(const std::string& error) = 0;
    virtual void OnAppOpenAttribution(const std::string& attributionData) = 0;
    virtual void OnAppOpenAttributionFailure(const std::string& error) = 0;
    virtual void OnInviteLinkGenerated(const std::string& link) = 0;
    virtual void OnOpenStoreLinkGenerated(const std::string& link) = 0;
    // The answer to the service's start request.
    virtual void OnRequestResponse(const std::string& response) = 0;
};

// The install-attribution service as the game sees it: it receives no game event; it is only
// started. Its callbacks go, by name, to the scene object given to Initialize, on the main
// thread from the frame loop.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    // `devKey` is the developer key (22 letters and digits); `callbackObjectName` the name of
    // the scene object whose AttributionCallbacks component receives the callbacks.
    virtual void Initialize(std::string_view devKey, std::string_view callbackObjectName) = 0;
    virtual bool isInitialized() const = 0;
};

}  // namespace ab
