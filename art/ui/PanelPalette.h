#pragma once

#include "platform/core/Mathf.h"

namespace ab {

// What the menu and the windows opened over it (quests, daily rewards) share of their look, so
// a text, a header band or an item's quality reads the same in each: MenuLook and
// RewardPanelLook start from it and add their own shades and sizes. Sizes are canvas units at
// the 1920 x 1080 reference resolution.
struct PanelPalette {
    static constexpr Color kText{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kTextMuted{0.72f, 0.78f, 0.92f, 1.f};
    static constexpr Color kGold{1.f, 0.80f, 0.22f, 1.f};
    static constexpr Color kHeader{0.20f, 0.30f, 0.66f, 1.f};
    // Item qualities, common to legendary.
    static constexpr Color kCommon{0.62f, 0.67f, 0.72f, 1.f};
    static constexpr Color kRare{0.22f, 0.58f, 1.f, 1.f};
    static constexpr Color kEpic{0.70f, 0.32f, 0.98f, 1.f};
    static constexpr Color kLegend{1.f, 0.62f, 0.10f, 1.f};

    static constexpr float kTitle = 60.f;  // a window's title
};

}  // namespace ab
