/*
 * Creates the battle's controller first, then the screens whose buttons call it, and finally hands
 * the screens' widgets back to the controller. That order resolves the mutual dependency:
 * callbacks need the controller to exist, and the controller needs the finished widgets. The
 * returned Flow carries the same pointers for the caller.
 */
#include "battle_ui/BattleFlowBuilder.h"

#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/CoveredHud.h"
#include "battle_ui/GameController.h"
#include "battle_ui/GameResultController.h"
#include "battle_ui/PortalGuide.h"
#include "battle_ui/RankUpController.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/StageIndicator.h"
#include "battle_ui/Summary.h"
#include "combat/ArenaController.h"
#include "combat/SessionUpgrades.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingScreen.h"
#include "menus/RateUsController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Text.h"

namespace ab {

BattleFlowBuilder::Flow BattleFlowBuilder::Build(Engine& e, const SceneParts& parts) {
    // Held until the function returns, so the components added at the end are still built under
    // it.
    Engine::BuildScope scope(e);
    Flow f;
    f.hud = parts.hud;
    const BattleHudBuilder::Hud& hud = parts.hud;
    GameController& c = *(f.controller = hud.controller->AddComponent<GameController>());
    // The callbacks outlive this function, so they hold this handle and ask it for the controller
    // at each press; if it yields null, the press does nothing.
    Ref<GameController> self(f.controller);
    // Every button goes through the controller, and clicks.
    auto act = [self](void (GameController::*op)()) {
        return [self, op] {
            if (GameController* g = self.get()) {
                g->PlayClickSound();
                (g->*op)();
            }
        };
    };
    // `act` only takes methods without arguments, so opening (true, top HUD) and closing (false,
    // menu) get their own maker.
    auto menu = [self](bool open) {
        return [self, open] {
            if (GameController* g = self.get()) g->MenuPressed(open);
        };
    };

    f.top = TopHudScreen::Build(e, menu(true));
    f.menu = BattleMenuScreen::Build(e, menu(false), act(&GameController::Leave));
    // One canvas shared by the revive offer and both bonus offers.
    GameObject* offers = OfferScreens::BuildCanvas(e);
    f.revive = OfferScreens::BuildRevive(e, &offers->transform());
    f.perk = OfferScreens::BuildBonus(e, &offers->transform(), OfferScreens::BonusKind::Perk,
                                      kBonusPerkPlacement);
    f.heal = OfferScreens::BuildBonus(e, &offers->transform(), OfferScreens::BonusKind::Heal,
                                      kBonusHealPlacement);
    f.result = ResultScreen::Build(e, {act(&GameController::Home), act(&GameController::Restart)},
                                   hud.zoneCompleted);
    f.rankUp = RankUpScreen::Build(e);

    // Links between screens have to wait until both ends are built.
    f.result.controller->rankUpController = f.rankUp.controller;
    f.rankUp.controller->rateUsController = parts.rateUs;

    c.fadeScreen = parts.fadeScreen;
    c.loadingScreen = parts.loadingScreen;
    c.arenaController = parts.arena;
    c.reviveController = f.revive.controller;
    c.menu = f.menu.menu;
    c.gameResultController = f.result.controller;
    c.stageIndicator = hud.stageIndicator;
    c.portalGuide = hud.portalGuide;
    c.bonusAdsOfferPerk = f.perk.controller;
    c.bonusAdsOfferHeal = f.heal.controller;
    c.alive = f.top.alive;
    c.players = f.top.players;
    c.level = f.top.level;
    c.kills = f.top.kills;
    c.coins = f.top.coins;
    c.streak = f.top.streak;
    c.xpBar = f.top.xpBar;
    c.summary = hud.summary;
    c.sessionUpgrades = parts.upgrades;

    auto* covered = hud.controller->AddComponent<CoveredHud>();
    // Null entries are skipped, so the caller may list a canvas its scene lacks.
    for (Canvas* canvas : parts.coveredCanvases)
        if (canvas) covered->canvases.emplace_back(canvas);
    return f;
}

}  // namespace ab
