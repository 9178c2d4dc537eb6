/*
 * Plays a scripted battle in a view of its own and saves the last frame as an image. Each stage
 * depends on the one before: profile and mode, world, view, arena, script, capture. A failure at
 * one of the checked stages throws an AppError that names what went wrong.
 */
#include "app/BattleScreenshot.h"

#include <iostream>

#include "app/AppContext.h"
#include "app/Autopilot.h"
#include "app/BattleContent.h"
#include "app/BattleScreenScript.h"
#include "app/GameView.h"
#include "app/GameWorld.h"
#include "app/ScreenshotOptions.h"
#include "platform/render/Screenshot.h"

namespace ab {

void BattleScreenshot::Run(const ScreenshotOptions& o) {
    BattleScreenScript script(o.screen);
    // Has to precede the world and the arena load, which would otherwise start with the wrong mode
    // and rank.
    script.Prepare();
    GameWorld world(BattleContent::Load());
    std::string error;
    std::unique_ptr<GameView> view = GameView::Open(world.engine(), o.Window(), &error);
    if (!view) throw AppError(error);
    if (!world.Start(o.arena)) throw AppError("cannot load the arena \"" + o.arena + "\"");
    // One frame runs before the battle's parts are asked for.
    world.Step();
    const BattleSceneParts* battle = world.battle();
    if (!battle) throw AppError("the arena \"" + o.arena + "\" has no battle");
    Autopilot pilot(world.arena());
    const double seconds = script.Reach(world.arena(), battle->flow, pilot, [&] {
        world.Step();
        view->Present();
    });
    if (seconds < 0)
        throw AppError("the " + o.screen + " screen did not come up within " +
                       std::to_string(static_cast<int>(BattleScreenScript::kMaxSeconds)) + " s");
    // Reach returns as soon as Advance reports the screen, without calling the frame function
    // again, so one more step is made before the capture.
    world.Step();
    const PixelImage shot = view->Capture();
    view->Present();
    if (!Screenshot::SavePng(shot, o.out, &error))
        throw AppError("cannot write " + o.out + ": " + error);
    std::cout << "saved " << o.out << " (" << shot.width << "x" << shot.height << "): " << o.arena
              << ", the " << o.screen << " screen after " << seconds << " s\n";
}

}  // namespace ab
