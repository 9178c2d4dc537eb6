/*
 * Builds the whole menu scene in one pass and returns pointers to the parts a driver presses.
 * Register stores a builder under the scene's name; Build creates the controller early, then hands
 * it and the growing parts struct to the builders that follow. The order matters where one product
 * is another's input: the ads loader goes into the coin-shortage dialog, and that dialog goes into
 * both selection screens. Drawing order comes from each canvas's sorting order, so it does not
 * depend on the order of creation.
 */
#include "menus/MenuScene.h"

#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsLoaderPanel.h"
#include "art/menu/ItemIcons.h"
#include "art/menu/MenuIcons.h"
#include "art/menu/MenuSprites.h"
#include "art/menu/ZoneEmblems.h"
#include "combat/Character.h"
#include "menus/LeagueMapBuilder.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuBackdrop.h"
#include "menus/MenuController.h"
#include "menus/MenuDialogs.h"
#include "menus/MenuHud.h"
#include "menus/MenuKit.h"
#include "menus/SceneOverlays.h"
#include "menus/SelectionScreens.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/UiSystem.h"
#include "profile/DailyRewardController.h"
#include "profile/DailyRewardPanel.h"
#include "profile/QuestsController.h"
#include "profile/QuestsPanel.h"
#include "services/SettingsSprites.h"

