#include "platform/outside/DesktopAppServices.h"

// The dependency check in the browser build, which has one thread: the check runs at once and
// its continuation before the call returns (it takes a few file-system calls).
namespace ab {

void DesktopAppServices::CheckDependencies(std::function<void(DependencyCheck)> continuation) {
    const DependencyCheck result = Check(dataFolder_, contentFolder_);
    if (continuation) continuation(result);
}

}  // namespace ab
