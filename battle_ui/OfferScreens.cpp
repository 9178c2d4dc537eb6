/*
 * Builds the offers' canvas and, below it, the revive and bonus offers: a root object with its
 * controller, a card of labels and buttons, and a focus group. Whatever the player presses ends in
 * a call on the controller, reached through a captured Ref. The builders return the controller and
 * buttons for the caller to wire further, and leave the root inactive, so nothing shows until it
 * is activated.
 */
#include "battle_ui/OfferScreens.h"

#include "ads_analytics/AdsLoader.h"
#include "art/models/CharacterModels.h"
#include "battle_ui/BattleFlowLook.h"
#include "battle_ui/BonusAdsOfferController.h"
#include "battle_ui/DisplayModel.h"
#include "battle_ui/ModelStage.h"
#include "battle_ui/ReviveController.h"
#include "battle_ui/RingFill.h"
#include "battle_ui/ShadeAround.h"
#include "battle_ui/UiKit.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/FocusGroup.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/ScreenFill.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = BattleFlowLook;
constexpr Vec2 kReviveCard{820, 760};
constexpr Vec2 kReviveCardAt{300, 0};
constexpr Vec2 kStageSize{560, 780};
// Card and stage are measured from the middle and have to be changed together: the card spans x
// from -110 to 710 (300 ± 410), the stage from -710 to -150 (-430 ± 280). That leaves 40 units
// between them and balances the pair about the centre.
constexpr Vec2 kStageAt{-430, -10};
constexpr Vec2 kRingSize{250, 250};
constexpr float kRingThickness = 20.f;
constexpr float kCountdownSize = 110.f;
constexpr Vec2 kBonusCard{1060, 560};
constexpr float kBonusIconSize = 130.f;
const Color kHealColor{1.f, 0.38f, 0.42f, 1.f};
const Color kBackdrop{0.1f, 0.13f, 0.2f, 1.f};  // behind the character on show

}  // namespace

// Returns the object of the SafeAreaController panel, not the canvas object itself, so that offers
// parented to the result sit inside that panel.
GameObject* OfferScreens::BuildCanvas(Engine& e) {
    GameObject* canvas = e.CreateObject("Offers");
    canvas->AddComponent<Canvas>()->sortingOrder = L::kOfferOrder;
    return &SafeAreaController::Panel(e, &canvas->transform())->gameObject();
}

