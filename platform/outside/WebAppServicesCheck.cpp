#include "platform/outside/DesktopAppServices.h"

// The dependency check in the browser build, which has one thread: the check runs at once and
// its continuation before the call returns (it takes a few file-system calls).
namespace ab {

void DesktopAppServices::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    const DependencyStatus status = Check(dataFolder_, contentFolder_);
    if (continuation) continuation(status);
}

}  // namespace ab
