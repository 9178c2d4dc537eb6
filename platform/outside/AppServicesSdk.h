#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ab {

// The application-services SDK's view of whether what it depends on is in place.
enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdating,
    UnavailableUpdaterequired,
    UnavailableOther,
};
std::string_view DependencyStatusName(DependencyStatus status);

// The SDK's default application: the handle the game keeps once the dependencies are there.
struct AppServicesApp {
    std::string name;
};

// The application-services SDK as the game sees it: only its asynchronous dependency check.
class AppServicesSdk {
public:
    virtual ~AppServicesSdk() = default;
    // Checks, and fixes where it can, what the SDK depends on; `continuation` is called once
    // with the result, possibly on another thread. It must touch only what is safe there.
    virtual void CheckAndFixDependenciesAsync(
        std::function<void(DependencyStatus)> continuation) = 0;
    // The default application; valid for the SDK's lifetime.
    virtual const AppServicesApp* DefaultInstance() const = 0;
};

}  // namespace ab