// Texts are translated once, while building, and handed over as finished strings, so the language
// has to be chosen before this runs.
OfferScreens::Revive OfferScreens::BuildRevive(Engine& e, Transform* canvas) {
    Engine::BuildScope scope(e);
    const Localization& texts = Localization::Instance();
    Revive w;
    GameObject* root = UiKit::Fill(e, canvas, "Revive");
    w.controller = root->AddComponent<ReviveController>();
    ReviveController& offer = *w.controller;

    // The character on show, in the hole of the shade.
    GameObject* stage =
        UiKit::Widget(e, &root->transform(), "Stage", Vec2{0.5f}, kStageAt, kStageSize);
    UiKit::Outline(e, stage, L::kCardEdge, L::kEdge);
    // The shade covers the whole window, strips beside a notch too (ScreenFill).
    GameObject* dim = UiKit::Fill(e, &root->transform(), "Shade");
    // The stage has to be made first, because its rect becomes the shade's hole; index 0 then
    // moves the shade ahead of the stage among the root's children.
    dim->transform().SetSiblingIndex(0);
    dim->AddComponent<ScreenFill>();
    auto* shade = dim->AddComponent<ShadeAround>();
    shade->color = L::kShade;
    shade->hole = stage->GetComponent<RectTransform>();
    GameObject* models = e.CreateObject("Characters", &root->transform());
    auto* placing = models->AddComponent<ModelStage>();
    placing->area = stage->GetComponent<RectTransform>();
    // A sibling of the models' object rather than its child: ModelStage moves and scales that
    // object, and a child would take on the same scale.
    GameObject* backdrop = e.CreateObject("Backdrop", &root->transform());
    backdrop->AddComponent<MeshRenderer>(
        MeshPrimitives::Box(),
        Material::CreateEmissive("ReviveBackdrop", Color{0, 0, 0, 1}, kBackdrop));
    placing->backdrop = &backdrop->transform();
    // One object for each character name, all made up front and left inactive. The object carries
    // the character's name, and offer.characters points at their shared parent, so showing a
    // character means activating the child of that name.
    for (const std::string& name : CharacterModels::Names()) {
        GameObject* model = e.CreateObject(name, &models->transform());
        model->AddComponent<DisplayModel>();
        model->SetActive(false);
    }
    offer.characters = &models->transform();
    offer.adsLoader = UiKit::VideoLoader(e);

    GameObject* card =
        UiKit::Widget(e, &root->transform(), "Card", Vec2{0.5f}, kReviveCardAt, kReviveCard);
    UiKit::Card(e, card, L::kCard, L::kCardEdge, L::kCardRadius);
    Transform* body = &card->transform();
    GameObject* title =
        UiKit::Widget(e, body, "Title", Vec2{0.5f, 1}, Vec2{0, -80}, Vec2{kReviveCard.x - 60, 110});
    UiKit::Label(title, texts.Translate("revive_offer"), L::kHeadingSize, L::kText)->wrap = true;
    GameObject* ring = UiKit::Widget(e, body, "Countdown", Vec2{0.5f, 1}, Vec2{0, -290}, kRingSize);
    auto* fill = ring->AddComponent<RingFill>();
    fill->color = L::kGold;
    fill->thickness = kRingThickness;
    // The ring is only for looking at, so it takes no pointer hits.
    fill->raycastTarget = false;
    offer.countdownImage = fill;
    offer.countdownText =
        UiKit::Label(UiKit::Fill(e, &ring->transform(), "Seconds"), "5", kCountdownSize, L::kText);

    // The handlers below capture this Ref instead of the raw pointer: a press that comes after the
    // controller is gone finds null and does nothing.
    Ref<ReviveController> self(w.controller);
    w.revive = UiKit::TextButton(
        e, body, "Revive", Vec2{0.5f, 0}, Vec2{0, 210}, L::kWideButtonSize, L::kVideo,
        texts.Translate("revive"), L::kText,
        [self] {
            if (ReviveController* c = self.get()) c->Revive();
        },
        "Icons/Play");
    w.decline = UiKit::TextButton(e, body, "NoThanks", Vec2{0.5f, 0}, Vec2{0, 80}, L::kButtonSize,
                                  L::kSecondary, texts.Translate("no_thanks"), L::kText, [self] {
                                      if (ReviveController* c = self.get()) c->Close();
                                  });
    // A child of the Revive button, set 30 units above its top edge, so it follows the button if
    // that is moved. Its width comes from the card (820 - 60 = 760), as the line of text may be
    // wider than the button.
    GameObject* hint = UiKit::Widget(e, &w.revive->transform(), "Hint", Vec2{0.5f, 1}, Vec2{0, 30},
                                     Vec2{kReviveCard.x - 60, 40});
    UiKit::Label(hint, texts.Translate("watch_video"), L::kSmallSize, L::kMuted);

    auto* focus = root->AddComponent<FocusGroup>();
    // It opens two seconds after a death, into a fight's mashed attacks: nothing held from the
    // fight counts, and Space, Enter or A press only once a navigation key has shown the focus.
    focus->armOnRelease = true;
    focus->pressNeedsOutline = true;
    focus->firstSelected = w.revive;
    // Cancelling calls the same Close as the No thanks button, so both ways of declining end
    // alike.
    focus->onCancel = [self] {
        if (ReviveController* c = self.get()) c->Close();
    };
    root->SetActive(false);
    return w;
}

