#include <gtest/gtest.h>

#include "AbilityFixture.h"

namespace ab::test {
namespace {

using AbilityHitFxTest = AbilityTest;

int ShowingOn(const Player& p) {
    int n = 0;
    for (Transform* child : p.transform().children())
        if (child->gameObject().name() == "Hit" && child->gameObject().activeSelf()) ++n;
    return n;
}

// Nine combatants hit at once: the two off screen (created first, so first in the overlap's
// order) get no effect, five of the seven on screen get one, and every effect comes back.
TEST_F(AbilityHitFxTest, AtMostFiveShowAndNoneOffScreen) {
    Camera* cam = MainCamera();
    std::vector<Player*> off{Fighter({0, 0, -25}), Fighter({30, 0, 0})};
    for (Player* p : off)
        ASSERT_FALSE(cam->IsVisible(p->transform().position()));
    std::vector<Player*> on;
    for (const Vec3& at : {Vec3{2, 0, 0}, Vec3{-2, 0, 0}, Vec3{0, 0, 2}, Vec3{0, 0, -2},
                           Vec3{2, 0, 2}, Vec3{-2, 0, 2}, Vec3{2, 0, -2}})
        on.push_back(Fighter(at));
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Melee, 0.5f, 0.2f);
    d.range.radius = 40;
    d.hitFxDuration = 0.5f;
    Ability* a = Give(*caster, d);
    Frames(1);
    a->Cast();
    Frames(3);

    EXPECT_EQ(a->HitFxShowing(), 5);
    EXPECT_TRUE(a->hitFxPool.empty());
    for (Player* p : off) {
        EXPECT_EQ(Lost(*p), 50.f);  // hit all the same
        EXPECT_EQ(ShowingOn(*p), 0);
    }
    int shown = 0;
    for (Player* p : on) {
        EXPECT_EQ(Lost(*p), 50.f);
        EXPECT_LE(ShowingOn(*p), 1);
        shown += ShowingOn(*p);
    }
    EXPECT_EQ(shown, 5);

    // One target leaves with its effect: the pool makes up for it.
    for (Player* p : on)
        if (ShowingOn(*p) == 1) {
            engine.Destroy(&p->gameObject());
            break;
        }
    Run(0.6);
    EXPECT_EQ(a->HitFxShowing(), 0);
    ASSERT_EQ(a->hitFxPool.size(), 5u);
    for (const Ref<GameObject>& fx : a->hitFxPool) {
        ASSERT_TRUE(fx);
        EXPECT_EQ(fx->transform().parent(), &a->transform());
        EXPECT_FALSE(fx->activeSelf());
    }
}

// Without a main camera nothing can be known to be on screen, so nothing shows.
TEST_F(AbilityHitFxTest, NoCameraNoEffect) {
    Player* target = Fighter({1.2f, 0, 0});
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Melee, 0.5f, 0.2f);
    d.range.radius = 1.5f;
    Ability* a = Give(*caster, d);
    a->Cast();
    Frames(3);
    EXPECT_EQ(Lost(*target), 50.f);
    EXPECT_EQ(a->HitFxShowing(), 0);
}

// A removed ability takes back the effects it lent, so none stays on a target for good.
TEST_F(AbilityHitFxTest, ARemovedAbilityTakesItsEffectsAlong) {
    MainCamera();
    Player* target = Fighter({1.2f, 0, 0});
    Player* caster = Fighter({0, 0, 0});
    AbilityDefinition d = Definition(Mechanics::Melee, 0.5f, 0.2f);
    d.range.radius = 1.5f;
    d.hitFxDuration = 5;
    d.mainFxDuration = 5;
    Ability* a = Give(*caster, d);
    a->Cast();
    Frames(3);
    ASSERT_EQ(ShowingOn(*target), 1);
    engine.Destroy(&a->gameObject());
    Frames(1);
    EXPECT_EQ(ShowingOn(*target), 0);
}

}  // namespace
}  // namespace ab::test
