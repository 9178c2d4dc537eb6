#include "app/BattleFlowWiring.h"

#include <memory>

#include "battle_ui/BattleFlowHooks.h"
#include "menus/RateUsController.h"
#include "menus/RateUsDialog.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace ab {

BattleFlowBuilder::Flow BattleFlowWiring::Build(Engine& engine, const BattleSceneParts& parts) {
    BattleFlowBuilder::SceneParts flow;
    flow.hud = parts.hud;
    flow.arena = parts.arena.controller;
    flow.upgrades = parts.upgrades;
    flow.fadeScreen = parts.fadeScreen;
    flow.loadingScreen = parts.loadingScreen;
    // The rating dialog follows a rank-up window when it may show.
    Ref<RateUsController> rate(RateUsDialog::BuildOnOwnCanvas(engine).controller);
    BattleFlowHooks hooks;
    hooks.shouldDisplayRateUs = [rate] { return rate && rate->ShouldDisplayRateUs(); };
    hooks.showRateUs = [rate] {
        if (RateUsController* r = rate.get()) r->Show();
    };
    flow.hooks = std::make_shared<BattleFlowHooks>(std::move(hooks));
    if (GameObject* controls = parts.controls.canvas)
        flow.coveredCanvases.push_back(controls->GetComponent<Canvas>());
    if (GameObject* floating = parts.arena.canvas)
        flow.coveredCanvases.push_back(floating->GetComponent<Canvas>());
    return BattleFlowBuilder::Build(engine, flow);
}

}  // namespace ab
