#include "platform/device/Application.h"

#include <string>

#include "platform/core/Log.h"

// Opening a web address in the browser build. Until the page opens addresses itself, an
// accepted address is only logged, and the caller hears that no opener ran.
namespace ab {

void Application::SetOpener(std::string) {}

Application::OpenResult Application::OpenURL(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warn("not opening \"{}\": only http and https addresses are opened",
                  std::string(address));
        return OpenResult::Refused;
    }
    Log::Info("not opening {}: the browser build has no opener yet", std::string(address));
    return OpenResult::NoOpener;
}

}  // namespace ab
