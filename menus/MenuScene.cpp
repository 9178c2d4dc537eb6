#include "menus/MenuScene.h"

#include "combat/Character.h"
#include "menus/LoadingScreen.h"
#include "menus/MenuBackdrop.h"
#include "menus/MenuController.h"
#include "menus/MenuDialogs.h"
#include "menus/MenuHud.h"
#include "menus/MenuIcons.h"
#include "menus/MenuKit.h"
#include "menus/MenuSprites.h"
#include "menus/SafeAreaController.h"
#include "menus/SceneOverlays.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "platform/scene/SceneRegistry.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

// A screen-space canvas with a safe-area panel filling it; returns the panel.
Transform* SafeCanvas(Engine& e, const char* name, int sortingOrder, GameObject** canvasOut) {
    GameObject* canvas = e.CreateObject(name);
    canvas->AddComponent<Canvas>()->sortingOrder = sortingOrder;
    GameObject* safe = MenuKit::Fill(e, &canvas->transform(), "SafeArea");
    safe->AddComponent<SafeAreaController>();
    if (canvasOut) *canvasOut = canvas;
    return &safe->transform();
}

}  // namespace

void MenuScene::Register(SceneRegistry& scenes, Services services, Built built) {
    scenes.Register(std::string(kName), [services, built](Engine& e) {
        const MenuSceneParts parts = Build(e, services);
        if (built) built(parts);
    });
}

MenuSceneParts MenuScene::Build(Engine& e, const Services& services) {
    Engine::BuildScope scope(e);
    MenuSceneParts parts;
    if (services) services(e);
    if (UiSystem* ui = e.Service<UiSystem>()) {
        MenuSprites::RegisterAll(ui->sprites());
        MenuIcons::RegisterAll(ui->sprites());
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

    Transform* safe = SafeCanvas(e, "MenuCanvas", MenuLook::kSortingOrder, &parts.canvas);
    GameObject* ui = MenuKit::Fill(e, safe, "MenuUi");
    menu->menuUi = ui;
    MenuHud::Build(e, &ui->transform(), *menu, parts);

    Transform* dialogs = SafeCanvas(e, "Dialogs", MenuLook::kDialogSortingOrder, nullptr);
    parts.dialogs = dialogs;
    MenuDialogs::BuildModeSelection(e, dialogs, *menu, parts);
    MenuDialogs::BuildExitDialog(e, dialogs, *menu, parts);

    parts.loadingScreen = SceneOverlays::BuildLoadingScreen(e);
    menu->loadingScreen = parts.loadingScreen;
    SceneOverlays::BuildFadeIn(e);
    return parts;
}

}  // namespace ab
