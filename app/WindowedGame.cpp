#include "app/WindowedGame.h"

#include <CLI/CLI.hpp>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "ads_analytics/OutsideServices.h"
#include "app/AppContext.h"
#include "app/BattleContent.h"
#include "app/GameAudio.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/Reminders.h"
#include "menus/LoadingScreen.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/device/Application.h"
#include "platform/input/ControllerRumble.h"
#include "platform/render/Window.h"
#include "profile/Preferences.h"
#include "services/FontSetCatalog.h"
#include "services/VibrationHandler.h"

namespace ab {
namespace {

using SteadyClock = std::chrono::steady_clock;  // frame pacing only; game time is the engine's

int RunHeadless(AppContext& ctx, const std::vector<Command>& commands, const std::string& why) {
    std::cerr << "arena-brawl: " << why << "\n"
              << "arena-brawl: running a " << WindowedGame::kFallbackSeconds
              << "-second headless death match instead\n";
    for (const Command& c : commands) {
        if (c.name != "sim") continue;
        CLI::App app;
        c.define(*app.add_subcommand(c.name, c.description), ctx);
        app.parse("sim --arena " + LoadingScreen::RandomGameScreen() + " --seconds " +
                      std::to_string(static_cast<int>(WindowedGame::kFallbackSeconds)),
                  false);
        return ctx.exitCode;
    }
    std::cerr << "arena-brawl: this build has no headless match either\n";
    return 1;
}

// The shortest frame the loop allows now: the game's asked rate, never above the cap.
std::chrono::nanoseconds MinFrame() {
    const int asked = Application::targetFrameRate();
    const int fps = asked > 0 ? std::min(asked, WindowedGame::kMaxFramesPerSecond)
                              : WindowedGame::kMaxFramesPerSecond;
    return std::chrono::nanoseconds(1000000000 / fps);
}

}  // namespace

bool WindowedGame::DisplayAvailable() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(v); value && *value) return true;
    return false;
}

int WindowedGame::Run(AppContext& ctx, const std::vector<Command>& commands) {
    // The window's own content is checked before the display is looked at, so a broken file
    // ends the program with its error whatever the display: the headless match stands in for a
    // missing window, never for broken content.
    try {
        FontSetCatalog::LoadDefault();
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
    if (!DisplayAvailable())
        return RunHeadless(ctx, commands,
                           "no display to open the game window (DISPLAY is not set)");
    std::string error;
    if (const std::optional<int> code = RunWindow(ctx, &error)) return *code;
    return RunHeadless(ctx, commands, error);  // the window's world is gone by now
}

std::optional<int> WindowedGame::RunWindow(AppContext& ctx, std::string* error) {
    Preferences::Bind(ctx.SharedStore());
    GameWorld world(BattleContent::Load(), {.adMode = ctx.AdMode(true),
                                            .dataFolder = ctx.ProfilePath().parent_path(),
                                            .rng = nullptr});
    GameAudio audio(world.engine(), true);
    // The desktop's vibrator: the game controllers' rumble.
    VibrationHandler::SetDevice([](int milliseconds) { ControllerRumble::Vibrate(milliseconds); });
    Reminders reminders(world.engine(), ctx.SharedStore(), ctx.options.fromReminder);
    std::unique_ptr<GameView> view = GameView::Open(world.engine(), WindowSettings{}, error);
    if (!view) return std::nullopt;
    view->window().SetTitle("Arena Brawl");

    if (!world.Start()) throw AppError("cannot load the menu scene");
    Engine& engine = world.engine();
    auto last = SteadyClock::now();
    bool firstFrame = true;
    std::string shownScene;
    while (!engine.quitRequested()) {
        const auto now = SteadyClock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        view->Present();
        if (firstFrame) {
            firstFrame = false;
            Log::Info("game: first menu frame {} ms after start",
                      std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() -
                                                                            ctx.startedAt)
                          .count());
        }
        if (world.activeScene() != shownScene) {
            shownScene = world.activeScene();
            Log::Info("game: {}", shownScene);
        }
        std::this_thread::sleep_until(now + MinFrame());
    }
    VibrationHandler::SetDevice(nullptr);
    return 0;
}

}  // namespace ab
