// arena-brawl: the windowed game by default, and the headless tools as sub-commands.
#include <CLI/CLI.hpp>

#include <iostream>

#include "ads_analytics/Analytics.h"
#include "ads_analytics/DeploymentSettings.h"
#include "app/AppContext.h"
#include "app/CommandRegistry.h"
#include "app/WindowedGame.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/core/WorkerPool.h"
#include "platform/device/Display.h"
#include "platform/outside/DesktopAnalyticsService.h"
#include "platform/render/RenderScale.h"
#include "platform/render/Window.h"
#include "services/Language.h"

namespace {

// Events still buffered are written when main returns, while the log still works.
struct AnalyticsSession {
    // Runs on each return from main once the object exists, those out of the catch blocks
    // included, so no exit path needs its own Reset.
    ~AnalyticsSession() { ab::Analytics::Reset(); }
};

// The game itself in its window, opening on the menu (or a short headless match without a
// display).
int RunDefault(ab::AppContext& ctx, const std::vector<ab::Command>& commands) {
    ctx.Store();  // the game reads the profile first; a bad file stops here with its name
    return ab::WindowedGame::Run(ctx, commands);
}

}  // namespace

int main(int argc, char** argv) {
    ab::AppContext ctx;  // first: it notes when the program started
    CLI::App app{"Arena Brawl: a third-person arena brawler."};
    app.set_version_flag("--version", std::string("arena-brawl ") + AB_VERSION);
    // Lets a global option stand after a sub-command's name, as in `sim --seed 5`: what the
    // sub-command does not know is handed up to the app. Sub-commands take this setting over when
    // they are added, so it has to be set before the loop that adds them.
    app.fallthrough();
    ab::GlobalOptions& o = ctx.options;
    app.add_option("--seed", o.seed, "Seed the random generator so a run repeats exactly");
    app.add_option("--profile", o.profile, "Profile database file (default: the data directory)");
    app.add_option("--log-level", o.logLevel, "trace, debug, info, warning, error or off")
        ->check(CLI::IsMember({"trace", "debug", "info", "warning", "warn", "error", "off"}));
    app.add_option("--log-file", o.logFile, "Also write the log to this file");
    app.add_option("--language", o.language, "Language code of the texts (EN, RU, DE, CH-s …)");
    app.add_option("--ads", o.ads, "Desktop ad service: fill, none, flaky or instant")
        ->check(CLI::IsMember({"fill", "none", "flaky", "instant"}));
    app.add_flag("--from-reminder", o.fromReminder,
                 "Count this launch as an opening from a daily-reward reminder");
    app.add_option("--safe-area", o.safeArea,
                   "Pixels of the window's edges kept free of controls, L,T,R,B (as on a notched "
                   "phone)");

    app.add_option("--record", o.record,
                   "Write a replay of the battles played to this file (the windowed game, sim, "
                   "autoplay)");
    app.add_option("--msaa", o.msaa,
                   "Window anti-aliasing samples, 0 (off) to 16; default: off under a software "
                   "renderer, 4 on a GPU");

    app.add_option("--render-scale", o.renderScale,
                   "Size of the 3D scene against the window's, 0.5 to 1 (the interface stays "
                   "sharp); default: it follows the frame's cost in the game, 1 in screenshots")
        ->check(CLI::Range(ab::RenderScale::kMin, ab::RenderScale::kMax));
    app.add_option("--threads", o.threads,
                   "Threads the navigation crowd's per-agent work runs on, 1 (no workers) to " +
                       std::to_string(ab::WorkerPool::kMaxThreads) +
                       "; default: the machine's cores, at most " +
                       std::to_string(ab::WorkerPool::kDefaultCap))
        ->check(CLI::Range(1, ab::WorkerPool::kMaxThreads));

    // The list outlives the parse because the windowed game is handed the same commands. Each
    // define gets its own sub-command and the shared ctx, which must therefore both live until the
    // parse has ended.
    const std::vector<ab::Command> commands = ab::CommandRegistry::All();
    for (const auto& c : commands)
        c.define(*app.add_subcommand(c.name, c.description), ctx);

    // Global options are applied before any command callback runs.
    app.parse_complete_callback([&] {
        if (o.profile && o.profile->empty())
            throw ab::AppError("--profile: the file name is empty");
        if (o.record && o.record->empty()) throw ab::AppError("--record: the file name is empty");
        // Without a sub-command this loop has nothing to visit, so `--record` passes for the
        // windowed game. With one, only sim and autoplay pass.
        for (const CLI::App* sub : app.get_subcommands())
            if (o.record && sub->get_name() != "sim" && sub->get_name() != "autoplay")
                throw ab::AppError("--record is for the windowed game, sim and autoplay, not " +
                                   sub->get_name());
        std::string error;
        // ParseLevel's result is dereferenced without a test because the IsMember check on
        // --log-level has already refused other words. A word added to that list must be one
        // ParseLevel knows too.
        if (!ab::Log::Configure(*ab::Log::ParseLevel(o.logLevel), o.logFile, &error))
            throw ab::AppError("cannot open the log file " + *o.logFile + ": " + error);
        ab::Rng::SeedShared(o.seed);
        if (o.threads) ab::WorkerPool::SetSharedThreads(*o.threads);
        // Handed on whether or not the option was given, while --threads above touches the shared
        // pool only when it was.
        ab::RenderScale::SetAsked(o.renderScale);
        if (o.language && !ab::Language::SetOverride(*o.language, &error))
            throw ab::AppError("--language: " + error);
        try {
            // Called for its effect alone: the settings are read now, before a command or the game
            // needs them. The ContentError is turned into an AppError so that it leaves through
            // the handler that returns e.exitCode(), not the one that returns a fixed 1.
            ab::DeploymentSettings::Instance();  // a bad setting stops the program here
        } catch (const ab::ContentError& e) {
            throw ab::AppError(e.what());
        }
        // From here on a failure, such as an --msaa out of range below, still passes through the
        // AnalyticsSession in main, which resets this binding.
        ab::Analytics::Bind(std::make_shared<ab::DesktopAnalyticsService>(ctx.AnalyticsPath()));
        // Being optional, the value tells `--msaa 0`, which sets an override of 0, from the option
        // left out, which sets none. The range is tested here, so a bad number ends as an AppError
        // and not as a CLI parse error.
        if (o.msaa) {
            if (*o.msaa < 0 || *o.msaa > ab::WindowSettings::kMaxMultisamples)
                throw ab::AppError("--msaa must be 0 to " +
                                   std::to_string(ab::WindowSettings::kMaxMultisamples) + ", not " +
                                   std::to_string(*o.msaa));
            ab::Window::SetMultisampleOverride(*o.msaa);
        }
        if (o.safeArea) {
            // ParseInsets gives nothing on a malformed text and leaves the reason in error, so the
            // insets are set only after the whole text was understood.
            const auto insets = ab::Display::ParseInsets(*o.safeArea, &error);
            if (!insets) throw ab::AppError("--safe-area: " + error);
            ab::Display::SetInsets(*insets);
        }
    });
    // Declared after ctx and app, so it is destroyed before them.
    AnalyticsSession analytics;

    try {
        // The callbacks of a sub-command run inside this call. What they throw lands in the
        // handlers below, and their result comes back through ctx.exitCode, as parse returns
        // nothing.
        app.parse(argc, argv);
        // The game starts after the parse, yet inside the try, so its errors are reported like
        // those of a command.
        if (app.get_subcommands().empty()) return RunDefault(ctx, commands);
        return ctx.exitCode;
    } catch (const CLI::ParseError& e) {
        // `--help` and `--version` arrive here as well, since CLI11 ends them with an exception;
        // exit prints the text and gives 0 for them, another code for a real mistake. ParseError
        // is itself a std::exception, so this handler must stay above the general one.
        return app.exit(e);
    } catch (const ab::AppError& e) {
        std::cerr << "arena-brawl: " << e.what() << "\n";
        return e.exitCode();
    } catch (const ab::ContentError& e) {
        // Content is checked at start-up; a later read that still finds a fault ends here.
        std::cerr << "arena-brawl: " << e.what() << "\n";
        return 1;
    } catch (const std::exception& e) {
        std::cerr << "arena-brawl: unexpected error: " << e.what() << "\n";
        return 1;
    } catch (...) {
        std::cerr << "arena-brawl: unexpected error of an unknown kind\n";
        return 1;
    }
}
