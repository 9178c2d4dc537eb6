#pragma once

#include <array>

#include "arena/ArenaSceneBuilder.h"
#include "battle_ui/BattleFlowBuilder.h"
#include "battle_ui/BattleHudBuilder.h"
#include "combat/PlayerControlsHud.h"
#include "menus/RateUsDialog.h"

namespace ab {

class Button;
class Engine;
class FadeScreen;
class LoadingScreen;
class SessionUpgrades;

// What an arena scene of the whole game (GameWorld) holds when its battle flow is added: the
// arena as built (match controller, camera, world-space canvas, bonus island), the user's
// controls, the level-up panel, the battle HUD (kill feed, stage flags, zone notice and the
// object tagged "GameController") and the two overlays the flow drives:
//   loadingScreen  inactive; to restart or go to the next stage, activate its object and call
//                  LoadScene(name) (or set screenName and call LoadSceneAsync)
//   fadeScreen     active; FadeToScreen("MenuScreen") goes home
// Every pointer is owned by the engine and lives as long as the scene.
struct BattleSceneParts {
    ArenaScene arena;
    PlayerControlsHud::Widgets controls;
    SessionUpgrades* upgrades = nullptr;
    std::array<Button*, 3> levelUpCards{};
    BattleHudBuilder::Hud hud;
    LoadingScreen* loadingScreen = nullptr;
    FadeScreen* fadeScreen = nullptr;
    BattleFlowBuilder::Flow flow;  // filled by BattleFlowWiring::Build
    RateUsDialog::Parts rateUs;    // likewise: the rating dialog after a rank-up window
};

// The battle flow's place in every arena scene: GameWorld calls Build last while the scene is
// being built (inside its Engine::BuildScope, before anything wakes), so whatever is created here
// wakes with the scene and may reference any of `parts`. It builds the battle flow
// (BattleFlowBuilder: the GameController with the top HUD, the in-battle menu, the revive and
// bonus offers, the result screen and the rank-up window) on the HUD the scene has, going home
// through the fade screen and on to a battle through the loading screen, and the rating dialog
// the rank-up window opens when it closes (RateUsDialog). The HUD must have been built for the
// flow (BattleDressing with `battleFlow`).
class BattleFlowWiring {
public:
    // `rateUs` (optional) hears of the rating dialog's parts.
    static BattleFlowBuilder::Flow Build(Engine& engine, const BattleSceneParts& parts,
                                         RateUsDialog::Parts* rateUs = nullptr);
};

}  // namespace ab
