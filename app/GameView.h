#pragma once

#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/render/PixelImage.h"
#include "platform/render/Window.h"

namespace ab {

class Engine;
class FontSets;
class HeadlessArena;
class ImGuiBackend;
class ImGuiPainter;
class Renderer;
class SdlEventPump;

// Puts a headless world (an engine with its systems: HeadlessArena, GameWorld) on the screen: the
// SDL window with its OpenGL context, the scene renderer, Dear ImGui with the font sets the
// player's language draws with (FontSetCatalog::ForGame: glyphs of its texts, the user's nickname
// and ASCII; the Thai and CJK fonts only when the language or the nickname needs them), the UI
// painter (letters typed or a nickname set later that the atlas lacks are added between two
// frames, with the font they need), and the SDL event pump as the world's input source. Each engine
// frame then draws the scene and over it the UI; Present shows the frame. F11 toggles fullscreen,
// closing the window asks the engine to quit.
//
// Destroy it before the world: it takes everything it installed back out.
class GameView {
public:
    // Nullptr with the reason in `error` when no window or renderer can be had.
    static std::unique_ptr<GameView> Open(Engine& engine, const WindowSettings& settings,
                                          std::string* error);
    static std::unique_ptr<GameView> Open(HeadlessArena& world, const WindowSettings& settings,
                                          std::string* error);
    ~GameView();
    GameView(const GameView&) = delete;
    GameView& operator=(const GameView&) = delete;

    // Shows the frame, and tells the renderer what it cost (a dynamic render scale follows).
    void Present();
    // The frame drawn so far (scene and UI), top row first; call before Present.
    PixelImage Capture() const;

    Window& window() { return *window_; }
    Renderer& renderer() { return *renderer_; }
    const FontSets& fonts() const { return *fonts_; }
    const ImGuiBackend& imgui() const { return *imgui_; }

private:
    explicit GameView(Engine& engine);
    // Throws AppError when the fonts file is broken.
    void BuildFonts();
    // Rebuilds the fonts when what was typed in this frame, or the nickname, has
    // characters the atlas was not built with.
    void LoadMissingGlyphs();

    Engine& engine_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<Renderer> renderer_;
    std::unique_ptr<ImGuiBackend> imgui_;
    std::unique_ptr<FontSets> fonts_;
    std::unique_ptr<ImGuiPainter> painter_;
    std::unique_ptr<SdlEventPump> pump_;
    std::vector<std::string> typedTexts_;  // typed texts that needed a rebuild
    std::string checkedNick_;              // the nickname the atlas was last checked against
    static constexpr int kNickReadFrames = 30;
    int framesSinceNickRead_ = 0;
    std::optional<double> lastCpuMs_;  // the process's CPU time at the last Present
    std::optional<std::chrono::steady_clock::time_point> lastShownAt_;  // and the wall's
};

}  // namespace ab
