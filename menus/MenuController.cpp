/*
 * Connects the menu's panels, its 3D rig and the stored profile. Start puts the stored state on
 * screen, then Update refreshes the texts by polling the managers and turns the back key into
 * Navigate, which closes one panel by calling the same method its button would. The selection
 * screens report picks through OnCharacterSelected and OnWeaponSelected; a permitted pick waits in
 * newCharacter or newWeapon and is stored when the screen closes. Scene references are tested
 * before use, so a missing one skips its own step.
 */
#include "menus/MenuController.h"

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AnalyticsProfile.h"
#include "ads_analytics/BattleEvents.h"
#include "ads_analytics/ConsentPanel.h"
#include "ads_analytics/DeploymentSettings.h"
#include "ads_analytics/ProfileEvents.h"
#include "combat/ArenaController.h"
#include "combat/Character.h"
#include "combat/ResourceManager.h"
#include "league/LeagueManager.h"
#include "league/LeagueSelection.h"
#include "menus/CharacterSelection.h"
#include "menus/LoadingScreen.h"
#include "menus/StatList.h"
#include "menus/WeaponSelection.h"
#include "platform/animation/Animator.h"
#include "platform/core/Rng.h"
#include "platform/core/TextFormat.h"
#include "platform/device/Application.h"
#include "platform/input/InputSystem.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/DailyRewardController.h"
#include "profile/DailyRewardManager.h"
#include "profile/NotificationsManager.h"
#include "profile/Preferences.h"
#include "profile/QuestManager.h"
#include "profile/QuestsController.h"
#include "profile/RankManager.h"
#include "services/MusicManager.h"
#include "services/UiSoundsManager.h"

