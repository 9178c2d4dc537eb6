#pragma once

#include <memory>
#include <vector>

#include "battle_ui/BattleHudBuilder.h"
#include "battle_ui/BattleMenuScreen.h"
#include "battle_ui/OfferScreens.h"
#include "battle_ui/RankUpScreen.h"
#include "battle_ui/ResultScreen.h"
#include "battle_ui/TopHudScreen.h"

namespace ab {

class ArenaController;
class Canvas;
class GameController;
class SessionUpgrades;
struct BattleFlowHooks;

// Puts the battle flow into an arena scene while it is being built (inside an
// Engine::BuildScope, after the match controller and the level-up chooser exist): the battle
// HUD of BattleHudBuilder, then the GameController on its "GameController" object, wired to
// the top HUD, the in-battle menu, the revive and bonus offers, the result screen and the
// rank-up window, each built here on its own canvas.
class BattleFlowBuilder {
public:
    // Placements of the two bonus offers' videos.
    static constexpr const char* kBonusPerkPlacement = "bonus_perk";
    static constexpr const char* kBonusHealPlacement = "bonus_heal";

    struct SceneParts {
        BattleHudBuilder::SceneParts hud;
        ArenaController* arena = nullptr;
        SessionUpgrades* upgrades = nullptr;
        std::shared_ptr<const BattleFlowHooks> hooks;
        // Put away while a panel is on top (the on-screen controls, the floating HUD).
        std::vector<Canvas*> coveredCanvases;
    };
    struct Flow {
        BattleHudBuilder::Hud hud;
        GameController* controller = nullptr;
        TopHudScreen::Widgets top;
        BattleMenuScreen::Widgets menu;
        OfferScreens::Revive revive;
        OfferScreens::Bonus perk;
        OfferScreens::Bonus heal;
        ResultScreen::Widgets result;
        RankUpScreen::Widgets rankUp;
    };

    static Flow Build(Engine& engine, const SceneParts& parts);
};

}  // namespace ab
