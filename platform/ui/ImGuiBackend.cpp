#include "platform/ui/ImGuiBackend.h"

#include <SDL.h>
#include <imgui.h>
#include <imgui_impl_opengl3.h>
#include <imgui_impl_sdl.h>

#include "platform/core/Log.h"
#include "platform/render/ShaderPrelude.h"

namespace ab {
namespace {
constexpr float kMinDeltaSeconds = 1e-4f;  // Dear ImGui refuses a zero frame time
}  // namespace

ImGuiBackend::~ImGuiBackend() {
    if (!context_) return;
    ImGui::SetCurrentContext(static_cast<ImGuiContext*>(context_));
    // Closes a frame that never reached Render. The back-ends then shut down before the context,
    // since they keep their state in it.
    if (inFrame_) ImGui::EndFrame();
    if (windowed_) {
        ImGui_ImplOpenGL3_Shutdown();
        ImGui_ImplSDL2_Shutdown();
    }
    ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
}

void ImGuiBackend::CreateContext() {
    IMGUI_CHECKVERSION();
    context_ = ImGui::CreateContext();
    ImGuiIO& io = ImGui::GetIO();
    io.IniFilename = nullptr;  // no imgui.ini next to the game
    io.LogFilename = nullptr;
    io.ConfigFlags |= ImGuiConfigFlags_NoMouseCursorChange;
}

bool ImGuiBackend::Init(void* sdlWindow, void* glContext) {
    if (context_) return windowed_;
    if (!sdlWindow || !glContext) {
        Log::Error("ui: no window or GL context to draw into");
        return false;
    }
    CreateContext();
    if (!ImGui_ImplSDL2_InitForOpenGL(static_cast<SDL_Window*>(sdlWindow), glContext)) {
        Log::Error("ui: Dear ImGui SDL back-end failed to start");
        ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
        context_ = nullptr;
        return false;
    }
    if (!ImGui_ImplOpenGL3_Init(ShaderPrelude::VersionLine(ShaderPrelude::Native()))) {
        Log::Error("ui: Dear ImGui OpenGL back-end failed to start");
        ImGui_ImplSDL2_Shutdown();
        ImGui::DestroyContext(static_cast<ImGuiContext*>(context_));
        context_ = nullptr;
        return false;
    }
    windowed_ = true;
    return true;
}

void ImGuiBackend::InitHeadless() {
    if (!context_) CreateContext();
}

ImFontAtlas* ImGuiBackend::fonts() const {
    return context_ ? ImGui::GetIO().Fonts : nullptr;
}

void ImGuiBackend::ReloadFonts() {
    if (!windowed_) return;
    // All the back-end's objects now, the font texture with them: were its shader made later
    // (at the first frame), the texture would be made again from the atlas dropped below.
    ImGui_ImplOpenGL3_DestroyDeviceObjects();
    ImGui_ImplOpenGL3_CreateDeviceObjects();
    // The texture is on the GPU now: its pixels and the font files (a CJK file is 20 MB) are
    // not needed on this side any more; the glyphs' metrics, which measure texts, stay.
    ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    atlas.ClearTexData();
    atlas.ClearInputData();
}

void ImGuiBackend::ProcessEvent(const SDL_Event& event) {
    if (windowed_) ImGui_ImplSDL2_ProcessEvent(&event);
}

void ImGuiBackend::NewFrame(Vec2 displaySize, float deltaSeconds) {
    if (!context_ || inFrame_) return;
    ImGuiIO& io = ImGui::GetIO();
    if (windowed_) {
        ImGui_ImplOpenGL3_NewFrame();
        ImGui_ImplSDL2_NewFrame();
    } else {
        io.DisplaySize = ImVec2(displaySize.x, displaySize.y);
        // Dear ImGui needs a built atlas to start a frame. No renderer asks for it here, so the
        // pixels are requested just to trigger the build.
        if (!io.Fonts->IsBuilt()) {
            unsigned char* pixels = nullptr;
            int w = 0, h = 0;
            io.Fonts->GetTexDataAsAlpha8(&pixels, &w, &h);
        }
    }
    // Set after the back-ends' NewFrame, because the SDL one writes its own frame time.
    io.DeltaTime = deltaSeconds > kMinDeltaSeconds ? deltaSeconds : kMinDeltaSeconds;
    ImGui::NewFrame();
    inFrame_ = true;
}

void ImGuiBackend::Render() {
    if (!context_ || !inFrame_) return;
    ImGui::Render();
    inFrame_ = false;
    if (windowed_) ImGui_ImplOpenGL3_RenderDrawData(ImGui::GetDrawData());
}

const ImDrawData* ImGuiBackend::drawData() const {
    if (!context_) return nullptr;
    const ImDrawData* d = ImGui::GetDrawData();
    // Draw data is valid from Render until the next NewFrame; outside that span the caller gets
    // null.
    return d && d->Valid ? d : nullptr;
}

}  // namespace ab
