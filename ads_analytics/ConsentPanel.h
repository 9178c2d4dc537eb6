#pragma once

#include <functional>
#include <string>

#include "platform/scene/Component.h"

namespace ab {

class AdsIntegration;
class Button;
class Engine;
class Transform;

// The consent panel (AdsIntegration's `gdpr`): why the game shows ads, a link to the privacy
// policy and an accept button. The buttons call `onAccept` and `onOpenTerms`, which Build sets
// to AdsIntegration::AcceptGdpr and to opening `privacyPolicyUrl` in the desktop's browser; the menu may
// put its own in their place (a click sound first).
class ConsentPanel : public Component {
public:
    static constexpr int kSortingOrder = 950;

    std::function<void()> onAccept;
    std::function<void()> onOpenTerms;

    void Accept();
    void OpenTerms();

    // The panel under `ads`' object, hidden, set as its `gdpr`.
    static ConsentPanel* Build(Engine& engine, AdsIntegration& ads, std::string privacyPolicyUrl);
};

}  // namespace ab
