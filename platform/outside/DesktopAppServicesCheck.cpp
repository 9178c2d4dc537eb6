#include "platform/outside/DesktopAppServices.h"

// The dependency check on the desktop: a worker thread per check.
namespace ab {

void DesktopAppServices::CheckDependencies(std::function<void(DependencyCheck)> continuation) {
    workers_.emplace_back(
        [data = dataFolder_, content = contentFolder_, done = std::move(continuation)] {
            const DependencyCheck result = Check(data, content);
            if (done) done(result);
        });
}

}  // namespace ab
