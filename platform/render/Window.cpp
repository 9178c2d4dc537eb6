#include "platform/render/Window.h"

#include <SDL.h>

#include <algorithm>

#include "platform/core/Log.h"
#include "platform/render/Gl.h"
#include "platform/render/GlContext.h"

namespace ab {

namespace {

SDL_Window* AsWindow(void* w) {
    return static_cast<SDL_Window*>(w);
}

void SetContextAttributes(int samples) {
    SDL_GL_ResetAttributes();
    GlContext::RequestVersion();
    SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
    SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);  // the silhouettes of hidden parts
    SDL_GL_SetAttribute(SDL_GL_RED_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_GREEN_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_BLUE_SIZE, 8);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, samples > 0 ? 1 : 0);
    SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, samples > 0 ? samples : 0);
}

std::optional<int>& MultisampleOverride() {
    static std::optional<int> samples;  // set once from the command line
    return samples;
}

}  // namespace

std::unique_ptr<Window> Window::Open(const WindowSettings& s, std::string* error) {
    const auto fail = [error](std::string why) {
        if (error) *error = std::move(why);
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        return fail(std::string("Cannot open the game window: no display is available (") +
                    SDL_GetError() +
                    "). Set DISPLAY to a running X server (for example Xvfb), or set "
                    "SDL_VIDEODRIVER=offscreen.");
    }
    std::unique_ptr<Window> w(new Window());
    Uint32 flags = SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    flags |= s.hidden ? SDL_WINDOW_HIDDEN : SDL_WINDOW_SHOWN;
    const int asked = MultisampleOverride().value_or(s.multisamples);
    bool made = w->Create(s, flags, std::max(asked, 0));
    // Left to the renderer: a first context without samples tells which renderer it is; a GPU
    // gets the window again with multisampling.
    if (made && asked == WindowSettings::kAutoMultisamples &&
        !IsSoftwareRenderer(w->glRenderer())) {
        w->Destroy();
        made = w->Create(s, flags, WindowSettings::kGpuMultisamples);
    }
    if (!made) {
        const std::string why = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        return fail("Cannot create an " + GlContext::Name() + " context: " + why);
    }
    SDL_GL_MakeCurrent(AsWindow(w->window_), w->context_);
    if (s.fullscreen) w->ToggleFullscreen();
    if (std::string why; !GlContext::CheckVersion(&why)) return fail(why);
    if (SDL_GL_SetSwapInterval(s.vsync ? 1 : 0) != 0 && s.vsync)
        Log::Info("render: vsync unavailable ({})", SDL_GetError());
    Log::Info("render: {} window, {}, {}x multisampling", w->videoDriver(), w->glRenderer(),
              w->samples_);
    return w;
}

bool Window::Create(const WindowSettings& s, unsigned flags, int samples) {
    // Some drivers refuse multisampling: try without before giving up.
    for (int n : {samples, 0}) {
        SetContextAttributes(n);
        window_ = SDL_CreateWindow(s.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                   s.width, s.height, flags);
        if (window_) context_ = SDL_GL_CreateContext(AsWindow(window_));
        if (context_) {
            SDL_GL_MakeCurrent(AsWindow(window_), context_);
            samples_ = n;
            return true;
        }
        // The window goes too, as it was made for the refused sample count.
        if (window_) SDL_DestroyWindow(AsWindow(window_));
        window_ = nullptr;
        // When the first try was already without samples, a second would only repeat it.
        if (n == 0) break;
    }
    return false;
}

// Leaves the video subsystem running, unlike the destructor. The handles must be null afterwards,
// because Create takes a context_ that is set as success.
void Window::Destroy() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(AsWindow(window_));
    context_ = nullptr;
    window_ = nullptr;
}

void Window::SetMultisampleOverride(std::optional<int> samples) {
    MultisampleOverride() = samples;
}

bool Window::IsSoftwareRenderer(std::string_view r) {
    // Looks for the name anywhere in the string, with case counting, as drivers add details around
    // it.
    for (std::string_view soft :
         {"llvmpipe", "softpipe", "swrast", "Software Rasterizer", "SwiftShader", "lavapipe"})
        if (r.find(soft) != std::string_view::npos) return true;
    return false;
}

Window::~Window() {
    if (context_) SDL_GL_DeleteContext(static_cast<SDL_GLContext>(context_));
    if (window_) SDL_DestroyWindow(AsWindow(window_));
    // With both handles null, Open has already quit the subsystem. SDL counts starts and quits, so
    // a second quit would be one too many.
    if (window_ || context_) SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void Window::SwapBuffers() {
    SDL_GL_SwapWindow(AsWindow(window_));
}

// Full screen is a borderless window over the whole display rather than the window system's
// full-screen state: that state is granted by a window manager, and where none answers (a bare
// X server, Xvfb) SDL would report the display's size for a window that kept its old one, so the
// game drew a full-screen frame into the small window. A window's own size and position are
// honoured everywhere; desktops treat a borderless window covering a display as full screen.
bool Window::ToggleFullscreen() {
    SDL_Window* w = AsWindow(window_);
    if (fullscreen_) {
        SDL_SetWindowBordered(w, SDL_TRUE);
        SDL_SetWindowSize(w, windowed_[2], windowed_[3]);
        SDL_SetWindowPosition(w, windowed_[0], windowed_[1]);
        fullscreen_ = false;
        return true;
    }
    const int display = SDL_GetWindowDisplayIndex(w);
    SDL_Rect bounds{};
    if (display < 0 || SDL_GetDisplayBounds(display, &bounds) != 0) {
        Log::Warn("render: cannot switch fullscreen: {}", SDL_GetError());
        return false;
    }
    SDL_GetWindowPosition(w, &windowed_[0], &windowed_[1]);
    SDL_GetWindowSize(w, &windowed_[2], &windowed_[3]);
    SDL_SetWindowBordered(w, SDL_FALSE);
    SDL_SetWindowPosition(w, bounds.x, bounds.y);
    SDL_SetWindowSize(w, bounds.w, bounds.h);
    SDL_RaiseWindow(w);
    fullscreen_ = true;
    return true;
}

void Window::DrawableSize(int* width, int* height) const {
    SDL_GL_GetDrawableSize(AsWindow(window_), width, height);
}

void Window::SetTitle(const std::string& title) {
    SDL_SetWindowTitle(AsWindow(window_), title.c_str());
}

std::string Window::videoDriver() const {
    const char* d = SDL_GetCurrentVideoDriver();
    // SDL returns null when no video driver is running, and a std::string can't be made from null.
    return d ? d : "";
}

std::string Window::glRenderer() const {
    return GlContext::Renderer();
}

}  // namespace ab
