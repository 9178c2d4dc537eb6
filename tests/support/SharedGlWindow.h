#pragma once

#include <cstdlib>
#include <optional>
#include <string>

#include "platform/render/Window.h"

namespace ab::test {

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value)
            setenv(name, value, 1);
        else
            unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_)
            setenv(name_, old_->c_str(), 1);
        else
            unsetenv(name_);
    }
    ScopedEnv(const ScopedEnv&) = delete;
    ScopedEnv& operator=(const ScopedEnv&) = delete;

private:
    const char* name_;
    std::optional<std::string> old_;
};

// The window a GL test program draws into, opened once per process at the size of the first
// call, or nullptr with the reason none can be had. Without a display the offscreen driver
// (EGL, no X server) is tried before giving up. It stays open until the process ends: closing
// the last context unloads the GL driver, whose never-freed allocations would then show up as
// leaks nobody can name or free.
inline Window* SharedGlWindow(int width, int height, std::string* error) {
    static std::string reason;
    static Window* window = [&] {
        WindowSettings s;
        s.width = width;
        s.height = height;
        s.vsync = false;
        auto w = Window::Open(s, &reason);
        if (!w && !std::getenv("SDL_VIDEODRIVER")) {
            ScopedEnv offscreen("SDL_VIDEODRIVER", "offscreen");
            w = Window::Open(s, &reason);
        }
        return w.release();
    }();
    if (error) *error = reason;
    return window;
}

}  // namespace ab::test
