/*
 * Steps a game world in a window for the asked game time and saves its last frame as a PNG. The
 * view is opened on the world's engine before the world starts, and one step is taken before Open
 * picks the screen, since the menu's parts have to exist by then. Any failure along the way leaves
 * as an AppError.
 */
#include "app/MenuScreenshot.h"

#include <iostream>

#include "app/AppContext.h"
#include "app/BattleContent.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/ScreenshotOptions.h"
#include "menus/MenuController.h"
#include "menus/NotEnoughCoins.h"
#include "menus/RateUsController.h"
#include "profile/DailyRewardController.h"
#include "platform/core/Mathf.h"
#include "platform/render/Screenshot.h"
#include "platform/ui/Button.h"

namespace ab {
namespace {

// The name "menu" matches no branch and leaves the menu as it started; a part that is null makes
// its request a silent no-op.
void Open(const MenuSceneParts& menu, const std::string& screen) {
    if (screen == "characters" && menu.characters) menu.characters->Press();
    if (screen == "weapons" && menu.weapons) menu.weapons->Press();
    if (screen == "league" && menu.controller) menu.controller->SelectLeaguePress(true);
    if (screen == "rateus" && menu.rateUs) menu.rateUs->Show();
    if (screen == "modes" && menu.play) menu.play->Press();
    if (screen == "exit" && menu.exit) menu.exit->Press();
    if (screen == "shortage" && menu.notEnoughCoins)
        menu.notEnoughCoins->gameObject().SetActive(true);
    if (screen == "quests" && menu.quests) menu.quests->Press();
    if (screen == "daily" && menu.dailyReward) menu.dailyReward->Show();
}

}  // namespace

void MenuScreenshot::Run(const ScreenshotOptions& o, const Dressing& dressing,
                         DesktopAdMode adMode) {
    GameWorld world(BattleContent::Load(), {.adMode = adMode, .dataFolder = {}, .rng = nullptr});
    std::string error;
    std::unique_ptr<GameView> view = GameView::Open(world.engine(), o.Window(), &error);
    if (!view) throw AppError(error);
    if (!world.Start()) throw AppError("cannot load the menu scene");
    world.Step();  // the menu wakes and starts
    if (const MenuSceneParts* menu = world.menu()) Open(*menu, o.screen);
    // Declared after world and view, so it is destroyed before them, also when a later line
    // throws.
    const std::shared_ptr<void> dressed = dressing ? dressing(world) : nullptr;

    // A time under half a frame rounds to 0; at least one frame must run, or shot would stay
    // empty.
    const int frames = std::max(1, Mathf::RoundToInt(o.seconds / GameWorld::kFrameSeconds));
    PixelImage shot;
    for (int f = 1; f <= frames; ++f) {
        world.Step();
        // Taken between the step and Present, so the shot holds the frame just stepped.
        if (f == frames) shot = view->Capture();
        view->Present();
    }
    if (!Screenshot::SavePng(shot, o.out, &error))
        throw AppError("cannot write " + o.out + ": " + error);
    std::cout << "saved " << o.out << " (" << shot.width << "x" << shot.height << "): the "
              << o.screen << " screen after " << o.seconds << " s\n";
}

}  // namespace ab
