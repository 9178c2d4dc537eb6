#include "combat/PlayerControlsHud.h"

#include <string>

#include "art/ui/BattleUiSprites.h"
#include "art/ui/UpgradeIcons.h"
#include "combat/PlayerController.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/ControlsRouter.h"
#include "platform/ui/Image.h"
#include "platform/ui/JoystickArea.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/UiSystem.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab {
namespace {

using Look = PlayerControlsHud::Look;
const Vec2 kBottomLeft{0, 0};
const Vec2 kBottomRight{1, 0};
// The part of the screen, from the bottom-left corner, where a thumb brings the stick.
const Vec2 kJoystickArea{0.45f, 0.7f};
constexpr float kKnobShare = 0.4f;    // the knob's size, as a share of the pad
constexpr float kIconShare = 0.7f;    // an ability icon's size, as a share of its button
constexpr float kSwordShare = 0.56f;  // the attack button's sword, likewise
const std::string kCircle = "Icons/Circle";
const std::string kRim(BattleUiSprites::kRim);

// Where the three ability buttons sit, from the bottom-right corner: an arc around attack.
constexpr std::array<Vec2, 3> kAbilityPositions{Vec2{-470, 150}, Vec2{-420, 390}, Vec2{-190, 470}};

// Every widget gets its RectTransform here, so later code can fetch it with GetComponent, as the
// joystick does for its knob.
GameObject* Widget(Engine& e, Transform* parent, std::string name, Vec2 anchor, Vec2 position,
                   Vec2 size) {
    GameObject* o = e.CreateObject(std::move(name), parent);
    o->AddComponent<RectTransform>(anchor, position, size);
    return o;
}

// Pass raycast = false for a picture lying over a pad or button, so that it does not take the
// touch meant for the widget beneath.
Image* Picture(GameObject* o, const Color& color, std::string sprite, bool raycast = true) {
    Image* image = o->AddComponent<Image>(color, std::move(sprite));
    image->raycastTarget = raycast;
    return image;
}

// The outline of a control, over everything else on it: a child filling it.
void Outline(Engine& e, GameObject* control, const Color& color) {
    GameObject* rim = e.CreateObject("Rim", &control->transform());
    rim->AddComponent<RectTransform>()->Stretch();
    Picture(rim, color, kRim, false);
}

}  // namespace

PlayerControlsHud::Widgets PlayerControlsHud::Build(Engine& e, Transform* parent) {
    Engine::BuildScope scope(e);
    if (UiSystem* ui = e.Service<UiSystem>()) {
        BattleUiSprites::RegisterAll(ui->sprites());
        UpgradeIcons::RegisterAll(ui->sprites());
    }
    Widgets w;
    w.canvas = e.CreateObject("Controls", parent);
    auto* canvas = w.canvas->AddComponent<Canvas>();
    canvas->sortingOrder = kSortingOrder;
    Transform* root = SafeAreaController::Panel(e, &w.canvas->transform());

    // The stick comes to the left thumb wherever it lands on the lower left of the screen
    // (clear of the top HUD's buttons); at rest it waits in the corner. Every control stands on
    // a dark disc inside a light rim: the disc reads on snow, the rim on the dungeon's stone.
    GameObject* area = e.CreateObject("JoystickArea", root);
    auto* zone = area->AddComponent<RectTransform>();
    zone->anchorMin = Vec2{0};
    zone->anchorMax = kJoystickArea;
    zone->sizeDelta = Vec2{0};
    Picture(area, Color{0, 0, 0, 0}, {});  // takes the touches, shows nothing
    GameObject* pad = Widget(e, &area->transform(), "Joystick", kBottomLeft,
                             Vec2{kJoystickSize * 0.75f}, Vec2{kJoystickSize});
    Picture(pad, Look::kBacking, kCircle);
    Outline(e, pad, Look::kRim);
    w.joystick = pad->AddComponent<VirtualJoystick>();
    GameObject* knob =
        Widget(e, &pad->transform(), "Knob", Vec2{0.5f}, Vec2{0}, Vec2{kJoystickSize * kKnobShare});
    Picture(knob, Look::kKnob, kCircle, false);
    Outline(e, knob, Look::kKnobRim);
    w.joystick->handle = knob->GetComponent<RectTransform>();
    area->AddComponent<JoystickArea>()->joystick = w.joystick;

    GameObject* attack =
        Widget(e, root, "Attack", kBottomRight, Vec2{-kAttackSize, kAttackSize}, Vec2{kAttackSize});
    Picture(attack, Look::kBacking, kCircle);
    w.attack = attack->AddComponent<Button>();
    Picture(Widget(e, &attack->transform(), "Icon", Vec2{0.5f}, Vec2{0},
                   Vec2{kAttackSize * kSwordShare}),
            Look::kIcon, "Icons/Sword", false);
    Outline(e, attack, Look::kRim);

    for (size_t k = 0; k < w.abilities.size(); ++k) {
        GameObject* button = Widget(e, root, "Ability" + std::to_string(k + 1), kBottomRight,
                                    kAbilityPositions[k], Vec2{kAbilitySize});
        Picture(button, Look::kBacking, kCircle);
        w.abilities[k] = button->AddComponent<Button>();
        // The cooldown pie says when it is ready; a button waiting for it keeps its looks.
        w.abilities[k]->disabledTint = Color{1, 1, 1, 1};
        w.icons[k] = Picture(Widget(e, &button->transform(), "Icon", Vec2{0.5f}, Vec2{0},
                                    Vec2{kAbilitySize * kIconShare}),
                             Color{1, 1, 1, 1}, {}, false);
        GameObject* fill =
            Widget(e, &button->transform(), "Cooldown", Vec2{0.5f}, Vec2{0}, Vec2{kAbilitySize});
        // Cut to the button's circle: the pie never spills past the round button.
        w.cooldowns[k] = Picture(fill, Look::kCooldown, kCircle, false);
        Image::MakeFilled(*w.cooldowns[k], FillMethod::Radial360, FillOrigin::Top);
        Outline(e, button, Look::kRim);
        button->SetActive(false);  // shown once the user holds this ability
    }
    w.controller = w.canvas->AddComponent<PlayerController>();
    PlayerController& c = *w.controller;
    c.joystick = w.joystick;
    c.abilityBtn1 = w.abilities[0];
    c.abilityBtn2 = w.abilities[1];
    c.abilityBtn3 = w.abilities[2];
    c.abilityImg1 = w.icons[0];
    c.abilityImg2 = w.icons[1];
    c.abilityImg3 = w.icons[2];
    c.abilityCd1 = w.cooldowns[0];
    c.abilityCd2 = w.cooldowns[1];
    c.abilityCd3 = w.cooldowns[2];
    Ref<PlayerController> controller(w.controller);
    w.attack->onClick = [controller] {
        if (PlayerController* pc = controller.get()) pc->Attack();
    };
    for (size_t k = 0; k < w.abilities.size(); ++k)
        w.abilities[k]->onClick = [controller, k] {
            if (PlayerController* pc = controller.get()) pc->UseAbility(static_cast<int>(k));
        };

    w.router = w.canvas->AddComponent<ControlsRouter>();
    w.router->joystick = w.joystick;
    w.router->attackButton = w.attack;
    for (size_t k = 0; k < w.abilities.size(); ++k)
        w.router->abilityButtons[k] = w.abilities[k];
    return w;
}

}  // namespace ab
