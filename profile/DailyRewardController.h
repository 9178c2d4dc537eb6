#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace ab {

// The daily-reward window: five DailyRewardCells and the collect button. The component sits on
// the window's root object; the menu shows the window when the reward is due (activating the
// object refills the cells).
class DailyRewardController : public Component {
public:
    // Runs after the collect button closed the window (the menu may refresh its balances).
    std::function<void()> onClosed;

    void Show();
    bool isShowing() const;
    // The collect button: collects the reward of the day and hides the window. A second press,
    // or a press while the reward is not due, collects nothing.
    void Collect();
};

}  // namespace ab
