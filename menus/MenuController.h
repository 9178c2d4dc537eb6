#pragma once

#include <optional>
#include <string>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "profile/CharacterData.h"
#include "profile/WeaponData.h"

namespace ab {

class AdsLoader;
class Animator;
class Button;
class Camera;
class Character;
class CharacterSelection;
class DailyRewardController;
class Image;
class InputField;
class LeagueSelection;
class LoadingScreen;
class QuestsController;
class StatList;
class Text;
class WeaponSelection;

// The controller of the menu scene "MenuScreen", the hub between battles: it shows the profile
// (rank and its progress, coins, skulls, nickname, the stat list of the selected character and
// weapon, finished quests), the selected character holding the selected weapon on the 3D
// backdrop, opens the menu's panels, starts a death match and offers coins for a video.
//
// The scene references below are set by the scene builder (MenuScene) and never by this code;
// any may be missing in a test scene, and the operations then skip what they would show.
//
// Start, in order: the camera position is remembered; the stored character ("character",
// default "Warrior") and weapon ("weapon", default "Sword1") go onto the rig; the stat list is
// filled; an empty nickname becomes "Player#N" (N uniform in 100..9998) and is stored; the
// nickname goes into its field; the daily-reward panel opens when a reward is due; the quests
// are brought up to date; a launch from a reminder is reported; the menu reopens on the league
// map when a zone was passed (LeagueManager::ShowLeagueSelection). No other dialog opens on
// entering the menu (the consent panel is the ad wrapper's own).
//
// Every frame UpdateUI refreshes the profile texts, then the device back key (Escape, the
// controller's Back or B) runs Navigate(false).
class MenuController : public Component {
public:
    // Ranks are stored from 0: the League button works from stored rank kLeagueRank (shown 5).
    static constexpr int kLeagueRank = 4;
    static constexpr int kNickMin = 100;   // "Player#100" …
    static constexpr int kNickMax = 9998;  // … "Player#9998", both included
    static constexpr int kRewardedCoins = 300;
    static constexpr const char* kMoreCoinsPlacement = "menu_coins";

    // Where the rig and the camera go while a selection screen is open (world units).
    static constexpr Vec3 kSelectionRigPosition{-1.f, -1.f, 2.f};
    static constexpr float kSelectionRigScale = 2.5f;
    static constexpr Vec3 kSelectionCameraPosition{0.f, 0.9f, -5.f};
    static constexpr Vec3 kMenuRigPosition{0.f, 0.f, 1.f};

    // ---- scene references ------------------------------------------------------------------
    Ref<Camera> cam;
    Ref<LoadingScreen> loadingScreen;
    Ref<GameObject> scene;    // the 3D backdrop; hidden while a selection screen is open
    Ref<GameObject> menuBox;  // the backdrop shown only while a selection screen is open
    Ref<InputField> nickInput;
    Ref<StatList> statList;
    Ref<Text> rank;
    Ref<Text> rankProgress;
    Ref<Image> rankLine;
    Ref<Text> coinsValue;
    Ref<Text> skullsValue;
    Ref<GameObject> modeSelection;
    Ref<Button> battleRoyaleBtn;
    Ref<GameObject> unlockBattleRoyaleText;
    Ref<LeagueSelection> leagueSelection;
    Ref<GameObject> menuUi;
    Ref<CharacterSelection> characterSelection;
    Ref<WeaponSelection> weaponSelection;
    Ref<QuestsController> questsController;
    Ref<Character> currentCharacter;
    Ref<AdsLoader> adsLoader;
    Ref<DailyRewardController> dailyReward;
    Ref<GameObject> exitDialog;
    Ref<GameObject> questIndicator;
    Ref<Text> questIndicatorValue;
    Ref<Animator> statListAnimator;  // what StatsPressed slides, so back can close the list

    // ---- own state -------------------------------------------------------------------------
    std::optional<CharacterData> newCharacter;
    std::optional<WeaponData> newWeapon;
    bool isStatsOpened = false;
    Vec3 mainCameraPosition{0};

    // ---- operations (bound to the menu's controls) -----------------------------------------
    void UpdateUI();
    // Closes the first open panel in the fixed back-key order (the league map, the mode panel,
    // quests, the character screen, the weapon screen, the exit dialog, then the stat list,
    // which lies under them all); with none open and not `switchScreen`, opens the exit dialog.
    void Navigate(bool switchScreen);
    void SelectModePress(bool open);
    void SelectLeaguePress(bool open);
    void QuestsPress(bool open);
    void CharactersPressed(bool open);
    void WeaponsPressed(bool open);
    void ExitPressed(bool open);
    // Ends the game (the window's loop ends with the frame).
    void ExitApplication();
    void StatsPressed(Animator* stateMachine);
    void OnNickChanged();
    void StartDeathMatch();
    // The consent panel's accept: click sound, then AdsIntegration::AcceptGdpr.
    void AcceptGdpr();
    // Click sound, then the privacy policy (DeploymentSettings::privacyPolicyUrl) in the
    // browser.
    void OpenTerms();
    // A rewarded video through `adsLoader`; a watched one adds kRewardedCoins.
    void GetMoreCoins(const std::string& placement);
    void PlayClickSound();
    // Called by the selection screens.
    void OnCharacterSelected(const CharacterData& record, bool isAllowed);
    void OnWeaponSelected(const WeaponData& record, bool isAllowed);

    // The panel Navigate would close now, by name ("leagueSelection" … "exitDialog",
    // "statList"), or empty.
    std::string TopmostOpenPanel() const;

    void Start() override;
    void Update() override;

private:
    // What AcceptGdpr and OpenTerms do, also handed to the consent panel (kept across scenes,
    // so it must not call back into this controller).
    static void AcceptConsent();
    static void OpenPrivacyPolicy();
    void ShowStoredCharacter();
    void ShowStoredWeapon();
    void PlaceCharacterOnScreen(bool open);
    void ShowSelectionBackdrop(bool open);
    static bool IsOpen(const GameObject* panel);
};

}  // namespace ab
