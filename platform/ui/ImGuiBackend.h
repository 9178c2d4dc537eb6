#pragma once

#include "platform/core/Mathf.h"

union SDL_Event;
struct ImDrawData;
struct ImFontAtlas;

namespace ab {

// The Dear ImGui context the UI draws with, and its SDL2 + OpenGL 3 back-ends.
//   windowed: Init with the renderer's window (SDL_Window*) and GL context (SDL_GLContext);
//     Render draws the frame into the current framebuffer (before the window swaps).
//   headless: InitHeadless; frames are built (tests look at the draw data) but not drawn.
// One backend per program: Dear ImGui keeps a process-wide current context.
class ImGuiBackend {
public:
    ImGuiBackend() = default;
    ~ImGuiBackend();
    ImGuiBackend(const ImGuiBackend&) = delete;
    ImGuiBackend& operator=(const ImGuiBackend&) = delete;

    // False (with a logged reason) when a back-end could not start; the UI then draws nothing.
    bool Init(void* sdlWindow, void* glContext);
    void InitHeadless();
    bool ready() const { return context_ != nullptr; }
    bool windowed() const { return windowed_; }

    // The atlas to build fonts into (FontSets). Call ReloadFonts after a rebuild: it puts the
    // atlas on the GPU and drops its pixels and font files here (a rebuild adds them again).
    ImFontAtlas* fonts() const;
    void ReloadFonts();

    // For the event pump's hook (only needed by Dear ImGui's own widgets, e.g. debug windows).
    void ProcessEvent(const SDL_Event& event);

    // `displaySize` in window points, used headless (the SDL back-end asks the window).
    void NewFrame(Vec2 displaySize, float deltaSeconds);
    void Render();
    // The last rendered frame's draw data (null before the first Render).
    const ImDrawData* drawData() const;

private:
    void CreateContext();
    void* context_ = nullptr;  // ImGuiContext*
    bool windowed_ = false;
    bool inFrame_ = false;
};

}  // namespace ab
