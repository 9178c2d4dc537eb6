#pragma once

#include <memory>
#include <string>

#include "combat/BattleFlowListener.h"
#include "league/VendorType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class ArenaController;
class BonusAdsOfferController;
class FadeScreen;
class GameObject;
class GameResultController;
class LoadingScreen;
class ReviveController;
class SessionPerk;
class SessionUpgrades;
class Slider;
class PortalGuide;
class StageIndicator;
class Summary;
class Template;
class Text;

// The battle from the user's side, one per arena scene on the object tagged "GameController":
// the top HUD (level, experience bar, kills, coins, and in league the combatants still alive),
// the level-up chooser whenever a choice is pending, the in-battle menu (its button, or the
// back key while the user lives), the revive offer (at most once per stage) and the result
// screen, the bonus island's stage flags, vendors and portal, the kill feed and the user's
// kill-streak banner, and the scene changes: home and leave through the fade screen, restart
// and the next stage through the loading screen; interstitials through AdsIntegration.
//
// The match controller's outcomes and the level-up chooser's events are wired when the scene
// starts. The implementation is split: GameController.cpp (HUD, menu, offers, kills) and
// GameControllerScenes.cpp (home, leave, restart, next stage).
class GameController : public Component, public BattleFlowListener {
public:
    static constexpr const char* kTag = "GameController";
    static constexpr double kStreakHoldSeconds = 1.0;  // then the banner fades over ~1 s
    static constexpr const char* kMenuScreen = "MenuScreen";

    // ---- scene data -----------------------------------------------------------------------
    Ref<FadeScreen> fadeScreen;        // home (always "MenuScreen")
    Ref<LoadingScreen> loadingScreen;  // restart, next stage
    Ref<ArenaController> arenaController;
    Ref<ReviveController> reviveController;
    Ref<GameObject> menu;
    Ref<GameResultController> gameResultController;
    Ref<StageIndicator> stageIndicator;
    Ref<PortalGuide> portalGuide;  // the way off the bonus island (optional)
    Ref<BonusAdsOfferController> bonusAdsOfferPerk;
    Ref<BonusAdsOfferController> bonusAdsOfferHeal;
    Ref<GameObject> alive;
    Ref<Text> players, level, kills, coins, streak;
    Ref<Slider> xpBar;
    Ref<Summary> summary;
    Ref<SessionUpgrades> sessionUpgrades;

    // ---- set by code ----------------------------------------------------------------------
    bool allowRevive = true;
    bool allowBonusPerk = true;
    bool allowBonusArmor = true;
    int startLeague = 1, startZone = 1, startArena = 1;  // this stage, from 1

    // ---- HUD and menu ---------------------------------------------------------------------
    // The back key: toggles the in-battle menu while the user lives.
    void Navigate();
    void MenuPressed(bool open);
    void PlayClickSound();

    // ---- the match's outcomes -------------------------------------------------------------
    void ShowReviveScreen();
    void ShowResultScreen(bool win);
    void ShowStageIndicators();

    // ---- the bonus island -----------------------------------------------------------------
    void LaunchNextStage();
    void ShowBonusAdsOffer(VendorType type);

    // ---- the level-up chooser's events ----------------------------------------------------
    void UpgradePerkEvent(const SessionPerk& perk);
    void UpgradeAbilityEvent(const Template& ability);

    // ---- kills (BattleFlowListener) ---------------------------------------------------------
    void ShowKill(const PlayerInfo& who, const PlayerInfo& whom) override;
    void ShowStreak(const PlayerInfo& who) override;

    // ---- scene changes --------------------------------------------------------------------
    void Home();
    void Leave();
    void Restart();
    void LaunchRestart();

    void Start() override;
    void Update() override;

private:
    const PlayerInfo* User() const;
    void UpdateHud(const PlayerInfo& u);
    // Activates the loading screen and loads `scene` through it.
    void Load(const std::string& scene);
    Routine StreakAnimation();

    RoutineHandle streakAnimation_;
};

}  // namespace ab
