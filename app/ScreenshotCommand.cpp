// arena-brawl screenshot: plays a few seconds of a death match with the user on autopilot in a
// window and writes the last frame (scene and HUD) as a PNG; or shows a menu screen
// (MenuScreenshot) or a screen of the battle flow after a scripted battle (BattleScreenshot).
//
//   arena-brawl screenshot --arena Arena_2_1 [--seconds 5] [--size 1280x720] [--seed 7] --out a.png
//   arena-brawl screenshot --screen result|revive|rankup|island [--arena A] --out c.png
//   arena-brawl screenshot --screen menu|characters|quests|... [--language JA] --out m.png
//
// Where there is no display (DISPLAY unset, no SDL_VIDEODRIVER asked for) it starts its own
// Xvfb for the run and stops it afterwards; when Xvfb cannot start it draws with SDL's
// offscreen driver (EGL) instead. It says on stderr which it used. The profile is read, never
// written. A failed write leaves no file behind.
#include <CLI/CLI.hpp>

#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include "app/AdsScreenshot.h"
#include "app/AppContext.h"
#include "app/Autopilot.h"
#include "app/BattleContent.h"
#include "app/BattleScreenshot.h"
#include "app/CommandRegistry.h"
#include "app/FirstNickname.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/HeadlessArena.h"
#include "app/MenuScreenshot.h"
#include "app/ScreenshotOptions.h"
#include "app/XvfbDisplay.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "platform/core/Clock.h"
#include "platform/core/Mathf.h"
#include "platform/outside/SessionBus.h"
#include "platform/render/Camera.h"
#include "platform/render/Screenshot.h"
#include "platform/storage/MemoryStore.h"
#include "profile/Preferences.h"

namespace ab {
namespace {

const DateTime kSeededStart{2026, 1, 1, 0, 0, 0};  // a seeded run's clock starts here

std::shared_ptr<KeyValueStore> ReadOnlyCopy(const KeyValueStore& profile) {
    auto copy = std::make_shared<MemoryStore>();
    for (const std::string& key : profile.Keys()) {
        if (auto i = profile.FindInt(key))
            copy->SetInt(key, *i);
        else if (auto s = profile.FindString(key))
            copy->SetString(key, *s);
    }
    return copy;
}

// A display for the run: the machine's, a private Xvfb, or the offscreen driver.
std::unique_ptr<XvfbDisplay> ProvideDisplay(int width, int height) {
    if (std::getenv("DISPLAY") || std::getenv("SDL_VIDEODRIVER")) return nullptr;
    std::string why;
    auto xvfb = XvfbDisplay::Start(width, height, &why);
    if (xvfb) {
        std::cerr << "screenshot: no display, drawing on a private Xvfb (" << xvfb->display()
                  << ")\n";
        return xvfb;
    }
    std::cerr << "screenshot: " << why << "; drawing with SDL's offscreen driver\n";
    setenv("SDL_VIDEODRIVER", "offscreen", 1);
    return nullptr;
}

std::string Hex(const Color& c) {
    static const char* digits = "0123456789abcdef";
    std::string out = "#";
    for (float v : {c.r, c.g, c.b}) {
        const int b = Mathf::Clamp(Mathf::RoundToInt(v * 255.f), 0, 255);
        out += digits[b / 16];
        out += digits[b % 16];
    }
    return out;
}

void Run(AppContext& ctx, const ScreenshotOptions& o) {
    if (ctx.options.seed)
        Clock::SetCurrent(std::make_shared<GameTimeClock>(UnixFromUtc(kSeededStart)));
    Preferences::Bind(ctx.SharedStore());
    FirstNickname::Ensure();  // the one value a shot stores: the name the menu would give
    Preferences::Bind(ReadOnlyCopy(ctx.Store()));
    // A copy in memory: a first launch's consent panel would cover the screen shown (the
    // consent screen asks for it itself).
    Preferences::Instance().SetFirstLaunch(false);
    ArenaController::mode = Mode::DeathMatch;
    const std::unique_ptr<XvfbDisplay> xvfb = ProvideDisplay(o.width, o.height);
    SessionBus::CheckBeforeLibraries();  // SDL's window would wait for a silent bus for ever
    if (ScreenshotOptions::IsBattleScreen(o.screen)) return BattleScreenshot::Run(o);
    if (AdsScreenshot::IsAdScreen(o.screen))
        return MenuScreenshot::Run(o, AdsScreenshot::Dressing(ctx, o.screen),
                                   AdsScreenshot::AdMode(o.screen));
    if (!o.screen.empty()) return MenuScreenshot::Run(o);

    // The battle as the game shows it: the whole world, started on the arena.
    GameWorld game(BattleContent::Load());
    HeadlessArena& world = game.arena();
    std::string error;
    std::unique_ptr<GameView> view = GameView::Open(game.engine(), o.Window(), &error);
    if (!view) throw AppError(error);
    if (!game.Start(o.arena)) throw AppError("cannot load the arena \"" + o.arena + "\"");
    Autopilot pilot(world);

    const int frames = std::max(1, Mathf::RoundToInt(o.seconds / HeadlessArena::kFrameSeconds));
    PixelImage shot;
    for (int f = 1; f <= frames; ++f) {
        pilot.Drive();
        game.Step();
        if (f == frames) shot = view->Capture();
        view->Present();
    }
    if (!Screenshot::SavePng(shot, o.out, &error))
        throw AppError("cannot write " + o.out + ": " + error);

    std::cout << "saved " << o.out << " (" << shot.width << "x" << shot.height << "): " << o.arena
              << " after " << o.seconds << " s";
    const Player* user = world.user();
    const Camera* camera = Camera::Main(world.engine());
    if (user && !user->IsDead && camera && user->Info) {
        const Vec3 vp = camera->WorldToViewportPoint(user->transform().position());
        std::cout << "; the user at (" << Mathf::RoundToInt(vp.x * shot.width) << ", "
                  << Mathf::RoundToInt((1.f - vp.y) * shot.height) << ") with ring "
                  << Hex(user->Info->color);
    } else {
        std::cout << "; the user has died";
    }
    std::cout << "\n";
}

const CommandRegistrar kScreenshot{
    {"screenshot",
     "Play a few seconds of a death match on autopilot, or show a menu screen, and save the "
     "last frame",
     [](CLI::App& cmd, AppContext& ctx) {
         auto raw = std::make_shared<ScreenshotOptions::Raw>();
         cmd.add_option("--arena", raw->arena, "Arena scene, Arena_1_1 to Arena_5_3");
         cmd.add_option("--screen", raw->screen,
                        "A menu screen instead (menu, characters, weapons, league, rateus, "
                        "modes, exit, shortage, quests, daily), an ad screen (consent, ad, "
                        "adwait) or a battle screen (result, revive, rankup, island, bonus, "
                        "pause, levelup)");
         cmd.add_option("--seconds", raw->seconds, "Game time to play before the shot (default 5)");
         cmd.add_option("--size", raw->size, "Window size in pixels, WxH (default 1280x720)");
         cmd.add_option("--out", raw->out, "The PNG file to write")->required();
         cmd.callback([raw, &ctx] { Run(ctx, ScreenshotOptions::Parse(*raw)); });
     }}};

}  // namespace
}  // namespace ab