// Both kinds share one layout, and `perk` picks what differs: the root's name, the icon with its
// colour, and two text keys. Heal, for example, gives "BonusHeal", a heart in kHealColor,
// "vendor_heal" and "bonus_heal_offer". A further kind would fall into the Heal branch of each of
// these choices.
OfferScreens::Bonus OfferScreens::BuildBonus(Engine& e, Transform* canvas, BonusKind kind,
                                             const std::string& placement) {
    Engine::BuildScope scope(e);
    const Localization& texts = Localization::Instance();
    const bool perk = kind == BonusKind::Perk;
    Bonus w;
    GameObject* root = UiKit::Fill(e, canvas, perk ? "BonusPerk" : "BonusHeal");
    // No character is on show here, so a plain backdrop does where the revive offer needs a shade
    // with a hole.
    UiKit::Backdrop(e, &root->transform(), L::kShade);
    w.controller = root->AddComponent<BonusAdsOfferController>();
    w.controller->adsLoader = UiKit::VideoLoader(e);

    GameObject* card =
        UiKit::Widget(e, &root->transform(), "Card", Vec2{0.5f}, Vec2{0}, kBonusCard);
    UiKit::Card(e, card, L::kCard, L::kCardEdge, L::kCardRadius);
    Transform* body = &card->transform();
    GameObject* icon =
        UiKit::Widget(e, body, "Icon", Vec2{0.5f, 1}, Vec2{0, -100}, Vec2{kBonusIconSize});
    UiKit::Picture(icon, perk ? L::kGold : kHealColor, perk ? "Icons/Star" : "Icons/Heart");
    UiKit::Label(
        UiKit::Widget(e, body, "Title", Vec2{0.5f, 1}, Vec2{0, -215}, Vec2{kBonusCard.x - 60, 70}),
        texts.Translate(perk ? "vendor_perk" : "vendor_heal"), L::kHeadingSize, L::kGold);
    GameObject* text =
        UiKit::Widget(e, body, "Offer", Vec2{0.5f, 1}, Vec2{0, -300}, Vec2{kBonusCard.x - 100, 90});
    UiKit::Label(text, texts.Translate(perk ? "bonus_perk_offer" : "bonus_heal_offer"),
                 L::kBodySize, L::kText)
        ->wrap = true;

    Ref<BonusAdsOfferController> self(w.controller);
    const float buttonY = 95.f;
    // Half a button plus 20 to each side of the middle keeps 40 units between the two buttons at
    // any button width: a width of 300 would put their centres at 170 and -170.
    const float dx = L::kButtonSize.x * 0.5f + 20.f;
    // The handler copies `placement`, since the parameter is a reference and the caller's string
    // may be gone by the time the button is pressed.
    w.accept = UiKit::TextButton(
        e, body, "WatchVideo", Vec2{0.5f, 0}, Vec2{dx, buttonY}, L::kButtonSize, L::kVideo,
        texts.Translate("watch_video"), L::kText,
        [self, placement] {
            if (BonusAdsOfferController* c = self.get()) c->ProvideBonus(placement);
        },
        "Icons/Play");
    w.decline =
        UiKit::TextButton(e, body, "NoThanks", Vec2{0.5f, 0}, Vec2{-dx, buttonY}, L::kButtonSize,
                          L::kSecondary, texts.Translate("no_thanks"), L::kText, [self] {
                              if (BonusAdsOfferController* c = self.get()) c->Close();
                          });
    auto* focus = root->AddComponent<FocusGroup>();
    // It opens as the user walks into the vendor, stick or keys still held.
    focus->armOnRelease = true;
    focus->pressNeedsOutline = true;
    focus->firstSelected = w.accept;
    focus->onCancel = [self] {
        if (BonusAdsOfferController* c = self.get()) c->Close();
    };
    root->SetActive(false);
    return w;
}

}  // namespace ab
