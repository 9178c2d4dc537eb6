#pragma once

#include <functional>
#include <string>

namespace ab {

class BonusAdsOfferController;
class Button;
class Engine;
class GameObject;
class ReviveController;
class Transform;

// The offers paid with a rewarded video, on a screen-space canvas "Offers" over the battle:
//   the revive offer — the user's character standing beside a card with the question, the
//     countdown ring with its seconds, Revive (a video) and No thanks; the battle is dimmed
//     around the character;
//   the two bonus-island offers — a card with the vendor's icon and name, what the video gives,
//     Watch video and No thanks.
// Each offer is a hidden object with its controller; keyboard and controller drive them (Esc
// or B declines). Build them while the scene is being built.
class OfferScreens {
public:
    struct Revive {
        ReviveController* controller = nullptr;
        Button* revive = nullptr;
        Button* decline = nullptr;
    };
    struct Bonus {
        BonusAdsOfferController* controller = nullptr;
        Button* accept = nullptr;
        Button* decline = nullptr;
    };
    enum class BonusKind { Perk, Heal };

    // The canvas the offers go on.
    static GameObject* BuildCanvas(Engine& engine);
    static Revive BuildRevive(Engine& engine, Transform* canvas);
    // `placement` is the video's ad placement, passed by the accept button.
    static Bonus BuildBonus(Engine& engine, Transform* canvas, BonusKind kind,
                            const std::string& placement);
};

}  // namespace ab
