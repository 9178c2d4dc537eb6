#include "platform/outside/DesktopAppServices.h"

// The dependency check on the desktop: a worker thread per check.
namespace ab {

void DesktopAppServices::CheckAndFixDependenciesAsync(
    std::function<void(DependencyStatus)> continuation) {
    workers_.emplace_back(
        [data = dataFolder_, content = contentFolder_, done = std::move(continuation)] {
            const DependencyStatus status = Check(data, content);
            if (done) done(status);
        });
}

}  // namespace ab
