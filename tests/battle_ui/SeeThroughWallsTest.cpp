#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "battle_ui/HideWalls.h"
#include "battle_ui/TransparentWall.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"

namespace ab {
namespace {

// The camera at (0, 12, -9) looks at the user. A long wall across the whole view at z = -5 and a
// narrow pillar at z = -2 both stand in the line of sight of a user at the origin.
class SeeThroughWallsTest : public test::BattleUiTest {
protected:
    void SetUp() override {
        BattleUiTest::SetUp();
        user = engine.CreateObject("User");
        user->SetTag("Player");
        longWall = Wall("LongWall", Vec3{0, 5, -5}, Vec3{12, 10, 0.5f});
        pillar = Wall("Pillar", Vec3{0, 5, -2}, Vec3{1.5f, 10, 0.5f});
        hide = camera->gameObject().AddComponent<HideWalls>();
        Frames(1);
    }
    TransparentWall* Wall(const char* name, const Vec3& at, const Vec3& size) {
        GameObject* o = engine.CreateObject(name);
        o->SetLayer(Layers::kWalls);
        o->transform().SetPosition(at);
        o->transform().SetLocalScale(size);
        o->AddComponent<BoxCollider>(Vec3{1});
        o->AddComponent<MeshRenderer>(MeshPrimitives::Box(), Material::Create(name, Color{}));
        return o->AddComponent<TransparentWall>();
    }
    static const Material& Drawn(const TransparentWall& w) {
        return *w.GetComponent<MeshRenderer>()->sharedMaterial();
    }

    PhysicsWorld physics{engine};
    GameObject* user = nullptr;
    TransparentWall* longWall = nullptr;
    TransparentWall* pillar = nullptr;
    HideWalls* hide = nullptr;
};

TEST_F(SeeThroughWallsTest, BothWallsInTheLineOfSightTurnSeeThrough) {
    EXPECT_TRUE(longWall->hidden());
    EXPECT_TRUE(pillar->hidden());
    EXPECT_EQ(hide->hiddenObjects.size(), 2u);
    EXPECT_TRUE(Drawn(*longWall).transparent());
    EXPECT_FLOAT_EQ(Drawn(*longWall).color.a, Material::kSeeThroughAlpha);
}

TEST_F(SeeThroughWallsTest, WalkingOutFromBehindOneWallTurnsOnlyThatOneBack) {
    const auto original = pillar->surfaces.front().defaultMaterial;
    user->transform().SetPosition(Vec3{4, 0, 0});  // the pillar is no longer in the way
    Frames(1);
    EXPECT_TRUE(longWall->hidden());
    EXPECT_FALSE(pillar->hidden());
    EXPECT_EQ(pillar->GetComponent<MeshRenderer>()->sharedMaterial(), original);
    ASSERT_EQ(hide->hiddenObjects.size(), 1u);
    EXPECT_EQ(hide->hiddenObjects.front().get(), &longWall->transform());

    user->transform().SetPosition(Vec3{0, 0, -7});  // between the camera and both walls
    Frames(1);
    EXPECT_FALSE(longWall->hidden());
    EXPECT_TRUE(hide->hiddenObjects.empty());
}

}  // namespace
}  // namespace ab
