/*
 * Assembles the waiting panel from the shared kit: a card holding a ring of dots, a message and a
 * cancel button, with the AdsLoader on the panel object itself. The dots are handed to the
 * LoadingSpinner, and the button reaches the loader through a Ref.
 */
#include "ads_analytics/AdsLoaderPanel.h"

#include <cmath>
#include <numbers>

#include "ads_analytics/AdsLoader.h"
#include "ads_analytics/AdsPanelKit.h"
#include "ads_analytics/LoadingSpinner.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "services/Localization.h"

namespace ab {
namespace {

const Vec2 kCardSize{760, 460};
constexpr float kSpinnerSize = 104.f;  // the ring's diameter through the dots' centres
constexpr int kSpinnerDots = 10;
constexpr float kDotSize = 24.f;
constexpr float kTextSize = 44.f;
const Color kSpinnerColor{0.55f, 0.85f, 1.0f, 1};

}  // namespace

AdsLoader* AdsLoaderPanel::Build(Engine& e, Transform* parent) {
    Engine::BuildScope scope(e);
    const Localization& texts = Localization::Instance();
    using Kit = AdsPanelKit;
    const Kit::Parts parts = Kit::Panel(e, parent, "AdsLoader", kSortingOrder, kCardSize);
    AdsLoader* loader = parts.panel->AddComponent<AdsLoader>();

    GameObject* spinner = e.CreateObject("Spinner", &parts.card->transform());
    // The ring's centre lies 120 below the card's top edge. Its dots reach 52 + 12 = 64 from
    // there, leaving 56 units free above.
    spinner->AddComponent<RectTransform>(Vec2{0.5f, 1.f}, Vec2{0, -120}, Vec2{kSpinnerSize});
    LoadingSpinner* spin = spinner->AddComponent<LoadingSpinner>();
    for (int i = 0; i < kSpinnerDots; ++i) {
        // Sine for x and cosine for y put dot 0 at the top, (0, 52), and go clockwise in steps of
        // 36 degrees; dot 5 is at the bottom, (0, -52).
        const float angle = static_cast<float>(i) / kSpinnerDots * 2.f * std::numbers::pi_v<float>;
        const Vec2 at{Mathf::Sin(angle) * kSpinnerSize / 2, Mathf::Cos(angle) * kSpinnerSize / 2};
        GameObject* dot = e.CreateObject("Dot", &spinner->transform());
        dot->AddComponent<RectTransform>(Vec2{0.5f}, at, Vec2{kDotSize});
        Image* image = dot->AddComponent<Image>(kSpinnerColor);
        // A radius of half the size turns the square image into a circle.
        image->cornerRadius = kDotSize / 2;
        image->raycastTarget = false;
        spin->dots.emplace_back(image);
    }

    Kit::Label(e, parts.card, "Message", Vec2{0.5f}, Vec2{0, 0}, Vec2{kCardSize.x - 80, 90},
               texts.Translate("loading_video"), kTextSize, Kit::kText);
    Ref<AdsLoader> self(loader);
    Kit::PillButton(e, parts.card, "Cancel", Vec2{0, 90}, Kit::kSecondary,
                    texts.Translate("cancel"), [self] {
                        if (AdsLoader* l = self.get()) l->Close();
                    });
    // Hidden last, once the whole panel is built; AdsLoader::Show brings it up.
    parts.panel->SetActive(false);
    return loader;
}

}  // namespace ab
