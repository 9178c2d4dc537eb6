#pragma once

#include "art/ui/PanelPalette.h"
#include "platform/core/Mathf.h"

namespace ab {

// How the quests and daily-reward windows look: the colours and sizes they are authored with,
// over what they share with the menu they open on (PanelPalette), in canvas units at the
// 1920 x 1080 reference resolution.
struct RewardPanelLook : PanelPalette {
    // ---- colours -------------------------------------------------------------------------
    static constexpr Color kShade{0.02f, 0.03f, 0.08f, 0.66f};
    static constexpr Color kPanel{0.11f, 0.14f, 0.30f, 0.98f};
    static constexpr Color kRow{0.07f, 0.09f, 0.20f, 0.97f};
    static constexpr Color kPill{0.03f, 0.05f, 0.14f, 0.85f};
    static constexpr Color kGreen{0.24f, 0.74f, 0.30f, 1.f};
    static constexpr Color kRed{0.86f, 0.26f, 0.24f, 1.f};
    static constexpr Color kBarBack{0.02f, 0.03f, 0.08f, 0.9f};
    static constexpr Color kBarFill{0.36f, 0.74f, 1.f, 1.f};
    // A completed quest's task text: RGB (109, 181, 60).
    static constexpr Color kCompleted{109.f / 255.f, 181.f / 255.f, 60.f / 255.f, 1.f};
    static constexpr Color kPassedShade{0.02f, 0.03f, 0.08f, 0.62f};
    static constexpr Color kCoinDay{0.30f, 0.38f, 0.62f, 1.f};  // the frame of a coin day

    // ---- text sizes ----------------------------------------------------------------------
    static constexpr float kLarge = 44.f;
    static constexpr float kBody = 34.f;
    static constexpr float kSmall = 26.f;

    // ---- shapes --------------------------------------------------------------------------
    static constexpr float kPanelRounding = 28.f;
    static constexpr float kRowRounding = 18.f;
    static constexpr float kButtonRounding = 22.f;
    static constexpr float kHeaderHeight = 120.f;
    static constexpr Vec2 kCloseSize{92.f, 92.f};
    static constexpr int kSortingOrder = 30;  // over the menu, under dialogs and fades
};

}  // namespace ab
