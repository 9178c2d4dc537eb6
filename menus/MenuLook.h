#pragma once

#include "art/ui/PanelPalette.h"
#include "platform/core/Mathf.h"

namespace ab {

// How the menus look: colours and sizes the menu scene is authored with, over what it shares
// with the windows opened on it (PanelPalette: texts, header, qualities, titles). Sizes are
// canvas units at the 1920 x 1080 reference resolution.
struct MenuLook : PanelPalette {
    // ---- colours -------------------------------------------------------------------------
    static constexpr Color kTextDark{0.10f, 0.08f, 0.14f, 1.f};
    static constexpr Color kOutline{0.04f, 0.03f, 0.10f, 0.9f};
    static constexpr Color kPanel{0.11f, 0.14f, 0.30f, 0.97f};
    static constexpr Color kPanelDeep{0.07f, 0.09f, 0.20f, 0.97f};
    static constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.62f};
    static constexpr Color kPill{0.03f, 0.05f, 0.14f, 0.78f};
    static constexpr Color kPlay{1.f, 0.68f, 0.12f, 1.f};
    static constexpr Color kGreen{0.24f, 0.78f, 0.30f, 1.f};
    static constexpr Color kBlue{0.22f, 0.52f, 0.96f, 1.f};
    static constexpr Color kPurple{0.56f, 0.30f, 0.90f, 1.f};
    static constexpr Color kRed{0.88f, 0.24f, 0.22f, 1.f};
    static constexpr Color kGrey{0.42f, 0.46f, 0.56f, 1.f};
    static constexpr Color kBarBack{0.02f, 0.03f, 0.08f, 0.85f};
    static constexpr Color kRankBar{0.36f, 0.86f, 1.f, 1.f};
    static constexpr Color kLockShade{0.02f, 0.02f, 0.06f, 0.72f};

    // ---- text sizes ----------------------------------------------------------------------
    static constexpr float kHuge = 84.f;
    static constexpr float kLarge = 46.f;
    static constexpr float kBody = 36.f;
    static constexpr float kSmall = 31.f;
    static constexpr float kTiny = 25.f;
    static constexpr float kOutlineWidth = 2.5f;

    // ---- layout --------------------------------------------------------------------------
    static constexpr float kMargin = 36.f;  // from the safe area's edges
    static constexpr float kTopBarHeight = 120.f;
    static constexpr int kSortingOrder = 10;          // the menu's own canvas
    static constexpr int kScreenSortingOrder = 20;    // the selection screens
    static constexpr int kDialogSortingOrder = 40;    // the mode panel, quests, exit dialog
    static constexpr int kMapSortingOrder = 50;       // the league map, over the mode panel
    static constexpr int kPopupSortingOrder = 60;     // coin shortage, rating: over all else
    static constexpr int kOverlaySortingOrder = 100;  // loading and fade overlays
};

}  // namespace ab
