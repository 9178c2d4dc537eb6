#pragma once

#include <string>
#include <string_view>

namespace ab {

// What the attribution service calls on the scene object named when it starts: a component of
// that object implements this. Each receives the service's text (JSON or a message).
class AttributionCallbacks {
public:
    virtual ~AttributionCallbacks() = default;
    // Where the install came from (a store campaign, a link, or none: organic).
    virtual void InstallSourceReceived(const std::string& installSource) = 0;
    virtual void InstallSourceFailed(const std::string& error) = 0;
    // The game was opened through a link; what the link carried.
    virtual void LinkOpeningReceived(const std::string& linkData) = 0;
    virtual void LinkOpeningFailed(const std::string& error) = 0;
    virtual void InviteLinkMade(const std::string& link) = 0;
    virtual void StoreLinkMade(const std::string& link) = 0;
    // The service's answer once it has started.
    virtual void StartAnswered(const std::string& answer) = 0;
};

// The install-attribution service as the game sees it: it receives no game event; it is only
// started. Its callbacks go, by name, to the scene object given to Start, on the main thread
// from the frame loop.
class AttributionService {
public:
    virtual ~AttributionService() = default;
    // `developerKey` is the developer key (22 letters and digits); `callbackObjectName` the name
    // of the scene object whose AttributionCallbacks component receives the callbacks.
    virtual void Start(std::string_view developerKey, std::string_view callbackObjectName) = 0;
    virtual bool isStarted() const = 0;
};

}  // namespace ab
