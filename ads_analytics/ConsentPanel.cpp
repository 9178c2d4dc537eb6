/*
 * Builds the consent dialog as a hidden card under the ads object and routes its two buttons. A
 * press finds the panel through a Ref and calls Accept or OpenTerms, which run whatever callback
 * the panel holds at that moment. Replacing onAccept or onOpenTerms after Build therefore takes
 * effect without touching the buttons.
 */
#include "ads_analytics/ConsentPanel.h"

#include "ads_analytics/AdsIntegration.h"
#include "ads_analytics/AdsPanelKit.h"
#include "platform/device/Application.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/FocusGroup.h"
#include "services/Localization.h"

namespace ab {
namespace {

const Vec2 kCardSize{1160, 640};
constexpr float kTitleSize = 60.f;
constexpr float kBodySize = 38.f;
constexpr float kButtonsY = 100.f;      // button centres above the card's bottom edge
constexpr float kButtonsApart = 440.f;  // between the two button centres

}  // namespace

// Calling an empty std::function throws, so a cleared callback makes the press do nothing instead.
void ConsentPanel::Accept() {
    if (onAccept) onAccept();
}

void ConsentPanel::OpenTerms() {
    if (onOpenTerms) onOpenTerms();
}

ConsentPanel* ConsentPanel::Build(Engine& e, AdsIntegration& ads, std::string privacyPolicyUrl) {
    Engine::BuildScope scope(e);
    const Localization& texts = Localization::Instance();
    using Kit = AdsPanelKit;
    const Kit::Parts parts =
        Kit::Panel(e, &ads.transform(), "ConsentPanel", kSortingOrder, kCardSize);
    ConsentPanel* panel = parts.panel->AddComponent<ConsentPanel>();
    // The callback holds a Ref and tests it on each call, so accepting after the ads component is
    // gone does nothing.
    Ref<AdsIntegration> owner(&ads);
    panel->onAccept = [owner] {
        if (AdsIntegration* a = owner.get()) a->AcceptGdpr();
    };
    // The closure owns the address, so the caller's string need not outlive Build;
    // privacyPolicyUrl is moved from here and must not be read below.
    panel->onOpenTerms = [url = std::move(privacyPolicyUrl)] { Application::OpenURL(url); };

    Kit::Label(e, parts.card, "Title", Vec2{0.5f, 1.f}, Vec2{0, -90}, Vec2{kCardSize.x - 100, 90},
               texts.Translate("consent_title"), kTitleSize, Kit::kText);
    Kit::Label(e, parts.card, "Text", Vec2{0.5f}, Vec2{0, 50}, Vec2{kCardSize.x - 140, 300},
               texts.Translate("consent_text"), kBodySize, Kit::kSoftText);
    Ref<ConsentPanel> self(panel);
    // Half the spacing to each side puts the button centres at x -220 and 220, 440 apart.
    Kit::PillButton(e, parts.card, "Terms", Vec2{-kButtonsApart / 2, kButtonsY}, Kit::kSecondary,
                    texts.Translate("privacy_policy"), [self] {
                        if (ConsentPanel* p = self.get()) p->OpenTerms();
                    });
    Button* accept = Kit::PillButton(e, parts.card, "Accept", Vec2{kButtonsApart / 2, kButtonsY},
                                     Kit::kAccent, texts.Translate("accept"), [self] {
                                         if (ConsentPanel* p = self.get()) p->Accept();
                                     });
    // The keys answer the panel, not the screen under it; back does nothing until it is answered.
    auto* keys = parts.panel->AddComponent<FocusGroup>();
    keys->firstSelected = accept;
    keys->onCancel = [] {};
    ads.gdpr = parts.panel;
    parts.panel->SetActive(false);
    return panel;
}

}  // namespace ab
