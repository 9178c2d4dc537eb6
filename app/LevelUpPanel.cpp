#include "app/LevelUpPanel.h"

#include <string>

#include "combat/PlayerController.h"
#include "combat/SessionUpgrades.h"
#include "combat/UpgradePlacement.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Text.h"
#include "services/WidgetKit.h"

namespace ab {
namespace {

const Color kShade{0, 0, 0, 0.55f};
const Color kCardColor{0.16f, 0.18f, 0.24f, 0.95f};
const Vec2 kCardSize{420, 560};
constexpr float kCardSpacing = 480.f;  // between card centres, canvas units
constexpr float kIconSize = 220.f;
constexpr float kTextSize = 34.f;

}  // namespace

LevelUpPanel::Widgets LevelUpPanel::Build(Engine& e, PlayerController& controls,
                                          Transform* parent) {
    Engine::BuildScope scope(e);
    Widgets w;
    GameObject* root = e.CreateObject("LevelUp", parent);
    root->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    GameObject* panel = e.CreateObject("Panel", SafeAreaController::Panel(e, &root->transform()));
    panel->AddComponent<RectTransform>()->Stretch();
    WidgetKit::Backdrop(e, &panel->transform(), kShade);
    w.upgrades = panel->AddComponent<SessionUpgrades>();
    w.upgrades->playerController = &controls;

    std::array<UpgradePlacement*, 3> placements{};
    for (size_t k = 0; k < placements.size(); ++k) {
        const float x = (static_cast<float>(k) - 1.f) * kCardSpacing;
        GameObject* card = e.CreateObject("Card" + std::to_string(k + 1), &panel->transform());
        card->AddComponent<RectTransform>(Vec2{0.5f}, Vec2{x, 0}, kCardSize);
        card->AddComponent<Image>(kCardColor);
        placements[k] = card->AddComponent<UpgradePlacement>();

        GameObject* icon = e.CreateObject("Icon", &card->transform());
        icon->AddComponent<RectTransform>(Vec2{0.5f, 0.65f}, Vec2{0}, Vec2{kIconSize});
        placements[k]->image = icon->AddComponent<Image>(Color{1, 1, 1, 1});
        GameObject* text = e.CreateObject("Description", &card->transform());
        text->AddComponent<RectTransform>(Vec2{0.5f, 0.25f}, Vec2{0},
                                          Vec2{kCardSize.x - 40.f, kCardSize.y * 0.35f});
        Text* label = text->AddComponent<Text>(std::string{}, kTextSize);
        label->wrap = true;
        placements[k]->description = label;

        Ref<SessionUpgrades> upgrades(w.upgrades);
        w.cards[k] = card->AddComponent<Button>([upgrades, k] {
            if (SessionUpgrades* u = upgrades.get()) u->Submit(static_cast<int>(k));
        });
    }
    w.upgrades->upgrade1 = placements[0];
    w.upgrades->upgrade2 = placements[1];
    w.upgrades->upgrade3 = placements[2];
    panel->SetActive(false);  // shown by an offer
    return w;
}

}  // namespace ab
