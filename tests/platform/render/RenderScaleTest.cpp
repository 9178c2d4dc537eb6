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
