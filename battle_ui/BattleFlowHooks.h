#pragma once

#include <functional>

namespace ab {

// What the battle flow asks of a part of the game that is not built yet: the rating dialog
// after a rank-up window. The app fills it in when it builds the scene; left empty, the dialog
// is never shown.
struct BattleFlowHooks {
    std::function<bool()> shouldDisplayRateUs;
    std::function<void()> showRateUs;
};

}  // namespace ab
