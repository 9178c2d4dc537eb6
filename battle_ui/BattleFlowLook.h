#pragma once

#include "platform/core/Mathf.h"

namespace ab {

// How the battle flow's screens look: the top HUD, the in-battle menu, the offers, the result
// screen and the rank-up window. Sizes are canvas units at the 1920 x 1080 reference
// resolution, the smallest text 28 units (about 19 pixels at 1280 x 720).
struct BattleFlowLook {
    // ---- canvases, bottom to top ---------------------------------------------------------
    static constexpr int kTopHudOrder = 6;  // over the feed, under the controls
    static constexpr int kMenuOrder = 40;   // over the level-up cards
    static constexpr int kOfferOrder = 42;  // revive and island offers
    static constexpr int kResultOrder = 50;
    static constexpr int kRankUpOrder = 60;

    // ---- surfaces ------------------------------------------------------------------------
    static constexpr Color kShade{0.02f, 0.03f, 0.07f, 0.72f};
    // Behind the top HUD's values: a dark face inside a pale rim, so the chips stand out on
    // the dungeon's dark stone as on snow.
    static constexpr Color kHudChip{0.05f, 0.06f, 0.1f, 0.8f};
    static constexpr Color kHudRim{0.86f, 0.9f, 1.f, 0.6f};
    static constexpr float kHudRimWidth = 3.f;
    static constexpr Color kCard{0.11f, 0.13f, 0.19f, 0.97f};
    static constexpr Color kCardEdge{0.38f, 0.45f, 0.62f, 0.9f};
    static constexpr Color kInset{0.06f, 0.07f, 0.11f, 1.f};  // wells inside a card
    static constexpr float kCardRadius = 26.f;
    static constexpr float kEdge = 3.f;

    // ---- texts ---------------------------------------------------------------------------
    static constexpr float kTitleSize = 66.f;
    static constexpr float kHeadingSize = 46.f;
    static constexpr float kBodySize = 36.f;
    static constexpr float kSmallSize = 28.f;
    static constexpr float kValueSize = 44.f;
    static constexpr float kStreakSize = 84.f;
    static constexpr Color kText{1.f, 1.f, 1.f, 1.f};
    static constexpr Color kMuted{0.72f, 0.77f, 0.88f, 1.f};
    static constexpr Color kGold{1.f, 0.8f, 0.26f, 1.f};
    static constexpr Color kWin{0.45f, 0.92f, 0.45f, 1.f};
    static constexpr Color kLoss{1.f, 0.42f, 0.36f, 1.f};
    static constexpr Color kTextShadow{0.f, 0.f, 0.f, 0.75f};
    static constexpr float kShadowOffset = 4.f;

    // ---- buttons -------------------------------------------------------------------------
    static constexpr Vec2 kButtonSize{440.f, 104.f};
    static constexpr Vec2 kWideButtonSize{560.f, 112.f};
    static constexpr float kButtonRadius = 22.f;
    static constexpr Color kPrimary{0.98f, 0.69f, 0.18f, 1.f};  // the main way on
    static constexpr Color kVideo{0.22f, 0.72f, 0.38f, 1.f};    // pays with a video
    static constexpr Color kSecondary{0.27f, 0.31f, 0.42f, 1.f};
    static constexpr Color kDanger{0.78f, 0.25f, 0.22f, 1.f};
    static constexpr Color kOnPrimary{0.14f, 0.09f, 0.02f, 1.f};  // text on the gold button

    // ---- top HUD -------------------------------------------------------------------------
    static constexpr float kHudMargin = 30.f;
    static constexpr Vec2 kMenuButtonSize{96.f, 96.f};
    static constexpr Vec2 kLevelChipSize{380.f, 96.f};
    static constexpr Vec2 kXpBarSize{330.f, 18.f};
    static constexpr Color kXpFill{0.36f, 0.78f, 1.f, 1.f};
    static constexpr Vec2 kCounterChipSize{190.f, 80.f};
    static constexpr Vec2 kAliveChipSize{300.f, 80.f};

    // ---- result screen -------------------------------------------------------------------
    static constexpr Vec2 kRankBarSize{980.f, 40.f};
    static constexpr Color kRankFill{0.36f, 0.78f, 1.f, 1.f};
    static constexpr Color kRankFuture{0.36f, 0.78f, 1.f, 0.35f};
    static constexpr Vec2 kStatTileSize{300.f, 170.f};
    static constexpr Vec2 kRewardCellSize{250.f, 300.f};

    // ---- quality frames of the reward cells ----------------------------------------------
    static constexpr Color kCommon{0.62f, 0.66f, 0.72f, 1.f};
    static constexpr Color kRare{0.26f, 0.56f, 1.f, 1.f};
    static constexpr Color kEpic{0.68f, 0.34f, 0.96f, 1.f};
    static constexpr Color kLegend{1.f, 0.66f, 0.14f, 1.f};
};

}  // namespace ab
