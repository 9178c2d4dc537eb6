#include <algorithm>
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "platform/render/RenderScale.h"

namespace ab {
namespace {

constexpr double kAim = RenderScale::kFrameBudgetMs * RenderScale::kTargetShare;

// Frames of a cost that falls with the square of the scale, as a rasteriser's does, plus a
// part the scale does not touch (the simulation, the interface).
void Frames(RenderScale& s, int frames, double pixelMsAtFullSize, double otherMs = 1.0) {
    for (int i = 0; i < frames; ++i)
        s.FrameCost(otherMs + pixelMsAtFullSize * s.scale() * s.scale());
}

TEST(RenderScale, ADynamicScaleSettlesWhereTheFrameFitsItsBudget) {
    struct Case {
        const char* name;
        float start;
        double pixelMs;   // at full size
        float low, high;  // where it settles
    };
    const Case cases[] = {
        // llvmpipe over all threads at 1280 x 720 (about 33 ms): down to about 0.55.
        {"a software rasteriser", RenderScale::kSoftwareStart, 33.0, 0.5f, 0.62f},
        {"a cheap frame", 0.5f, 4.0, 1.f, 1.f},        // back up to full size
        {"a hopeless frame", 1.f, 400.0, 0.5f, 0.5f},  // no lower than kMin
        {"about right", 1.f, kAim - 1.0, 1.f, 1.f},    // left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScale s = RenderScale::Dynamic(c.start);
        Frames(s, 60 * 20, c.pixelMs);
        EXPECT_GE(s.scale(), c.low);
        EXPECT_LE(s.scale(), c.high);
        const float settled = s.scale();
        Frames(s, 60 * 5, c.pixelMs);
        EXPECT_EQ(s.scale(), settled) << "settled, it stays";
    }
}

TEST(RenderScale, OneLongFrameOrTheFirstFramesMoveNothing) {
    RenderScale s = RenderScale::Dynamic(1.f);
    for (int i = 0; i < RenderScale::kWarmUpFrames; ++i)
        s.FrameCost(500.0);  // shaders compiling
    EXPECT_EQ(s.scale(), 1.f);
    for (int i = 0; i < 10 * RenderScale::kWindowFrames; ++i)
        s.FrameCost(i % 50 == 7 ? 300.0 : kAim * 0.9);  // a scene load now and then
    EXPECT_EQ(s.scale(), 1.f);
}

// A browser's frames: shown at the display's pace (the budget) while the drawing fits it, and
// later in whole display frames once it does not, the drawing's time falling with the area.
void PacedFrames(RenderScale& s, int frames, double drawMsAtFullSize) {
    for (int i = 0; i < frames; ++i) {
        const double draw = 1.0 + drawMsAtFullSize * s.scale() * s.scale();
        s.FrameInterval(std::ceil(draw / RenderScale::kFrameBudgetMs) *
                        RenderScale::kFrameBudgetMs);
    }
}

TEST(RenderScale, APacedScaleComesDownWhenFramesFallBehindAndClimbsWhileTheyKeepPace) {
    struct Case {
        const char* name;
        float start;
        double drawMs;    // at full size
        float low, high;  // where it spends the last seconds
    };
    const Case cases[] = {
        {"a phone's GPU keeps pace at full size", 0.75f, 8.0, 1.f, 1.f},
        {"a software rasteriser (SwiftShader at 1280 x 720)", 1.f, 40.0, 0.5f, 0.69f},
        {"hopeless: no lower than kMin", 1.f, 400.0, 0.5f, 0.5f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        RenderScale s = RenderScale::Dynamic(c.start);
        PacedFrames(s, 60 * 30, c.drawMs);
        float low = 1.f, high = 0.f;
        for (int i = 0; i < 60 * 20; ++i) {
            PacedFrames(s, 1, c.drawMs);
            low = std::min(low, s.scale());
            high = std::max(high, s.scale());
        }
        EXPECT_GE(low, c.low);
        EXPECT_LE(high, c.high);
    }
}

TEST(RenderScale, APacedScaleTakesPausesForPausesAndWaitsBeforeClimbingAgain) {
    constexpr double kPace = RenderScale::kFrameBudgetMs;
    constexpr int kWindow = RenderScale::kWindowFrames;
    RenderScale s = RenderScale::Dynamic(1.f);
    for (int i = 0; i < RenderScale::kWarmUpFrames; ++i)
        s.FrameInterval(kPace);
    for (int i = 0; i < 4 * kWindow; ++i) {
        if (i % 10 == 3) s.FrameInterval(5000.0);  // a hidden tab: no frame at all
        s.FrameInterval(kPace);
    }
    EXPECT_EQ(s.scale(), 1.f);
    for (int i = 0; i < kWindow; ++i)
        s.FrameInterval(2 * kPace);  // every other display frame
    const float down = s.scale();
    EXPECT_LT(down, 1.f);
    for (int i = 0; i < RenderScale::kHoldWindows * kWindow; ++i)
        s.FrameInterval(kPace);
    EXPECT_EQ(s.scale(), down) << "no sooner than kHoldWindows windows after coming down";
    for (int i = 0; i < 4 * kWindow; ++i)
        s.FrameInterval(kPace);
    EXPECT_FLOAT_EQ(s.scale(), down + 4 * RenderScale::kStep) << "then one step a window";
    for (int i = 0; i < 10 * kWindow; ++i)
        s.FrameInterval(kPace);
    EXPECT_FLOAT_EQ(s.scale(), 1.f - RenderScale::kStep) << "short of the scale that fell behind";
    for (int i = 0; i < RenderScale::kRetryWindows * kWindow; ++i)
        s.FrameInterval(kPace);
    EXPECT_EQ(s.scale(), 1.f) << "tried again after a long while at pace";
}

TEST(RenderScale, AFixedScaleIgnoresCostsAndStaysInRange) {
    RenderScale s = RenderScale::Fixed(0.7f);
    Frames(s, 600, 200.0);
    EXPECT_FLOAT_EQ(s.scale(), 0.7f);
    EXPECT_FALSE(s.dynamic());
    EXPECT_EQ(RenderScale::Fixed(0.2f).scale(), RenderScale::kMin);
    EXPECT_EQ(RenderScale::Fixed(3.f).scale(), RenderScale::kMax);
    RenderScale d = RenderScale::Dynamic(0.8f);
    d.FrameCost(-1.0);  // nonsense costs are ignored, not averaged in
    d.FrameCost(std::numeric_limits<double>::quiet_NaN());
    EXPECT_EQ(d.scale(), 0.8f);
}

TEST(RenderScale, TheAskedScaleIsTheGamesAndTheScreenshotsOtherwiseFullSize) {
    RenderScale::SetAsked(std::nullopt);
    EXPECT_TRUE(RenderScale::ForGame(true).dynamic());
    EXPECT_EQ(RenderScale::ForGame(true).scale(), RenderScale::kSoftwareStart);
    EXPECT_EQ(RenderScale::ForGame(false).scale(), 1.f);
    EXPECT_FALSE(RenderScale::ForStills().dynamic());
    EXPECT_EQ(RenderScale::ForStills().scale(), 1.f);
    RenderScale::SetAsked(0.5f);
    EXPECT_FALSE(RenderScale::ForGame(true).dynamic());
    EXPECT_EQ(RenderScale::ForGame(false).scale(), 0.5f);
    EXPECT_EQ(RenderScale::ForStills().scale(), 0.5f);
    RenderScale::SetAsked(std::nullopt);
}

}  // namespace
}  // namespace ab
