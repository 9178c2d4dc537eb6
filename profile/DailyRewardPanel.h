#pragma once

#include <array>

namespace ab {

class Button;
class DailyRewardCell;
class DailyRewardController;
class Engine;
class Transform;

// Builds the daily-reward window under a screen-space canvas object, hidden: the shade and
// panel with the title, the five days of the cycle (DailyRewardCell, in quality colours) and
// the collect button. Call it while a scene is being built; DailyRewardController::Show (or
// activating the controller's object) opens it.
class DailyRewardPanel {
public:
    struct Parts {
        DailyRewardController* controller = nullptr;
        std::array<DailyRewardCell*, 5> cells{};
        Button* collect = nullptr;
    };
    static Parts Build(Engine& e, Transform* canvas);
};

}  // namespace ab
