/*
 * Checks how the play zone shrinks, when it does so, and which points it contains. Advance lowers
 * scale by the elapsed time and writes it to the safeZone transform, from which the radius
 * follows. The frame loop shrinks the zone only between Activate and Stop, whereas the tests can
 * call Advance directly without activating it.
 */
#include <gtest/gtest.h>

#include "league/Zoning.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// A zone centred at (3, 0, 4) whose safe area is a box 20 wide: radius 10 at scale 1.
class ZoningTest : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject* root = engine.CreateObject("Zoning");
        root->transform().SetPosition({3, 0, 4});
        zoning = root->AddComponent<Zoning>();
        // The safe area is a child, so it can be scaled while the root keeps the centre.
        GameObject* area = engine.CreateObject("SafeZone", &root->transform());
        zoning->safeZone = &area->transform();
        zoning->safeCollider = area->AddComponent<BoxCollider>(Vec3{20, 4, 20});
    }
    float LocalScaleX() const { return zoning->safeZone->localScale().x; }

    Engine engine;
    Zoning* zoning = nullptr;
};

TEST_F(ZoningTest, WithTheDefaultsItShrinksToTheEndScaleIn34SecondsAndStays) {
    zoning->Activate();
    zoning->Advance(17.f);
    // The slow rate is 0.025 a second: 17 s take 0.425 off the initial 1. The remaining 0.425 down
    // to 0.15 takes another 17 s.
    EXPECT_FLOAT_EQ(zoning->scale, 0.575f);
    zoning->Advance(17.f);
    EXPECT_FLOAT_EQ(zoning->scale, 0.15f);
    zoning->Advance(60.f);
    EXPECT_FLOAT_EQ(zoning->scale, 0.15f);
    // Only x and z shrink; the height keeps its scale of 1.
    EXPECT_EQ(zoning->safeZone->localScale(), (Vec3{0.15f, 1.f, 0.15f}));
    EXPECT_FLOAT_EQ(zoning->Radius(), 1.5f);
}

TEST_F(ZoningTest, AboveStartScaleItDropsAtTheFastRate) {
    zoning->startScale = 0.8f;
    zoning->Advance(1.f);
    // Above startScale the rate is 0.1 a second, four times the slow one.
    EXPECT_FLOAT_EQ(zoning->scale, 0.9f);
    zoning->Advance(1.f);
    EXPECT_FLOAT_EQ(zoning->scale, 0.8f);
    zoning->Advance(2.f);  // at startScale the slow rate takes over
    EXPECT_FLOAT_EQ(zoning->scale, 0.75f);
}

TEST_F(ZoningTest, OnlyAnActiveZoneShrinksInTheFrameLoopAndStopHaltsIt) {
    engine.RunFor(2.0);
    EXPECT_FLOAT_EQ(zoning->scale, 1.f);
    zoning->Activate();
    engine.RunFor(2.0);
    // Two seconds at the slow rate remove 0.05; the tolerance allows for the sum of many frame
    // steps.
    EXPECT_NEAR(zoning->scale, 0.95f, 1e-3f);
    EXPECT_NEAR(LocalScaleX(), zoning->scale, 1e-6f);
    zoning->Stop();
    const float stopped = zoning->scale;
    engine.RunFor(2.0);
    EXPECT_FLOAT_EQ(zoning->scale, stopped);
    zoning->Hide();
    EXPECT_FALSE(zoning->gameObject().activeSelf());
}

TEST_F(ZoningTest, TheRadiusFollowsTheScaleAndTheBorderCountsAsInside) {
    EXPECT_FLOAT_EQ(zoning->Radius(), 10.f);
    EXPECT_EQ(zoning->Center(), (Vec3{3, 0, 4}));
    zoning->scale = 0.5f;
    zoning->Advance(0.f);  // applies the scale
    ASSERT_FLOAT_EQ(zoning->Radius(), 5.f);
    EXPECT_TRUE(zoning->Contains({8, 0, 4}));  // on the border
    // The offset from the centre is (0, 3, 4), whose length is exactly the radius of 5.
    EXPECT_TRUE(zoning->Contains({3, 3, 8}));  // 3-4-5 in 3D, on the border
    EXPECT_FALSE(zoning->Contains({8.01f, 0, 4}));
    EXPECT_FALSE(zoning->Contains({3, 3.01f, 8}));  // the height counts too
}

TEST_F(ZoningTest, WithoutAColliderTheRadiusIsZero) {
    zoning->safeCollider = nullptr;
    EXPECT_EQ(zoning->Radius(), 0.f);
    EXPECT_FALSE(zoning->Contains({3.1f, 0, 4}));
}

}  // namespace
}  // namespace ab
