#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace ab {

// What the application-services SDK found when it checked what it depends on.
enum class DependencyCheck {
    AllPresent,   // everything it needs is in place (perhaps after the check put it there)
    Missing,      // something it needs is not there and could not be put there
    NoAccess,     // something it needs is there but may not be used
    NeedsUpdate,  // what the device provides is too old for it
    Failed,       // the check itself could not finish
};
// "all present", "missing", "no access", "needs update", "failed".
std::string_view DependencyCheckName(DependencyCheck result);

// The SDK's main application: the handle the game keeps once the dependencies are there.
struct AppServicesApp {
    std::string name;
};

// The application-services SDK as the game sees it: only its asynchronous dependency check.
class AppServicesSdk {
public:
    virtual ~AppServicesSdk() = default;
    // Checks, and puts right where it can, what the SDK depends on; `continuation` is called
    // once with the result, possibly on another thread. It must touch only what is safe there.
    virtual void CheckDependencies(std::function<void(DependencyCheck)> continuation) = 0;
    // The main application; valid for the SDK's lifetime.
    virtual const AppServicesApp* MainApp() const = 0;
};

}  // namespace ab
