#pragma once

#include <string>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Button;
class DesktopAdService;
class Engine;
class GameObject;
class Image;
class Text;
class Transform;

// The desktop ad service's full-screen "video": while the service shows an ad, a shade covers
// the game and a card counts down in the middle. Tapping the card is a click on the ad; the
// close button in its corner closes it (a rewarded video closed before the countdown ends
// earns nothing). It only draws and forwards presses; the service keeps the time.
//
// Build makes the whole tree on its own screen-space canvas above every game canvas; keep it
// across scene loads with the service. The widgets are plain components, so a headless test
// presses them like a player would.
class AdVideoOverlay : public Component {
public:
    static constexpr int kSortingOrder = 10000;  // above every game canvas

    // The card's words, in the player's language; "{0}" in the countdowns is the whole seconds
    // left. `font` is the font set of those texts.
    struct Texts {
        std::string font = "Fonts/DEF";
        std::string title = "Advertisement";
        std::string rewardIn = "Reward in {0}";
        std::string rewardEarned = "Reward earned";
        std::string closesIn = "{0}";
        std::string tapHint = "Tap the card to visit the advertiser";
        std::string close = "Close";
    };

    DesktopAdService* service = nullptr;  // non-owning; outlives the overlay's use
    Ref<GameObject> screen;               // the shade and the card, shown while an ad is up
    Ref<Button> card;                     // the tap target
    Ref<Button> closeButton;
    Ref<Text> countdown;
    Ref<Image> countdownBar;  // a bar along the card's foot that empties with the countdown
    Texts texts;

    // The overlay as a root object named "AdVideoOverlay" (or under `parent`).
    static AdVideoOverlay* Build(Engine& engine, DesktopAdService& service, Texts texts,
                                 Transform* parent = nullptr);

    void Update() override;
};

}  // namespace ab
