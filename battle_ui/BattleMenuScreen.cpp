#include "battle_ui/BattleMenuScreen.h"

#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/UiKit.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleFlowLook;
constexpr Vec2 kCardSize{760, 560};

}  // namespace

BattleMenuScreen::Widgets BattleMenuScreen::Build(Engine& e, std::function<void()> resume,
                                                  std::function<void()> leave) {
    Engine::BuildScope scope(e);
    const Localization& texts = Localization::Instance();
    Widgets w;
    GameObject* canvas = e.CreateObject("BattleMenu");
    canvas->AddComponent<Canvas>()->sortingOrder = L::kMenuOrder;
    w.menu = UiKit::Fill(e, SafeAreaController::Panel(e, &canvas->transform()), "Menu");
    UiKit::Backdrop(e, &w.menu->transform(), L::kShade);
    GameObject* card =
        UiKit::Widget(e, &w.menu->transform(), "Card", Vec2{0.5f}, Vec2{0}, kCardSize);
    UiKit::Card(e, card, L::kCard, L::kCardEdge, L::kCardRadius);
    Transform* body = &card->transform();
    UiKit::Label(UiKit::Widget(e, body, "Title", Vec2{0.5f, 1}, Vec2{0, -85}, Vec2{700, 100}),
                 texts.Translate("pause"), L::kTitleSize, L::kText);
    w.resume = UiKit::TextButton(e, body, "Resume", Vec2{0.5f, 1}, Vec2{0, -240},
                                 L::kWideButtonSize, L::kPrimary, texts.Translate("resume"),
                                 L::kOnPrimary, resume, "Icons/Play");
    w.leave =
        UiKit::TextButton(e, body, "Leave", Vec2{0.5f, 1}, Vec2{0, -380}, L::kWideButtonSize,
                          L::kDanger, texts.Translate("leave_battle"), L::kText, std::move(leave));
    GameObject* note =
        UiKit::Widget(e, body, "Warning", Vec2{0.5f, 0}, Vec2{0, 55}, Vec2{kCardSize.x - 80, 60});
    UiKit::Label(note, texts.Translate("leave_battle_warning"), L::kSmallSize, L::kMuted)->wrap =
        true;
    auto* focus = w.menu->AddComponent<FocusGroup>();
    focus->firstSelected = w.resume;
    focus->onCancel = std::move(resume);
    w.menu->SetActive(false);
    return w;
}

}  // namespace ab
