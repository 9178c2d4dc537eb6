#pragma once

#include <functional>

namespace ab {

// What the battle flow asks of parts of the game that are not built yet: the rating dialog
// after a rank-up window and the UI click sound. The app fills them in when it builds the
// scene; each may stay empty (the dialog is then never shown, the click silent).
struct BattleFlowHooks {
    std::function<bool()> shouldDisplayRateUs;
    std::function<void()> showRateUs;
    std::function<void()> playClickSound;

    void PlayClickSound() const {
        if (playClickSound) playClickSound();
    }
};

}  // namespace ab
