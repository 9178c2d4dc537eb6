/*
 * Translates the parts of a built scene into what the battle flow builder takes, adding a rating
 * dialog made here on its own canvas. The dialog must exist first, because the flow is given its
 * controller.
 */
#include "app/BattleFlowWiring.h"

#include "menus/RateUsDialog.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"

namespace ab {

BattleFlowBuilder::Flow BattleFlowWiring::Build(Engine& engine, const BattleSceneParts& parts,
                                                RateUsDialog::Parts* rateUs) {
    BattleFlowBuilder::SceneParts flow;
    flow.hud = parts.hud;
    flow.arena = parts.arena.controller;
    flow.upgrades = parts.upgrades;
    flow.fadeScreen = parts.fadeScreen;
    flow.loadingScreen = parts.loadingScreen;
    // The rating dialog follows a rank-up window when it may show.
    const RateUsDialog::Parts dialog = RateUsDialog::BuildOnOwnCanvas(engine);
    flow.rateUs = dialog.controller;
    if (rateUs) *rateUs = dialog;
    // The touch controls and the arena's own canvas are listed as covered by the flow's windows;
    // one that was not built is left out.
    if (GameObject* controls = parts.controls.canvas)
        flow.coveredCanvases.push_back(controls->GetComponent<Canvas>());
    if (GameObject* floating = parts.arena.canvas)
        flow.coveredCanvases.push_back(floating->GetComponent<Canvas>());
    return BattleFlowBuilder::Build(engine, flow);
}

}  // namespace ab
