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
class FadeScreen;
class GameController;
class LoadingScreen;
class RateUsController;
class SessionUpgrades;

// Puts the battle flow into an arena scene while it is being built (inside an
// Engine::BuildScope, after the match controller, the level-up chooser and the battle HUD
// exist): the GameController on the HUD's "GameController" object (built without a
// KillFeedListener), wired to the top HUD, the in-battle menu, the revive and bonus offers,
// the result screen and the rank-up window, each built here on its own canvas, each video offer
// with its own waiting panel.
class BattleFlowBuilder {
public:
    // Placements of the two bonus offers' videos.
    static constexpr const char* kBonusPerkPlacement = "bonus_perk";
    static constexpr const char* kBonusHealPlacement = "bonus_heal";

    struct SceneParts {
        BattleHudBuilder::Hud hud;
        ArenaController* arena = nullptr;
        SessionUpgrades* upgrades = nullptr;
        FadeScreen* fadeScreen = nullptr;        // home
        LoadingScreen* loadingScreen = nullptr;  // restart, next stage (inactive until used)
        RateUsController* rateUs = nullptr;      // the rating dialog after a rank-up window
        // Put away while a panel is on top (the on-screen controls, the floating HUD).
        std::vector<Canvas*> coveredCanvases;
    };
    struct Flow {
        BattleHudBuilder::Hud hud;  // as given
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