namespace ab {
namespace {

void Show(const Ref<GameObject>& object, bool shown) {
    if (GameObject* o = object.get()) o->SetActive(shown);
}

template <typename T>
bool ComponentOpen(const Ref<T>& panel) {
    const T* p = panel.get();
    return p && p->gameObject().activeSelf();
}

}  // namespace

bool MenuController::IsOpen(const GameObject* panel) {
    return panel && panel->activeSelf();
}

// ---- start and every frame ------------------------------------------------------------------

void MenuController::Start() {
    if (MusicManager* music = MusicManager::Instance()) music->PlayLobbyMusic();
    // Has to be read before a selection screen can move the camera, since PlaceCharacterOnScreen
    // returns it to this position on closing.
    if (Camera* c = cam.get()) mainCameraPosition = c->transform().position();
    ShowStoredCharacter();
    ShowStoredWeapon();
    if (StatList* list = statList.get()) list->UpdateStats();

    Preferences& prefs = Preferences::Instance();
    std::string nick = prefs.GetNick();
    if (nick.empty()) {
        // Range leaves out its upper end, so the + 1 is what lets 9998 be drawn.
        nick = TextFormat::F("Player#{0}", Rng::Shared().Range(kNickMin, kNickMax + 1));
        prefs.SetNick(nick);
    }
    // Filled without notifying, so that showing the stored name is not taken for an edit by the
    // player.
    if (InputField* field = nickInput.get()) field->SetTextWithoutNotify(nick);

    if (DailyRewardManager::Instance().ShouldDisplayReward())
        if (DailyRewardController* panel = dailyReward.get()) panel->Show();
    QuestManager::Instance().UpdateQuests();
    NotificationsManager::Instance().CheckNotificationData();
    // Comes after the stat list, nickname and quests are ready, and takes the same path as a tap
    // on the League button, sound included.
    if (LeagueManager::Instance().ShowLeagueSelection()) SelectLeaguePress(true);

    // The consent panel's buttons do what the menu's do (the panel outlives the menu).
    if (AdsIntegration* ads = AdsIntegration::Instance())
        if (GameObject* panel = ads->gdpr.get())
            if (ConsentPanel* consent = panel->GetComponent<ConsentPanel>()) {
                consent->onAccept = &MenuController::AcceptConsent;
                consent->onOpenTerms = &MenuController::OpenPrivacyPolicy;
            }
}

void MenuController::Update() {
    UpdateUI();
    if (InputSystem::BackKeyDown(engine())) Navigate(false);
}

void MenuController::UpdateUI() {
    const RankManager& ranks = RankManager::Instance();
    const CurrencyManager& currency = CurrencyManager::Instance();
    // Ranks are stored from 0 and shown from 1: stored rank 4, the first that enables the League
    // button below, reads as 5.
    if (Text* t = rank.get()) t->text = TextFormat::F("{0}", ranks.Rank() + 1);
    if (Text* t = rankProgress.get())
        t->text = TextFormat::F("{0} / {1}", ranks.Progress(), ranks.Threshold());
    // The filled share of the current rank, for example 30 of 120 gives 0.25. A threshold of 0
    // leaves the line empty instead of dividing by zero.
    if (Image* line = rankLine.get())
        line->fillAmount = ranks.Threshold() > 0 ? static_cast<float>(ranks.Progress()) /
                                                       static_cast<float>(ranks.Threshold())
                                                 : 0.f;
    if (Text* t = coinsValue.get()) t->text = TextFormat::F("{0}", currency.Coins());
    if (Text* t = skullsValue.get()) t->text = TextFormat::F("{0}", currency.Skulls());
    if (Button* league = battleRoyaleBtn.get()) league->interactable = ranks.Rank() >= kLeagueRank;
    // The exact opposite of the button's condition, so the hint and a working League button are
    // not shown together.
    Show(unlockBattleRoyaleText, ranks.Rank() < kLeagueRank);
    const int finished = QuestManager::Instance().CompleteQuestsCount();
    Show(questIndicator, finished > 0);
    if (Text* t = questIndicatorValue.get()) t->text = TextFormat::F("{0}", finished);
}

// ---- panels ---------------------------------------------------------------------------------

std::string MenuController::TopmostOpenPanel() const {
    // The first match wins, so the order of these tests is the closing order. Each name is
    // compared as text in Navigate: a new panel needs a line here and a branch there, or back
    // would open the exit dialog over it.
    if (ComponentOpen(leagueSelection)) return "leagueSelection";
    if (IsOpen(modeSelection.get())) return "modeSelection";
    if (ComponentOpen(questsController)) return "questsController";
    if (ComponentOpen(characterSelection)) return "characterSelection";
    if (ComponentOpen(weaponSelection)) return "weaponSelection";
    if (IsOpen(exitDialog.get())) return "exitDialog";
    // The list is slid by an animation and not switched on and off, so its state lives in a flag
    // instead of the object's active state.
    if (isStatsOpened) return "statList";
    return {};
}

// Closes at most one panel per call. With switchScreen set, as when a selection screen is about to
// open, finding no panel or just the stat list changes nothing.
void MenuController::Navigate(bool switchScreen) {
    const std::string open = TopmostOpenPanel();
    if (open == "leagueSelection") return SelectLeaguePress(false);
    if (open == "modeSelection") return SelectModePress(false);
    if (open == "questsController") return QuestsPress(false);
    if (open == "characterSelection") return CharactersPressed(false);
    if (open == "weaponSelection") return WeaponsPressed(false);
    if (open == "exitDialog") return ExitPressed(false);
    // The stat list is a panel of the menu itself: back slides it away before it asks to quit,
    // and a screen opened over it leaves it as it was.
    if (open == "statList" && !switchScreen) return StatsPressed(statListAnimator.get());
    if (!switchScreen) ExitPressed(true);
}

void MenuController::SelectModePress(bool open) {
    Show(modeSelection, open);
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Play();
}

void MenuController::SelectLeaguePress(bool open) {
    LeagueSelection* map = leagueSelection.get();
    // With no map the method ends before the sound, so a press without a map is silent.
    if (!map) return;
    if (open)
        map->Show();
    else
        map->gameObject().SetActive(false);
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Play();
}

void MenuController::QuestsPress(bool open) {
    if (QuestsController* quests = questsController.get()) {
        if (open)
            quests->Show();
        else
            quests->Hide();
    }
    PlayClickSound();
}

void MenuController::ExitPressed(bool open) {
    Show(exitDialog, open);
    PlayClickSound();
}

void MenuController::ExitApplication() {
    engine().RequestQuit();
}

// The flag flips even when there is no animator, which keeps back-key handling in step. The clip
// follows the state before the flip: a closed list plays "StatListShow", an open one
// "StatListHide".
void MenuController::StatsPressed(Animator* stateMachine) {
    const bool wasOpen = isStatsOpened;
    isStatsOpened = !isStatsOpened;
    if (stateMachine) stateMachine->Play(wasOpen ? "StatListHide" : "StatListShow");
    PlayClickSound();
}

void MenuController::OnNickChanged() {
    // The text is stored as it stands, empty included; Start generates a new nickname when it
    // finds an empty one.
    if (const InputField* field = nickInput.get()) Preferences::Instance().SetNick(field->text());
}

void MenuController::PlayClickSound() {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Click();
}

// ---- selection screens ----------------------------------------------------------------------

void MenuController::CharactersPressed(bool open) {
    CharacterSelection* screen = characterSelection.get();
    if (open) {
        // Runs before this screen is activated, because afterwards Navigate would find this very
        // screen open and close it. If the weapon screen was open, this closes it through
        // WeaponsPressed(false), which also stores its pending weapon.
        Navigate(true);
        if (screen) screen->Active();
    } else {
        if (screen) screen->gameObject().SetActive(false);
        // Empty when the player left without a permitted pick; the stored character and the stats
        // then stay as they were.
        if (newCharacter) {
            Preferences::Instance().SetCharacter(newCharacter->name);
            if (StatList* list = statList.get()) list->UpdateStats();
        }
        // Dropped after storing, so a later visit that picks nothing does not store this choice
        // again.
        newCharacter.reset();
    }
    // Must follow the store above: it replaces whatever was being previewed. Picking an owned
    // character, then looking at a locked one and closing, stores the owned one and puts it back
    // on the rig.
    ShowStoredCharacter();
    ShowSelectionBackdrop(open);
    PlayClickSound();
}

// Mirrors CharactersPressed for the weapon: close any other panel first, keep the pick pending
// while open, and on closing store it, refresh the stats and then reset the rig to the stored
// weapon.
void MenuController::WeaponsPressed(bool open) {
    WeaponSelection* screen = weaponSelection.get();
    if (open) {
        Navigate(true);
        if (screen) screen->Active();
    } else {
        if (screen) screen->gameObject().SetActive(false);
        if (newWeapon) {
            Preferences::Instance().SetWeapon(newWeapon->name);
            if (StatList* list = statList.get()) list->UpdateStats();
        }
        newWeapon.reset();
    }
    ShowStoredWeapon();
    ShowSelectionBackdrop(open);
    PlayClickSound();
}

// The meadow and the menu's controls are swapped for the showroom as one step, so exactly one of
// the two sets is asked to show.
void MenuController::ShowSelectionBackdrop(bool open) {
    PlaceCharacterOnScreen(open);
    Show(scene, !open);
    Show(menuUi, !open);
    Show(menuBox, open);
}

// Every reported record is previewed on the rig, but it becomes pending only if it is both allowed
// and opened. A barred record leaves an earlier pending pick in place.
void MenuController::OnCharacterSelected(const CharacterData& record, bool isAllowed) {
    if (isAllowed && record.isOpened) newCharacter = record;
    if (Character* rig = currentCharacter.get()) rig->SetActiveModel(record.name);
}

// The same rule as for characters. The preview also needs ResourceManager to turn the name into a
// weapon; without it the rig is unchanged, though a permitted pick is still kept.
void MenuController::OnWeaponSelected(const WeaponData& record, bool isAllowed) {
    if (isAllowed && record.isOpened) newWeapon = record;
    Character* rig = currentCharacter.get();
    ResourceManager* resources = ResourceManager::Instance();
    if (rig && resources) rig->SetWeapon(resources->GetWeapon(record.name));
}

void MenuController::ShowStoredCharacter() {
    if (Character* rig = currentCharacter.get())
        rig->SetActiveModel(Preferences::Instance().GetCharacter());
}

void MenuController::ShowStoredWeapon() {
    Character* rig = currentCharacter.get();
    ResourceManager* resources = ResourceManager::Instance();
    if (rig && resources) rig->SetWeapon(resources->GetWeapon(Preferences::Instance().GetWeapon()));
}

void MenuController::PlaceCharacterOnScreen(bool open) {
    Camera* camera = cam.get();
    // In orthographic view distance does not change apparent size, so the rig is enlarged by its
    // scale and not by moving the camera closer.
    if (camera) camera->orthographic = open;
    Character* rig = currentCharacter.get();
    if (open) {
        if (rig) {
            rig->transform().SetPosition(kSelectionRigPosition);
            rig->transform().SetLocalScale(Vec3{kSelectionRigScale});
        }
        if (camera) camera->transform().SetPosition(kSelectionCameraPosition);
    } else {
        if (rig) {
            // Must agree with the position MenuBackdrop gives the rig when building it, or the
            // character would shift after the first visit to a selection screen.
            rig->transform().SetPosition(kMenuRigPosition);
            rig->transform().SetLocalScale(Vec3{1.f});
        }
        if (camera) camera->transform().SetPosition(mainCameraPosition);
    }
}

// ---- battle and outside ---------------------------------------------------------------------

void MenuController::StartDeathMatch() {
    // Static, so the choice outlasts this scene and is set before the arena starts loading.
    ArenaController::mode = Mode::DeathMatch;
    Preferences& prefs = Preferences::Instance();
    prefs.SetDeathMatchCount(prefs.GetDeathMatchCount() + 1);
    // The loadout is read after the count was raised: the first battle reports 1.
    BattleEvents::StartFromMenu(AnalyticsProfile::Loadout(false));
    if (LoadingScreen* loading = loadingScreen.get()) {
        // Activation comes first because the loading routine needs an active overlay. The arena is
        // drawn afresh for each battle.
        loading->gameObject().SetActive(true);
        loading->LoadScene(LoadingScreen::RandomGameScreen());
    }
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->SelectMode();
    if (MusicManager* music = MusicManager::Instance()) music->PlayBattleMusic();
}

// Static and reaching its services through Instance on each call, so the consent panel can still
// use it once this controller is gone. That is also why it does not go through PlayClickSound, a
// member.
void MenuController::AcceptConsent() {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Click();
    if (AdsIntegration* ads = AdsIntegration::Instance()) ads->AcceptGdpr();
}

void MenuController::OpenPrivacyPolicy() {
    if (UiSoundsManager* sounds = UiSoundsManager::Instance()) sounds->Click();
    Application::OpenURL(DeploymentSettings::Instance().privacyPolicyUrl);
}

void MenuController::AcceptGdpr() {
    AcceptConsent();
}

void MenuController::OpenTerms() {
    OpenPrivacyPolicy();
}

void MenuController::GetMoreCoins(const std::string& placement) {
    // Played before the loader is checked, so the press is heard even when no video can be
    // offered.
    PlayClickSound();
    AdsLoader* loader = adsLoader.get();
    if (!loader) return;
    loader->Show(
        [](bool watched) {
            if (watched)
                CurrencyManager::Instance().AddCoins(kRewardedCoins, ProfileEvents::kReward,
                                                     ProfileEvents::kAdsWatch);
        },
        placement);
}

}  // namespace ab
