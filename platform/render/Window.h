#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace ab {

// How the game window opens.
struct WindowSettings {
    std::string title = "Arena Brawl";
    int width = 1280;  // window points
    int height = 720;
    bool fullscreen = false;  // a borderless window over the whole display
    bool vsync = true;        // wait for the display's refresh when swapping
    bool hidden = false;      // no visible window (screenshots, benchmarks)
    // Anti-aliasing samples; 0 = off (falls back to 0 when refused). kAutoMultisamples lets
    // the renderer decide: off under a software rasteriser (where 4x costs a frame's worth of
    // time), kGpuMultisamples on a GPU.
    static constexpr int kAutoMultisamples = -1;
    static constexpr int kGpuMultisamples = 4;
    static constexpr int kMaxMultisamples = 16;
    int multisamples = kAutoMultisamples;
};

// The game window with its OpenGL context (through SDL2; GlContext says which OpenGL).
// Works on X11 (also Xvfb) and with SDL_VIDEODRIVER=offscreen (EGL, no X server).
//
// It never reads SDL events: the input library owns the one event pump. The drawable size is
// asked from SDL every time it is needed, so a resized or fullscreen window draws at its real
// size without seeing the resize event. The app draws (Renderer, then the UI), then calls
// SwapBuffers once per frame.
class Window {
public:
    // Opens the window and makes its context current. Nullptr with a message in `error` when
    // no display is available or OpenGL 3.3 cannot be had.
    static std::unique_ptr<Window> Open(const WindowSettings& settings, std::string* error);
    // A sample count every window opened from now on uses whatever its settings say (the
    // command line's --msaa); none goes back to the settings.
    static void SetMultisampleOverride(std::optional<int> samples);
    // True for an OpenGL renderer string of a software rasteriser (Mesa's llvmpipe, softpipe,
    // swrast and the like).
    static bool IsSoftwareRenderer(std::string_view glRenderer);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    void SwapBuffers();
    // Between windowed and full screen (F11): a borderless window over the display it is on,
    // and back to the size and place it had. The window resizes; the drawable and the input's
    // screen size follow through the window's size event. False, with a warning, when refused.
    bool ToggleFullscreen();
    bool fullscreen() const { return fullscreen_; }

    // Size of the GL drawable in pixels (may differ from points on high-density displays).
    void DrawableSize(int* width, int* height) const;
    void SetTitle(const std::string& title);

    // Opaque handles for the UI (Dear ImGui back-ends) and the input pump: SDL_Window* and
    // SDL_GLContext. Valid while the window lives.
    void* nativeHandle() const { return window_; }
    void* glContext() const { return context_; }
    // The SDL video driver in use ("x11", "offscreen", …) and the GL renderer string.
    std::string videoDriver() const;
    std::string glRenderer() const;
    int multisamples() const { return samples_; }  // what the context was made with

private:
    Window() = default;
    void* window_ = nullptr;   // SDL_Window*
    void* context_ = nullptr;  // SDL_GLContext
    bool fullscreen_ = false;
    int windowed_[4] = {0, 0, 0, 0};  // x, y, width, height to go back to (points)
    int samples_ = 0;
    // Creates window and context with `samples` (then without, when refused); false if none.
    bool Create(const WindowSettings& s, unsigned flags, int samples);
    void Destroy();
};

}  // namespace ab
