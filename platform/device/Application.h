#pragma once

#include <string>
#include <string_view>

namespace ab {

// What the game asks of the application as a whole: the frame rate it wants, and opening a web
// page (the privacy policy, the store page) in the desktop's browser.
class Application {
public:
    static constexpr int kUnlimitedFrameRate = -1;
    static constexpr std::string_view kDefaultOpener = "xdg-open";

    // Frames per second the game asks for (the windowed loop paces itself by it);
    // kUnlimitedFrameRate leaves it to the display.
    static int targetFrameRate();
    static void SetTargetFrameRate(int framesPerSecond);

    enum class OpenResult {
        Opened,    // the opener was started with the address
        Refused,   // not an http or https address: nothing was started
        NoOpener,  // the opener is not installed or could not start (logged)
    };
    // On the desktop (DesktopOpener.cpp), starts the opener (xdg-open, found on PATH) with the
    // address as its only argument, through posix_spawnp: no shell sees the address, and nothing
    // is joined into a command line. Only an absolute http:// or https:// address with a host,
    // made of URL characters alone (no spaces, quotes, angle brackets or control characters), is
    // accepted; anything else is refused and logged. The call does not wait for the opener;
    // finished openers are reaped on later calls. The browser build (WebOpener.cpp) refuses the
    // same addresses and, until its page opens them, logs an accepted one as NoOpener.
    static OpenResult OpenURL(std::string_view address);
    // The check OpenURL makes.
    static bool IsWebAddress(std::string_view address);

    // The opener program (tests and unusual desktops); kDefaultOpener by default.
    static void SetOpener(std::string program);

    // The application's package identifier (reverse domain name), as app stores and the
    // desktop's launcher know it.
    static std::string_view PackageIdentifier();
    // `address` with the query parameter key=value appended ("?" or "&" as the address needs);
    // the value is percent-encoded.
    static std::string WithQuery(std::string_view address, std::string_view key,
                                 std::string_view value);
};

}  // namespace ab
