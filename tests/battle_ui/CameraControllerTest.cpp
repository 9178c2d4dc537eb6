#include <gtest/gtest.h>

#include "BattleUiFixture.h"
#include "battle_ui/CameraController.h"
#include "combat/Player.h"

namespace ab {
namespace {

using CameraControllerTest = test::BattleUiTest;

TEST_F(CameraControllerTest, FollowCameraKeepsItsSceneOffsetFromTheUserUntilTheUserDies) {
    const Vec3 offset = camera->transform().position();  // placed for a user at the origin
    const Quat rotation = camera->transform().rotation();
    GameObject* user = engine.CreateObject("User");
    user->SetTag("Player");
    user->transform().SetPosition(Vec3{5, 0, 3});
    Player* player = user->AddComponent<Player>();
    auto* follow = camera->gameObject().AddComponent<CameraController>();

    struct Step {
        Vec3 userAt;
        bool dead;
        Vec3 cameraAt;
    };
    const Step steps[] = {
        {Vec3{5, 0, 3}, false, Vec3{5, 0, 3} + offset},    // moved there when it starts
        {Vec3{-2, 0, 8}, false, Vec3{-2, 0, 8} + offset},  // follows at once, no smoothing
        {Vec3{-2, 1, 8}, false, Vec3{-2, 1, 8} + offset},  // on a step: height too
        {Vec3{10, 0, 10}, true, Vec3{-2, 1, 8} + offset},  // after death it stays
    };
    for (const Step& s : steps) {
        user->transform().SetPosition(s.userAt);
        player->IsDead = s.dead;
        Frames(1);
        EXPECT_EQ(camera->transform().position(), s.cameraAt);
        EXPECT_EQ(camera->transform().rotation(), rotation) << "the rotation never changes";
    }
    EXPECT_EQ(follow->offset, offset);
    EXPECT_EQ(follow->cam.get(), camera);
}

}  // namespace
}  // namespace ab
