/*
 * Lays out the rating dialog and wires its buttons to a RateUsController. Build makes the
 * question, the stars, the warning and the buttons, gives the controller the star row and the
 * warning, and leaves the dialog hidden until Show. The later button, the corner cross and the
 * cancel key all end in CLose, so each counts as a dismissal. BuildOnOwnCanvas runs the same build
 * under a canvas it creates itself.
 */
#include "menus/RateUsDialog.h"

#include <string>

#include "art/menu/MenuSprites.h"
#include "menus/MenuKit.h"
#include "menus/RateUsController.h"
#include "menus/RatingStar.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Canvas.h"
#include "platform/ui/Image.h"
#include "platform/ui/SafeAreaController.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

using L = MenuLook;
constexpr Vec2 kRatePanel{1100.f, 660.f};
constexpr Vec2 kButton{320.f, 116.f};
constexpr float kStar = 130.f;

std::string T(const char* key) {
    return Localization::Instance().Translate(key);
}

}  // namespace

RateUsDialog::Parts RateUsDialog::Build(Engine& e, Transform* root) {
    Parts parts;
    GameObject* shade = MenuKit::Dialog(e, root, "RateUs", kRatePanel, T("rate_us"));
    // The controller sits on the shade, so when it deactivates its own object the panel and the
    // pointer-blocking shade go together.
    auto* rate = shade->AddComponent<RateUsController>();
    Transform* panel = shade->transform().Find("Panel");
    GameObject* q = MenuKit::Widget(e, panel, "Question", Vec2{0.5f}, Vec2{0.f, 150.f},
                                    Vec2{kRatePanel.x - 120.f, 110.f});
    MenuKit::Label(q, T("rate_us_question"), L::kBody, L::kText)->wrap = true;
    // Each star takes 150 units, 130 for itself and 20 of gap, which makes the row 750 wide.
    GameObject* row = MenuKit::Widget(e, panel, "Stars", Vec2{0.5f}, Vec2{0.f, 10.f},
                                      Vec2{5 * (kStar + 20.f), kStar});
    rate->stars = row;
    Ref<RateUsController> r(rate);
    for (int v = 1; v <= 5; ++v) {
        // Offsets count from the middle star: star 1 lands at -300, star 3 at 0 and star 5 at 300.
        GameObject* s =
            MenuKit::Widget(e, &row->transform(), "Star" + std::to_string(v), Vec2{0.5f},
                            Vec2{(v - 3) * (kStar + 20.f), 0.f}, Vec2{kStar});
        MenuKit::Picture(s, Color{1.f, 1.f, 1.f, 0.18f}, "Icons/Star", true);
        // The gold star lies over the dim one and is the part SetRating switches, so an unpicked
        // star still shows its dim shape.
        GameObject* filled = MenuKit::Fill(e, &s->transform(), "Filled", Vec2{6.f}, Vec2{6.f});
        MenuKit::Picture(filled, L::kGold, "Icons/Star");
        auto* star = s->AddComponent<RatingStar>();
        star->star = filled;
        star->value = v;
        // The number is captured by value, so each button keeps its own rating after the loop
        // moves on. Star 1 goes into slot 0.
        parts.stars[static_cast<size_t>(v - 1)] = s->AddComponent<Button>([r, v] {
            if (RateUsController* c = r.get()) c->SetRating(v);
        });
        // Matches the controller's starting rating of 0.
        filled->SetActive(false);
    }
    GameObject* warning = MenuKit::Widget(e, panel, "Warning", Vec2{0.5f}, Vec2{0.f, -100.f},
                                          Vec2{kRatePanel.x - 120.f, 60.f});
    MenuKit::Label(warning, T("rate_us_warning"), L::kSmall, Color{1.f, 0.45f, 0.4f, 1.f},
                   TextAnchor::MiddleCenter, true);
    warning->SetActive(false);
    rate->warning = warning;
    // The two buttons sit at -190 and 190 from the middle; with half a width of 160 each, that
    // leaves 60 units between them.
    parts.rate =
        MenuKit::TextButton(e, panel, "Rate", Vec2{0.5f, 0.f}, Vec2{-kButton.x / 2 - 30.f, 100.f},
                            kButton, L::kPlay, T("rate"),
                            [r] {
                                if (RateUsController* c = r.get()) c->Rate();
                            })
            .button;
    parts.later =
        MenuKit::TextButton(e, panel, "Later", Vec2{0.5f, 0.f}, Vec2{kButton.x / 2 + 30.f, 100.f},
                            kButton, L::kGrey, T("later"),
                            [r] {
                                if (RateUsController* c = r.get()) c->CLose();
                            })
            .button;
    parts.close = MenuKit::IconButton(e, panel, "Close", Vec2{1.f, 1.f}, Vec2{-60.f, -54.f},
                                      Vec2{92.f}, L::kRed, "Icons/Cross",
                                      [r] {
                                          if (RateUsController* c = r.get()) c->CLose();
                                      })
                      .button;
    // The focus starts on the fifth star, the last in the array.
    MenuKit::Keys(
        *shade,
        [r] {
            if (RateUsController* c = r.get()) c->CLose();
        },
        parts.stars.back());
    // Hidden only once everything is wired; the controller's Show turns the shade back on.
    shade->SetActive(false);
    parts.controller = rate;
    return parts;
}

RateUsDialog::Parts RateUsDialog::BuildOnOwnCanvas(Engine& e) {
    // Build opens no scope of its own, so this one is held here until the return to keep the new
    // components from waking half wired.
    Engine::BuildScope scope(e);
    GameObject* canvas = e.CreateObject("RateUsCanvas");
    canvas->AddComponent<Canvas>()->sortingOrder = kSortingOrder;
    return Build(e, SafeAreaController::Panel(e, &canvas->transform()));
}

}  // namespace ab