namespace ab {
namespace {

// A screen-space canvas with a safe-area panel filling it; returns the panel.
Transform* SafeCanvas(Engine& e, const char* name, int sortingOrder, GameObject** canvasOut) {
    GameObject* canvas = e.CreateObject(name);
    canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    // The canvas object itself is wanted only for the main menu; the other callers pass nullptr
    // and work with the returned panel.
    if (canvasOut) *canvasOut = canvas;
    return SafeAreaController::Panel(e, &canvas->transform());
}

}  // namespace

void MenuScene::Register(SceneRegistry& scenes, Services services, Built built) {
    // The lambda keeps its own copies of both functions, so it can run at a scene load long after
    // Register has returned.
    scenes.Register(std::string(kName), [services, built](Engine& e) {
        const MenuSceneParts parts = Build(e, services);
        // Calling an empty std::function throws, hence the test.
        if (built) built(parts);
    });
}

MenuSceneParts MenuScene::Build(Engine& e, const Services& services) {
    // Lives until the return, so components made early, such as the controller, do not wake while
    // the lines below are still filling in their references.
    Engine::BuildScope scope(e);
    MenuSceneParts parts;
    // Comes before every builder, so the registries and settings it makes exist by the time
    // widgets ask for them. An empty function is skipped.
    if (services) services(e);
    // The widgets name their sprites by string, so the sets are registered before the first widget
    // is built. With no UiSystem this step is skipped and the build goes on.
    if (UiSystem* ui = e.Service<UiSystem>()) {
        MenuSprites::RegisterAll(ui->sprites());
        MenuIcons::RegisterAll(ui->sprites());
        ItemIcons::RegisterAll(ui->sprites());
        ZoneEmblems::RegisterAll(ui->sprites());
        SettingsSprites::RegisterAll(ui->sprites());
    }

    const MenuBackdrop::Parts backdrop = MenuBackdrop::Build(e);
    auto* menu = e.CreateObject("MenuController")->AddComponent<MenuController>();
    menu->cam = backdrop.camera;
    menu->scene = backdrop.scene;
    menu->menuBox = backdrop.menuBox;
    menu->currentCharacter = backdrop.rig;
    parts.controller = menu;
    parts.camera = backdrop.camera;
    parts.rig = backdrop.rig;

    parts.loadingScreen = SceneOverlays::BuildLoadingScreen(e);
    menu->loadingScreen = parts.loadingScreen;
    parts.adsLoader = AdsLoaderPanel::Build(e);
    menu->adsLoader = parts.adsLoader;
    if (AdsLoader* loader = parts.adsLoader) {
        // The callback holds a Ref and tests it at the key press instead of keeping the raw
        // pointer from the build.
        Ref<AdsLoader> l(loader);
        MenuKit::Keys(loader->gameObject(), [l] {  // back gives up waiting for the video
            if (AdsLoader* waiting = l.get()) waiting->Close();
        });
    }

    Transform* safe = SafeCanvas(e, "MenuCanvas", MenuLook::kSortingOrder, &parts.canvas);
    GameObject* ui = MenuKit::Fill(e, safe, "MenuUi");
    menu->menuUi = ui;
    MenuHud::Build(e, &ui->transform(), *menu, parts);

    Transform* dialogs = SafeCanvas(e, "Dialogs", MenuLook::kDialogSortingOrder, nullptr);
    parts.dialogs = dialogs;
    // At order 60 the popups cover the selection screens at 20, although those are created later;
    // a shortage dialog opened from a screen therefore appears above it.
    Transform* popups = SafeCanvas(e, "Popups", MenuLook::kPopupSortingOrder, nullptr);
    // Has to precede the two selection screens, which receive this pointer when they are built.
    parts.notEnoughCoins = MenuDialogs::BuildNotEnoughCoins(e, popups, parts.adsLoader, parts);

    Transform* screens = SafeCanvas(e, "Screens", MenuLook::kScreenSortingOrder, nullptr);
    const SelectionScreenParts characters =
        SelectionScreens::BuildCharacters(e, screens, *menu, parts.notEnoughCoins);
    parts.characterCells = characters.cellButtons;
    parts.charactersBack = characters.back;
    parts.buyCharacter = characters.buy;
    parts.upgradeCharacter = characters.upgrade;
    const SelectionScreenParts weapons =
        SelectionScreens::BuildWeapons(e, screens, *menu, parts.notEnoughCoins);
    parts.weaponCells = weapons.cellButtons;
    parts.weaponsBack = weapons.back;
    parts.buyWeapon = weapons.buy;
    parts.upgradeWeapon = weapons.upgrade;
    // Order 50 puts the map over the mode panel at 40 and still under the popups at 60.
    Transform* map = SafeCanvas(e, "LeagueMap", MenuLook::kMapSortingOrder, nullptr);
    const LeagueMapParts league = LeagueMapBuilder::Build(e, map, *menu);
    parts.leagueMap = league.map;
    parts.zoneView = league.view;
    parts.leagueBack = league.back;
    parts.zones = league.zones;

    MenuDialogs::BuildModeSelection(e, dialogs, *menu, parts);
    MenuDialogs::BuildExitDialog(e, dialogs, *menu, parts);
    parts.rateUs = MenuDialogs::BuildRateUs(e, popups, parts);
    const QuestsPanel::Parts quests = QuestsPanel::Build(e, dialogs);
    parts.questsPanel = quests.controller;
    parts.questsClose = quests.close;
    menu->questsController = quests.controller;
    // Shared by the close button and the back key of the quests panel, which take different
    // routes: the button closes the quests directly, the key asks the controller to go back.
    Ref<MenuController> m(menu);
    if (quests.close)
        quests.close->onClick = [m] {
            if (MenuController* c = m.get()) c->QuestsPress(false);
        };
    if (quests.controller)
        MenuKit::Keys(quests.controller->gameObject(), [m] {
            if (MenuController* c = m.get()) c->Navigate(false);
        });
    // The empty handler given to Keys for this panel is not the same as none: it takes the press
    // and does nothing, while none would leave Escape working as the back key. The focus starts on
    // the collect button.
    const DailyRewardPanel::Parts daily = DailyRewardPanel::Build(e, dialogs);
    parts.dailyReward = daily.controller;
    menu->dailyReward = daily.controller;
    parts.dailyCells = daily.cells;
    parts.dailyCollect = daily.collect;
    // The day's reward waits to be collected: back does nothing under it.
    if (daily.controller)
        MenuKit::Keys(
            daily.controller->gameObject(), [] {}, daily.collect);

    SceneOverlays::BuildFadeIn(e);
    return parts;
}

}  // namespace ab
