#include "app/WindowedGame.h"

#include <CLI/CLI.hpp>

#include <iostream>

#include "app/AppContext.h"
#include "app/FrameDriver.h"
#include "app/GameSession.h"
#include "menus/LoadingScreen.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "profile/QuestResource.h"
#include "services/FontSetCatalog.h"

namespace ab {
namespace {

// Reuses the registered `sim` command by parsing a made-up command line, so the fallback goes
// through the same option handling as a typed one. Returns 1 when no such command is in the list.
int RunHeadless(AppContext& ctx, const std::vector<Command>& commands, const std::string& why) {
    std::cerr << "arena-brawl: " << why << "\n"
              << "arena-brawl: running a " << WindowedGame::kFallbackSeconds
              << "-second headless death match instead\n";
    for (const Command& c : commands) {
        if (c.name != "sim") continue;
        // A separate parser holding only this sub-command, independent of the one that read the
        // real command line.
        CLI::App app;
        c.define(*app.add_subcommand(c.name, c.description), ctx);
        // The text starts at the sub-command, hence `false` for an included program name. The
        // seconds are cast to a whole number, so 30.0 is passed as "30".
        app.parse("sim --arena " + LoadingScreen::RandomGameScreen() + " --seconds " +
                      std::to_string(static_cast<int>(WindowedGame::kFallbackSeconds)),
                  false);
        return ctx.exitCode;
    }
    std::cerr << "arena-brawl: this build has no headless match either\n";
    return 1;
}

}  // namespace

int WindowedGame::Run(AppContext& ctx, const std::vector<Command>& commands) {
    // The window's own content (and the menu's quest list) is checked before the display is
    // looked at, so a broken file ends the program with its error whatever the display: the
    // headless match stands in for a missing window, never for broken content.
    try {
        FontSetCatalog::LoadDefault();
        QuestResource::Load();
    } catch (const ContentError& e) {
        throw AppError(e.what());
    }
    if (!FrameDriver::DisplayAvailable())
        return RunHeadless(ctx, commands,
                           "no display to open the game window (DISPLAY is not set)");
    std::string error;
    if (const std::optional<int> code = RunWindow(ctx, &error)) return *code;
    return RunHeadless(ctx, commands, error);  // the window's world is gone by now
}

std::optional<int> WindowedGame::RunWindow(AppContext& ctx, std::string* error) {
    std::unique_ptr<GameSession> session = GameSession::Open(ctx, error);
    if (!session) return std::nullopt;
    return FrameDriver::Run(std::move(session));
}

}  // namespace ab
