#include "app/GameView.h"

#include <chrono>

#include "app/AppContext.h"
#include "app/HeadlessArena.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/ProcessClock.h"
#include "platform/input/SdlEventPump.h"
#include "platform/render/Renderer.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/ImGuiBackend.h"
#include "platform/ui/ImGuiPainter.h"
#include "profile/Preferences.h"
#include "services/FontSetCatalog.h"
#include "services/Language.h"
#include "services/Localization.h"

namespace ab {

GameView::GameView(Engine& engine) : engine_(engine) {}

std::unique_ptr<GameView> GameView::Open(HeadlessArena& world, const WindowSettings& settings,
                                         std::string* error) {
    return Open(world.engine(), settings, error);
}

std::unique_ptr<GameView> GameView::Open(Engine& engine, const WindowSettings& settings,
                                         std::string* error) {
    std::unique_ptr<GameView> view(new GameView(engine));
    view->window_ = Window::Open(settings, error);
    if (!view->window_) return nullptr;
    view->renderer_ = Renderer::Create(engine, *view->window_, error);
    if (!view->renderer_) return nullptr;
    view->imgui_ = std::make_unique<ImGuiBackend>();
    if (!view->imgui_->Init(view->window_->nativeHandle(), view->window_->glContext()))
        Log::Warn("ui: the HUD cannot be drawn in this window");
    view->BuildFonts();
    view->painter_ = std::make_unique<ImGuiPainter>(*view->imgui_, *view->fonts_);

    view->pump_ = std::make_unique<SdlEventPump>(view->window_->nativeHandle());
    ImGuiBackend* imgui = view->imgui_.get();
    view->pump_->AddEventHook([imgui](const SDL_Event& e) { imgui->ProcessEvent(e); });
    InputSystem* input = engine.Service<InputSystem>();
    UiSystem* ui = engine.Service<UiSystem>();
    input->SetSource(view->pump_.get());
    Window* window = view->window_.get();
    input->onToggleFullscreen = [window] { window->ToggleFullscreen(); };
    input->onQuit = [&engine] { engine.RequestQuit(); };
    // The UI draws over the scene: the renderer goes just before it, so the UI's phases keep
    // their place among the other systems' (a click is handled before the ad service's clock
    // runs, as it is headless).
    engine.AddSystemBefore(view->renderer_.get(), ui);
    ui->SetPainter(view->painter_.get());
    return view;
}

void GameView::BuildFonts() {
    const std::string language(Language::ISO());
    std::vector<std::string> own = typedTexts_;  // what the user writes: nickname and typing
    own.push_back(Preferences::Instance().GetNick());
    std::vector<FontSetSource> sets;
    try {
        // Only the sets this language draws with, and what the user's own letters need.
        sets = FontSetCatalog::LoadDefault().ForGame(language, own);
    } catch (const ContentError& e) {
        throw AppError(e.what());  // a broken file, not a missing display: no headless fallback
    }
    std::vector<std::string> texts = Localization::Instance().TextsFor(language);
    texts.insert(texts.end(), own.begin(), own.end());
    checkedNick_ = own.back();
    if (!fonts_) fonts_ = std::make_unique<FontSets>();  // rebuilt in place: the painter holds it
    std::vector<std::string> problems;
    if (ImFontAtlas* atlas = imgui_->fonts()) {
        if (!fonts_->Build(*atlas, sets, texts, FontSets::kDefaultPixelSize, &problems))
            for (const std::string& p : problems)
                Log::Warn("fonts: {}", p);
        imgui_->ReloadFonts();
    }
}

void GameView::LoadMissingGlyphs() {
    bool rebuild = false;
    if (const InputSystem* input = engine_.Service<InputSystem>()) {
        const std::string& typed = input->state().text();  // this frame's
        if (!typed.empty() && !fonts_->Covers(typed)) {
            typedTexts_.push_back(typed);
            rebuild = true;
        }
    }
    // The nickname is read from the profile a couple of times a second, not every frame: what
    // is typed into its field is covered above at once.
    if (++framesSinceNickRead_ >= kNickReadFrames) {
        framesSinceNickRead_ = 0;
        if (std::string nick = Preferences::Instance().GetNick(); nick != checkedNick_) {
            rebuild = rebuild || !fonts_->Covers(nick);
            checkedNick_ = std::move(nick);
        }
    }
    if (!rebuild) return;
    const auto start = std::chrono::steady_clock::now();
    BuildFonts();
    Log::Info("fonts: rebuilt for new letters in {:.0f} ms",
              std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start)
                  .count());
}

GameView::~GameView() {
    Engine& engine = engine_;
    // Disconnects the UI before the painter is freed, so a later engine frame cannot draw through
    // a dangling pointer.
    if (UiSystem* ui = engine.Service<UiSystem>()) ui->SetPainter(nullptr);
    if (InputSystem* input = engine.Service<InputSystem>()) {
        input->SetSource(nullptr);
        input->onToggleFullscreen = nullptr;
        input->onQuit = nullptr;
    }
    if (renderer_) engine.RemoveSystem(renderer_.get());
    // The painter goes first because it refers to both imgui_ and fonts_; the window goes last
    // because it owns the GL context.
    painter_.reset();
    renderer_.reset();
    imgui_.reset();  // its GL objects go while the context is still there
    fonts_.reset();
    pump_.reset();
    window_.reset();
}

void GameView::Present() {
    window_->SwapBuffers();
    // Between frames: letters typed or a nickname set that the atlas lacks are added now (the
    // Thai or CJK font with them when they need it), so the next frame draws them.
    LoadMissingGlyphs();
    // What the frame cost, for a dynamic render scale: the CPU time of every thread since the
    // last frame (the rasteriser's included). The browser has no such clock and draws in
    // another process, after the swap has returned: there the time from one shown frame to
    // the next is all there is.
    const auto cpu = ProcessCpuMilliseconds();
    const auto now = std::chrono::steady_clock::now();
    if (cpu && lastCpuMs_)
        renderer_->FrameCost(*cpu - *lastCpuMs_);
    else if (!cpu && lastShownAt_)
        renderer_->FrameInterval(
            std::chrono::duration<double, std::milli>(now - *lastShownAt_).count());
    lastCpuMs_ = cpu;
    lastShownAt_ = now;
}

PixelImage GameView::Capture() const {
    // Reads the back buffer, whose contents are undefined after a swap, at the window's drawable
    // size.
    int w = 0, h = 0;
    window_->DrawableSize(&w, &h);
    return Screenshot::CaptureBackBuffer(w, h);
}

}  // namespace ab
