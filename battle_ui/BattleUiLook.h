#pragma once

#include "platform/core/Mathf.h"

namespace ab {

// How the battle HUD looks: the colours and sizes its templates are authored with. Sizes are
// canvas units at the 1920 x 1080 reference resolution; heights are world units.
struct BattleUiLook {
    // ---- floating over combatants ---------------------------------------------------------
    static constexpr float kHeadAnchorHeight = 2.35f;  // the anchor above a combatant's head
    static constexpr Vec2 kBarSize{160.f, 26.f};
    static constexpr float kBarBorder = 3.f;
    static constexpr Color kBarBack{0.08f, 0.08f, 0.1f, 0.85f};
    static constexpr Color kUserBar{0.2f, 0.85f, 0.25f, 1.f};
    static constexpr Color kEnemyBar{0.9f, 0.16f, 0.12f, 1.f};
    static constexpr float kNickOffset = 34.f;  // the name sits this far above the bar's centre
    static constexpr float kNickSize = 26.f;
    static constexpr float kHealthSize = 22.f;
    static constexpr Color kLabelColor{1.f, 1.f, 1.f, 1.f};
    // Texts over the scene carry an outline, so they read on snow as on a dungeon floor.
    static constexpr Color kOutline{0.f, 0.f, 0.f, 0.85f};
    static constexpr Color kLightOutline{1.f, 1.f, 1.f,
                                         0.9f};  // around names too dark for kOutline
    static constexpr float kLabelOutline = 2.5f;
    static constexpr float kNumberOutline = 3.f;
    // The user's own marker: a bright arrow over its name, bobbing gently.
    static constexpr Vec2 kMarkerSize{56.f, 46.f};
    static constexpr float kMarkerOffset = 80.f;  // above the bar's centre
    static constexpr float kMarkerBob = 7.f;      // canvas units up and down
    static constexpr float kMarkerBobHz = 1.4f;
    static constexpr Color kMarkerColor{1.f, 0.9f, 0.15f, 1.f};

    // ---- floating combat numbers ----------------------------------------------------------
    static constexpr float kNumberSize = 44.f;
    static constexpr Color kNumberColor{1.f, 1.f, 1.f, 1.f};  // a hit dealt by the user
    static constexpr Color kSelfDamageColor{1.f, 0.f, 0.f, 1.f};
    static constexpr Color kHealColor{0.f, 1.f, 0.f, 1.f};
    static constexpr Color kEvadedColor{1.f, 1.f, 1.f, 1.f};  // the user evaded
    // The user's blow missed: (1, 235/255, 4/255).
    static constexpr Color kMissedColor{1.f, 235.f / 255.f, 4.f / 255.f, 1.f};
    // Numbers fan out sideways, each at its own rate up to this (world units per second), so
    // blows landing together do not cover each other.
    static constexpr float kNumberDrift = 1.3f;

    // ---- vendor labels and pickups --------------------------------------------------------
    static constexpr float kVendorLabelHeight = 2.7f;
    static constexpr float kVendorLabelSize = 30.f;
    static constexpr Color kVendorLabelColor{1.f, 0.9f, 0.55f, 1.f};
    static constexpr Vec2 kChestBarSize{110.f, 14.f};
    static constexpr Color kChestBar{1.f, 0.78f, 0.15f, 1.f};
    static constexpr float kRuneTimerSize = 34.f;
    static constexpr Color kRuneTimerColor{1.f, 0.97f, 0.8f, 1.f};

    // ---- kill feed ------------------------------------------------------------------------
    static constexpr Vec2 kFeedRowSize{560.f, 46.f};
    static constexpr float kFeedRowGap = 6.f;
    static constexpr float kFeedTextSize = 28.f;
    static constexpr Vec2 kFeedMargin{30.f, 150.f};  // from the top-right corner
    static constexpr Color kFeedBack{0.f, 0.f, 0.f, 0.5f};
    // A name colour darker than this (relative luminance 0..1) gets kLightOutline.
    static constexpr float kDarkNameLuminance = 0.18f;

    // ---- panels ---------------------------------------------------------------------------
    static constexpr Color kPanelShade{0.f, 0.f, 0.f, 0.55f};
    static constexpr float kTitleSize = 64.f;
    static constexpr float kNoticeSize = 40.f;
    static constexpr Vec2 kFlagSize{110.f, 110.f};
    static constexpr Color kFlagOn{1.f, 0.8f, 0.2f, 1.f};
};

}  // namespace ab
