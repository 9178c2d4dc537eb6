#include "app/WindowedGame.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdlib>
#include <iostream>
#include <thread>

#include "app/AppContext.h"
#include "app/BattleContent.h"
#include "app/BattleDressing.h"
#include "app/DesktopReminders.h"
#include "app/GameAudio.h"
#include "app/GameView.h"
#include "app/HeadlessArena.h"
#include "ads_analytics/OutsideServices.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/core/TextFormat.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Window.h"
#include "profile/Preferences.h"
#include "services/FontSetCatalog.h"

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
        app.parse("sim --arena " + WindowedGame::RandomArena() + " --seconds " +
                      std::to_string(static_cast<int>(WindowedGame::kFallbackSeconds)),
                  false);
        return ctx.exitCode;
    }
    std::cerr << "arena-brawl: this build has no headless match either\n";
    return 1;
}

void StartBattle(HeadlessArena& world, GameView& view, const std::string& arena) {
    if (!world.Load(arena)) throw AppError("cannot load the arena \"" + arena + "\"");
    BattleDressing::Apply(world, true);
    view.window().SetTitle("Arena Brawl - " + arena);
    Log::Info("game: death match on {}", arena);
}

}  // namespace

bool WindowedGame::DisplayAvailable() {
    for (const char* v : {"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"})
        if (const char* value = std::getenv(v); value && *value) return true;
    return false;
}

void WindowedGame::EnsureNickname() {
    // A first-time player gets a name as the menu would give one, so the kill feed and the
    // overhead label show something; it is stored like any nickname.
    Preferences& prefs = Preferences::Instance();
    if (!prefs.GetNick().empty()) return;
    prefs.SetNick(TextFormat::F("Player#{0}", Rng::Shared().Range(100, 9999)));
}

std::string WindowedGame::RandomArena() {
    const int zone = Rng::Shared().Range(0, LeagueManager::ZoneCount);
    const int arena = Rng::Shared().Range(0, LeagueManager::ArenasPerZone);
    return std::string(
        LeagueManager::Arenas[static_cast<size_t>(zone)][static_cast<size_t>(arena)]);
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
    const auto launched = SteadyClock::now();
    Preferences::Bind(ctx.SharedStore());
    EnsureNickname();
    ArenaController::mode = Mode::DeathMatch;
    HeadlessArena world(BattleContent::Load());
    GameAudio audio(world.engine(), true);
    DesktopReminders reminders(world.engine(), ctx.SharedStore(), ctx.options.fromReminder);
    std::unique_ptr<GameView> view = GameView::Open(world, WindowSettings{}, error);
    if (!view) return std::nullopt;
    OutsideServices outside(world.engine(), DeploymentSettings::Instance(), ctx.AdMode(true));
    outside.BuildSceneObjects();  // kept across battles; the consent panel shows on a first launch

    StartBattle(world, *view, RandomArena());
    audio.PlayBattleMusic();
    Engine& engine = world.engine();
    const InputSystem& input = *engine.Service<InputSystem>();
    const auto minFrame = std::chrono::nanoseconds(1000000000 / kMaxFramesPerSecond);
    auto last = SteadyClock::now();
    bool firstFrame = true;
    while (!engine.quitRequested()) {
        const auto now = SteadyClock::now();
        engine.Step(std::chrono::duration<double>(now - last).count());
        last = now;
        view->Present();
        if (firstFrame) {
            firstFrame = false;
            Log::Info(
                "game: first arena frame {} ms after start",
                std::chrono::duration_cast<std::chrono::milliseconds>(SteadyClock::now() - launched)
                    .count());
        }
        if (input.state().GetKeyDown(Key::Escape)) break;
        if (input.state().GetKeyDown(Key::R)) StartBattle(world, *view, RandomArena());
        std::this_thread::sleep_until(now + minFrame);
    }
    return 0;
}

}  // namespace ab
