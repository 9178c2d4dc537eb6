/*
 * Feeds stick and button input to the user's controls and reads the outcome from the user's
 * position, the animator and the widgets. The fixture spawns the user and builds the HUD, then
 * runs one frame so that the controller has its user before a test begins. Input goes in through
 * Stick or a button's Press; movement and the cooldown display then need time to run, while the
 * attack trigger can be read at once.
 */
#include "CombatFixture.h"
#include "combat/Ability.h"
#include "combat/Character.h"
#include "combat/PlayerController.h"
#include "combat/PlayerControlsHud.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/VirtualJoystick.h"

namespace ab::test {
namespace {

// The user's controls built as in an arena scene, driving a user standing at the origin.
class PlayerControllerTest : public CombatTest {
protected:
    void SetUp() override {
        CombatTest::SetUp();
        user = Spawn({0, 0, 0}, "Player");
        hud = PlayerControlsHud::Build(engine);
        Frames(1);  // the controller starts and finds the object tagged "Player"
    }
    // The value holds until the next call, so a test sets it once and lets time run.
    void Stick(Vec2 axes) { hud.joystick->SetExternalInput(axes); }
    float Speed() const { return user->Info->MoveSpeed; }
    bool IsRun() const { return user->character->animator()->GetBool(Player::IsRun); }

    Player* user = nullptr;
    PlayerControlsHud::Widgets hud;
};

TEST_F(PlayerControllerTest, AnyDeflectionMovesAtFullSpeedAlongTheWorldAxes) {
    ASSERT_EQ(hud.controller->Player(), user);
    struct Case {
        Vec2 axes;
        Vec3 direction;
    };
    // Half and full deflection expect the same speed, and the diagonal expects a unit direction:
    // 0.7071 is 1 / sqrt(2).
    const Case cases[] = {{{0, 0.5f}, {0, 0, 1}},
                          {{0, 1}, {0, 0, 1}},
                          {{-0.3f, 0}, {-1, 0, 0}},
                          {{0.6f, -0.6f}, {0.7071f, 0, -0.7071f}}};
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << "axes " << c.axes.x << ", " << c.axes.y);
        Place(*user, {0, 0, 0});
        Stick(c.axes);
        Run(1.0);  // 50 physics steps
        const Vec3 moved = user->transform().position();
        // After 1 s from the origin the distance equals the speed in number; 3 % is slack.
        EXPECT_NEAR(glm::length(moved), Speed(), 0.03f * Speed());
        // A dot product of unit vectors within 0.001 of 1 allows about 2.6 degrees of error.
        EXPECT_NEAR(glm::dot(glm::normalize(moved), c.direction), 1.f, 1e-3f);
        EXPECT_NEAR(glm::dot(Mathf::Forward(user->transform().rotation()), c.direction), 1.f, 1e-3f)
            << "the user faces where it walks";
        EXPECT_TRUE(IsRun());
    }
}

TEST_F(PlayerControllerTest, AReleasedStickStopsTheUserAndClearsIsRun) {
    Stick({1, 0});
    Run(0.5);
    ASSERT_TRUE(IsRun());
    Stick({0, 0});
    Frames(3);
    const Vec3 rest = user->transform().position();
    Run(0.5);
    EXPECT_LT(glm::length(user->transform().position() - rest), 1e-3f);
    EXPECT_FALSE(IsRun());
    EXPECT_FALSE(user->IsRunning);
}

TEST_F(PlayerControllerTest, AStunnedOrDancingUserDoesNotMove) {
    Ability* stun = MakeAbility(0, {{Modification::Stun, 0, 5}});
    user->abilitiesImpact->ApplyModificator(nullptr, *stun->GetComponent<Modificator>(),
                                            Mechanics::Melee);
    Stick({0, 1});
    Frames(1);  // the stun takes the agent's speed away
    Vec3 before = user->transform().position();
    Run(1.0);
    EXPECT_LT(glm::length(user->transform().position() - before), 1e-3f) << "stunned";

    // The stun would last beyond this point, so it is removed to make the dance the one thing that
    // holds the user; the stick is still pushed forward.
    user->abilitiesImpact->ResetStatus();
    user->Dance();
    Frames(1);
    before = user->transform().position();
    Run(1.0);
    EXPECT_LT(glm::length(user->transform().position() - before), 1e-3f) << "dancing";
    EXPECT_FALSE(IsRun());
}

TEST_F(PlayerControllerTest, AbilityButtonsShowHeldAbilitiesAndTapOnlyWhenReady) {
    Ability* ability = MakeAbility(1, {});
    ability->cooldown = 4.f;
    ability->icon = "Icons/Flame";
    ability->animationTrigger = "ability_fireball";
    ability->descriptionKey = "ability_fireball";
    user->AddAbility(ability->Init(user));
    hud.controller->NewAbilityNotify();
    Frames(1);

    EXPECT_TRUE(hud.abilities[0]->gameObject().activeSelf());
    EXPECT_EQ(hud.icons[0]->sprite, "Icons/Flame");
    EXPECT_FALSE(hud.abilities[1]->gameObject().activeSelf()) << "no second ability";
    // The fill is the share of the cooldown that is left, 0 for a ready ability. An empty slot
    // shows a full one.
    EXPECT_EQ(hud.cooldowns[0]->fillAmount, 0.f);
    EXPECT_EQ(hud.cooldowns[1]->fillAmount, 1.f);
    ASSERT_TRUE(hud.abilities[0]->interactable);

    ASSERT_TRUE(hud.abilities[0]->Press());  // a tap casts: its cooldown starts
    Frames(1);
    EXPECT_GT(hud.cooldowns[0]->fillAmount, 0.9f);
    EXPECT_FALSE(hud.abilities[0]->interactable);
    EXPECT_FALSE(hud.abilities[0]->Press()) << "a tap during the cooldown does nothing";
    Run(2.0);
    // Half of the 4 s cooldown has passed; the 2.1 s below carry it just over the end.
    EXPECT_NEAR(hud.cooldowns[0]->fillAmount, 0.5f, 0.02f);
    EXPECT_FALSE(hud.abilities[0]->interactable);
    Run(2.1);
    EXPECT_EQ(hud.cooldowns[0]->fillAmount, 0.f);
    EXPECT_TRUE(hud.abilities[0]->interactable);
}

TEST_F(PlayerControllerTest, TheAttackButtonSwingsOnlyForALivingUser) {
    Animator* animator = user->character->animator();
    hud.attack->Press();
    EXPECT_TRUE(animator->GetTrigger(Player::Attack));
    // No frame runs here to consume the trigger, so without the reset the last check would see the
    // first press.
    animator->ResetTrigger(Player::Attack);
    user->Die(nullptr);
    hud.attack->Press();
    EXPECT_FALSE(animator->GetTrigger(Player::Attack));
}

}  // namespace
}  // namespace ab::test
