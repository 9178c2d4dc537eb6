/*
 * Builds the hidden level-up panel: a shaded backdrop and three cards, each with a title, a round
 * picture and a description. One SessionUpgrades sits on the panel; it receives the three
 * placements, and each card's button submits its own index to it. The returned widgets let
 * HeadlessArena open offers and press cards from code.
 */
#include "app/LevelUpPanel.h"

#include <string>

#include "art/ui/UpgradeIcons.h"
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
#include "platform/ui/UiSystem.h"
#include "services/WidgetKit.h"

namespace ab {
namespace {

using K = WidgetKit;

const Color kShade{0, 0, 0, 0.55f};
const Color kRim{1.f, 0.8f, 0.26f, 0.95f};  // gold, as the battle's titles
const Color kFace{0.11f, 0.13f, 0.19f, 0.97f};
const Color kWell{0.06f, 0.07f, 0.11f, 1.f};  // behind the picture
const Color kTitleColor{1.f, 0.8f, 0.26f, 1.f};
const Color kTextColor{0.9f, 0.93f, 1.f, 1.f};
const Color kAsDrawn{1, 1, 1, 1};
const Vec2 kCardSize{420, 600};
constexpr float kCardSpacing = 480.f;  // between card centres, canvas units
constexpr float kRimWidth = 5.f;
// Outer corner of the rim; the face inside it uses 26 - 5 = 21, so the gold band keeps an even
// width round the corners.
constexpr float kRadius = 26.f;
constexpr float kIconSize = 190.f;
constexpr float kTitleSize = 44.f;
constexpr float kTextSize = 32.f;

}  // namespace

LevelUpPanel::Widgets LevelUpPanel::Build(Engine& e, PlayerController& controls,
                                          Transform* parent) {
    Engine::BuildScope scope(e);
    // Without a UI system the panel is still built; only the icon sprites go unregistered.
    if (UiSystem* ui = e.Service<UiSystem>()) UpgradeIcons::RegisterAll(ui->sprites());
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
        // The cast comes before the subtraction because k is unsigned and 0 - 1 would wrap. The
        // cards land at -480, 0 and 480, which leaves 60 between cards 420 wide.
        const float x = (static_cast<float>(k) - 1.f) * kCardSpacing;
        GameObject* card = K::Widget(e, &panel->transform(), "Card" + std::to_string(k + 1),
                                     Vec2{0.5f}, Vec2{x, 0}, kCardSize);
        Image* rim = card->AddComponent<Image>(kRim);
        rim->cornerRadius = kRadius;
        GameObject* face = K::Fill(e, &card->transform(), "Face", kRimWidth);
        Image* faceImage = K::Picture(face, kFace);
        faceImage->cornerRadius = kRadius - kRimWidth;
        UpgradePlacement* placement = card->AddComponent<UpgradePlacement>();
        placements[k] = placement;
        Transform* body = &face->transform();

        // Under the corner where the card's key is shown.
        GameObject* title = K::Widget(e, body, "Title", Vec2{0.5f, 1}, Vec2{0, -118},
                                      Vec2{kCardSize.x - 40.f, 90.f});
        placement->title = K::Label(title, {}, kTitleSize, kTitleColor);
        placement->title->wrap = true;
        GameObject* well =
            K::Widget(e, body, "Well", Vec2{0.5f, 1}, Vec2{0, -272}, Vec2{kIconSize + 20.f});
        // The well is 190 + 20 = 210 across, so a radius of 105 makes it a full circle.
        K::Picture(well, kWell)->cornerRadius = (kIconSize + 20.f) * 0.5f;
        GameObject* icon =
            K::Widget(e, &well->transform(), "Icon", Vec2{0.5f}, Vec2{0}, Vec2{kIconSize});
        placement->image = K::Picture(icon, kAsDrawn);
        GameObject* text = K::Widget(e, body, "Description", Vec2{0.5f, 0}, Vec2{0, 100},
                                     Vec2{kCardSize.x - 50.f, 170.f});
        Text* label = K::Label(text, {}, kTextSize, kTextColor);
        label->wrap = true;
        placement->description = label;

        // The button keeps a Ref and checks it, so a press after the SessionUpgrades is gone does
        // nothing. k is captured by value, giving each card its own 0, 1 or 2.
        Ref<SessionUpgrades> upgrades(w.upgrades);
        w.cards[k] = card->AddComponent<Button>([upgrades, k] {
            if (SessionUpgrades* u = upgrades.get()) u->Submit(static_cast<int>(k));
        });
        w.cards[k]->targetGraphic = faceImage;  // a press darkens the face, the gold rim stays
    }
    // Same order as the buttons' indices: the card that submits 0 holds upgrade1.
    w.upgrades->upgrade1 = placements[0];
    w.upgrades->upgrade2 = placements[1];
    w.upgrades->upgrade3 = placements[2];
    // Hides the panel, not the "LevelUp" root, once everything is wired; the pointers in w still
    // refer to existing objects.
    panel->SetActive(false);  // shown by an offer
    return w;
}

}  // namespace ab
