#include <gtest/gtest.h>

#include <vector>

#include "art/LooksTestSupport.h"
#include "art/arena/ArenaBackdrop.h"
#include "art/arena/ArenaThemes.h"
#include "platform/physics/Collider.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

using Footprint = ArenaBackdrop::Footprint;

// An L-shaped arena of two floors and an island off to the east, as the layouts have them.
const std::vector<Footprint> kFloors = {
    {{0, 0}, {40, 30}}, {{-10, 22}, {20, 14}}, {{60, 0}, {12, 12}}};
constexpr float kThickness = 1.f;

bool Above(const Footprint& f, const Vec3& p, float margin) {
    return std::abs(p.x - f.center.x) < f.size.x * 0.5f + margin &&
           std::abs(p.z - f.center.y) < f.size.y * 0.5f + margin;
}

// In every theme the land lies under the floors, reaches well past them, stays below their
// slabs, and carries scenery that keeps off the floors; nothing collides or runs.
TEST(ArenaBackdrop, LandAroundTheFloorsInEveryTheme) {
    for (int zone = 0; zone < 5; ++zone) {
        Engine engine;
        const ArenaTheme& theme = ArenaThemes::ForZone(zone);
        GameObject* root = ArenaBackdrop::Build(engine, nullptr, theme, kFloors, kThickness);
        ASSERT_NE(root, nullptr);
        const RenderBounds all = test::WorldBounds(*root);
        EXPECT_LE(all.min.x, -ArenaBackdrop::kGroundExtent * 0.5f + 1.f) << theme.name;
        EXPECT_GE(all.max.z, ArenaBackdrop::kGroundExtent * 0.5f - 1.f) << theme.name;

        int scenery = 0, foundations = 0;
        for (Transform* child : root->transform().children()) {
            GameObject& o = child->gameObject();
            if (o.name() == "Foundation") {
                ++foundations;
                const RenderBounds b = test::WorldBounds(o);
                EXPECT_LE(b.max.y, -kThickness + 1e-3f) << "under the slab, not through it";
                EXPECT_NEAR(b.min.y, -ArenaBackdrop::kGroundDrop, 1e-3f);
            }
            if (o.name() != "Scenery") continue;
            ++scenery;
            const Vec3 foot = child->position();
            EXPECT_NEAR(foot.y, -ArenaBackdrop::kGroundDrop, 1e-4f);
            for (const Footprint& f : kFloors)
                EXPECT_FALSE(Above(f, foot, ArenaBackdrop::kSceneryClearance - 0.01f))
                    << theme.name << " scenery at " << foot.x << ", " << foot.z;
        }
        EXPECT_EQ(foundations, static_cast<int>(kFloors.size())) << theme.name;
        EXPECT_GE(scenery, 20) << theme.name;
        EXPECT_TRUE(root->GetComponentsInChildren<Collider>(true).empty()) << theme.name;
        for (MeshRenderer* r : root->GetComponentsInChildren<MeshRenderer>(true))
            EXPECT_FALSE(r->castShadow);
    }
}

// The ground's pieces cover the whole square once, except under the floors' inner parts
// (hidden by the foundations), and under every floor's rim, where a foundation meets the land.
TEST(ArenaBackdrop, TheGroundLeavesOutOnlyWhatTheFloorsHide) {
    const std::vector<Footprint> overlapping = {{{0, 0}, {40, 30}}, {{10, 10}, {30, 30}}};
    const std::vector<Footprint> tiny = {{{0, 0}, {0.6f, 0.6f}}};
    for (const auto* floors : {&kFloors, &overlapping, &tiny}) {
        const std::vector<Footprint> pieces = ArenaBackdrop::GroundPieces(*floors);
        EXPECT_LT(pieces.size(), 40u) << "a few large pieces";
        constexpr float kStep = 0.7f;  // samples every 0.7 units over the whole square
        const float e = ArenaBackdrop::kGroundExtent * 0.5f - 0.01f;
        for (float x = -e; x < e; x += kStep)
            for (float z = -e; z < e; z += kStep) {
                const Vec3 p{x, 0, z};
                int covering = 0;
                for (const Footprint& g : pieces)
                    covering += Above(g, p, 0) ? 1 : 0;
                bool hidden = false, rim = false;
                for (const Footprint& f : *floors) {
                    hidden = hidden || Above(f, p, -ArenaBackdrop::kGroundUnderlap - 0.01f);
                    rim = rim || (Above(f, p, 0.01f) &&
                                  !Above(f, p, -ArenaBackdrop::kGroundUnderlap + 0.01f));
                }
                ASSERT_LE(covering, 1) << "pieces overlap at " << x << ", " << z;
                if (hidden) {
                    ASSERT_EQ(covering, 0) << "land under a floor at " << x << ", " << z;
                } else if (!rim) {
                    ASSERT_EQ(covering, 1) << "a hole at " << x << ", " << z;
                }
            }
        // The rims: just inside each floor's edge there is land, unless another floor hides it.
        for (const Footprint& f : *floors) {
            const Vec3 rimPoint{f.center.x - f.size.x * 0.5f + 0.1f, 0, f.center.y};
            int covering = 0, hiding = 0;
            for (const Footprint& g : pieces)
                covering += Above(g, rimPoint, 0) ? 1 : 0;
            for (const Footprint& o : *floors)
                hiding += Above(o, rimPoint, -ArenaBackdrop::kGroundUnderlap) ? 1 : 0;
            EXPECT_EQ(covering, hiding ? 0 : 1) << "at the west rim of the floor at " << f.center.x;
        }
    }
}

TEST(ArenaBackdrop, TheSameLandEveryTime) {
    Engine a, b;
    const ArenaTheme& theme = ArenaThemes::Get(ArenaThemeId::Desert);
    const RenderBounds first =
        test::WorldBounds(*ArenaBackdrop::Build(a, nullptr, theme, kFloors, kThickness));
    const RenderBounds second =
        test::WorldBounds(*ArenaBackdrop::Build(b, nullptr, theme, kFloors, kThickness));
    EXPECT_EQ(a.objectCount(), b.objectCount());
    EXPECT_EQ(first.min, second.min);
    EXPECT_EQ(first.max, second.max);
}

}  // namespace
}  // namespace ab
