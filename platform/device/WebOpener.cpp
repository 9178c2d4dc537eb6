#include <emscripten.h>

#include <string>

#include "platform/core/Log.h"
#include "platform/device/Application.h"

// Opening a web address in the browser build: a new tab of the player's browser, with no way
// back to the game's page from it (no opener). A browser lets a page open one only shortly
// after a tap, which is when the game asks (a button was pressed); a refused one is logged.
// Under node (the command-line build) there is no browser to open it in.
namespace ab {
namespace {

// 1 opened, 0 refused by the browser (a pop-up blocker), -1 no browser.
// clang-format off
EM_JS(int, AbOpenInNewTab, (const char* address), {
    if (typeof window === "undefined" || !window.open) return -1;
    var tab = window.open(UTF8ToString(address), "_blank");
    if (!tab) return 0;
    tab.opener = null;
    return 1;
});
// clang-format on

}  // namespace

void Application::SetOpener(std::string) {}

Application::OpenResult Application::OpenURL(std::string_view address) {
    if (!IsWebAddress(address)) {
        Log::Warn("not opening \"{}\": only http and https addresses are opened",
                  std::string(address));
        return OpenResult::Refused;
    }
    const std::string text(address);
    switch (AbOpenInNewTab(text.c_str())) {
        case 1:
            return OpenResult::Opened;
        case 0:
            Log::Warn("the browser did not open {} (a pop-up blocker?)", text);
            return OpenResult::NoOpener;
        default:
            Log::Info("not opening {}: no browser to open it in", text);
            return OpenResult::NoOpener;
    }
}

}  // namespace ab
