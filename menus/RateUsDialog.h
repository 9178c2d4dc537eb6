#pragma once

#include <array>

namespace ab {

class Button;
class Engine;
class RateUsController;
class Transform;

// The rating dialog (RateUsController), hidden until shown: over a shade, the question, five
// star buttons (RatingStar, each filling the stars up to its own), the warning asked for when
// no star was picked, Rate, Later and a close button (both dismiss it).
class RateUsDialog {
public:
    // Its own canvas in an arena scene: above the battle's rank-up window.
    static constexpr int kSortingOrder = 70;

    struct Parts {
        RateUsController* controller = nullptr;
        std::array<Button*, 5> stars{};
        Button* rate = nullptr;
        Button* later = nullptr;
        Button* close = nullptr;
    };

    // Under `root`, a screen-space canvas object or a panel filling one.
    static Parts Build(Engine& engine, Transform* root);
    // On a canvas of its own (the arena scenes' dialog, shown after a rank-up window).
    static Parts BuildOnOwnCanvas(Engine& engine);
};

}  // namespace ab
