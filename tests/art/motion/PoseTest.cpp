/*
 * Checks how characters move, in two layers. The first applies poses from the libraries directly
 * to a model and measures where the weapon's tip and the joints end up. The second runs an engine
 * in which an Animator holds the state, and a PoseDriver on the model below it turns that state
 * into joint rotations once per step. Tests there advance the animator first and then step the
 * engine, since a change of state reaches the joints only through a step, and only while some
 * system draws the scene.
 */
#include <gtest/gtest.h>

#include <map>
#include <vector>

#include "art/models/CharacterModels.h"
#include "art/models/ModelKit.h"
#include "art/models/WeaponModels.h"
#include "art/motion/PoseDriver.h"
#include "art/motion/PoseLibrary.h"
#include "art/motion/SwingLibrary.h"
#include "platform/animation/Animator.h"
#include "platform/render/BlobShadow.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace ab {
namespace {

// Each entry here also needs a sample weapon in the map below: the tests look it up with at(),
// which throws for a missing key.
constexpr WeaponKind kKinds[] = {WeaponKind::Sword,    WeaponKind::Rapier,   WeaponKind::Club,
                                 WeaponKind::Axe,      WeaponKind::GreatAxe, WeaponKind::Hammer,
                                 WeaponKind::Katana,   WeaponKind::Polearm,  WeaponKind::Spear,
                                 WeaponKind::TwinBlade};
// One catalogue weapon of each family, to measure where its striking end goes.
const std::map<WeaponKind, const char*> kSample = {
    {WeaponKind::Sword, "Sword1"},  {WeaponKind::Rapier, "Sword2"},
    {WeaponKind::Club, "Club"},     {WeaponKind::Axe, "Axe"},
    {WeaponKind::GreatAxe, "Axe1"}, {WeaponKind::Hammer, "Hammer"},
    {WeaponKind::Katana, "Katana"}, {WeaponKind::Polearm, "Naginata"},
    {WeaponKind::Spear, "Spear1"},  {WeaponKind::TwinBlade, "CrystalSwordDouble"}};

// A character holding a weapon, posed by hand.
struct Rig {
    // Owns the objects behind the pointers below, which are valid only as long as it lives.
    Engine engine;
    GameObject* model = nullptr;
    PoseDriver* driver = nullptr;
    Transform* tip = nullptr;
    Transform* weapon = nullptr;

    // The weapon is built under the right hand, so its tip moves with every joint from the hips to
    // the hand.
    explicit Rig(const char* weaponName, const char* character = "Warrior") {
        model = CharacterModels::Build(engine, nullptr, character);
        driver = model->GetComponent<PoseDriver>();
        Transform* hand = CharacterModels::FindJoint(model->transform(), "RightHand");
        weapon = &WeaponModels::Build(engine, hand, weaponName)->transform();
        tip = weapon->Find("Tip");
    }
    // Poses the model at once, without an engine step, and reads the tip in world space. The model
    // stays in that pose until the next call.
    Vec3 TipAt(const Pose& p) {
        driver->ApplyPose(p);
        return tip->position();
    }
    // Reads the joint in whichever pose was applied last.
    Vec3 Joint(const char* name) {
        return CharacterModels::FindJoint(model->transform(), name)->position();
    }
};

// Samples a swing at eleven even points, 0, 0.1 and so on to 1, so the first and last entries are
// its exact start and end. Equal lengths let two paths be compared index by index.
std::vector<Vec3> Trajectory(Rig& rig, WeaponKind kind, int swing) {
    std::vector<Vec3> path;
    for (int i = 0; i <= 10; ++i)
        path.push_back(rig.TipAt(SwingLibrary::Swing(kind, swing, static_cast<float>(i) / 10.f)));
    return path;
}

TEST(Swings, EveryFamilyHasTwoToFourSwingsFromGuardToGuardThatReallyMove) {
    for (WeaponKind kind : kKinds) {
        const int n = SwingLibrary::SwingCount(kind);
        EXPECT_GE(n, 2);
        EXPECT_LE(n, SwingLibrary::kMaxSwings);
        Rig rig(kSample.at(kind));
        // Measured on the same rig as the swings, so the model's proportions and the weapon's
        // length cancel out when the ends are compared.
        const Vec3 guardTip = rig.TipAt(PoseLibrary::Guard(kind));
        for (int s = 0; s < n; ++s) {
            SCOPED_TRACE(testing::Message() << kSample.at(kind) << " swing " << s + 1);
            const auto path = Trajectory(rig, kind, s);
            EXPECT_LT(glm::length(path.front() - guardTip), 1e-3f) << "starts at the guard";
            EXPECT_LT(glm::length(path.back() - guardTip), 1e-3f) << "ends at the guard";
            // Adds up the ten straight pieces between samples. Chords are never longer than the
            // curve they cut, so the true path is at least this long.
            float travel = 0;
            for (size_t i = 1; i < path.size(); ++i)
                travel += glm::length(path[i] - path[i - 1]);
            EXPECT_GT(travel, 1.2f) << "the weapon's end sweeps a real arc";
            // A fraction of the swing, not seconds. The limits leave at least a fifth of it for
            // the wind-up before the blow and a fifth for the return after it.
            const float ts = SwingLibrary::StrikeTime(kind, s);
            EXPECT_GT(ts, 0.2f);
            EXPECT_LT(ts, 0.8f);
        }
    }
}

TEST(Swings, NoTwoSwingsOfAnyWeaponFollowTheSamePath) {
    struct Swing {
        std::string label;
        std::vector<Vec3> path;  // tip positions relative to the guard's tip
    };
    std::vector<Swing> all;
    for (WeaponKind kind : kKinds) {
        // Compare the same character and weapon for every family, so only the motion differs.
        Rig rig("Sword1");
        // The hand holds a sword throughout, so the family under test has to be set explicitly.
        rig.driver->weaponKind = kind;
        const Vec3 guardTip = rig.TipAt(PoseLibrary::Guard(kind));
        for (int s = 0; s < SwingLibrary::SwingCount(kind); ++s) {
            Swing sw{std::string(kSample.at(kind)) + "#" + std::to_string(s + 1), {}};
            // Subtracting the guard's tip removes the stance: two families that trace the same arc
            // from different guards still count as equal.
            for (const Vec3& p : Trajectory(rig, kind, s))
                sw.path.push_back(p - guardTip);
            all.push_back(std::move(sw));
        }
    }
    for (size_t i = 0; i < all.size(); ++i) {
        for (size_t j = i + 1; j < all.size(); ++j) {
            // Keeps the widest gap between the two tips at the same moment. One clear separation
            // is enough, so swings may share part of their path, and the same arc at a different
            // pace can also count as different.
            float largest = 0;
            for (size_t k = 0; k < all[i].path.size(); ++k)
                largest = std::max(largest, glm::length(all[i].path[k] - all[j].path[k]));
            EXPECT_GT(largest, 0.25f) << all[i].label << " vs " << all[j].label;
        }
    }
}

TEST(Poses, StatesHaveTheirShape) {
    Rig rig("Sword1");
    const WeaponKind k = WeaponKind::Sword;
    // Running swings the legs in turn.
    rig.driver->ApplyPose(PoseLibrary::Run(k, 0.25f));
    // Forward is +Z, so a positive difference puts the left shin in front. The second sample lies
    // half a cycle later, when the legs must have changed places.
    const float leftAhead = rig.Joint("LeftShin").z - rig.Joint("RightShin").z;
    rig.driver->ApplyPose(PoseLibrary::Run(k, 0.75f));
    const float rightAhead = rig.Joint("RightShin").z - rig.Joint("LeftShin").z;
    EXPECT_GT(leftAhead, 0.15f);
    EXPECT_GT(rightAhead, 0.15f);
    // Dead bodies lie on the ground; the dance raises the arms.
    rig.driver->ApplyPose(PoseLibrary::Death(1.f));
    EXPECT_LT(rig.Joint("Head").y, 0.5f);
    EXPECT_GT(rig.Joint("Head").y, 0.f) << "on the ground, not in it";
    rig.driver->ApplyPose(PoseLibrary::Dance(0.f));
    EXPECT_GT(rig.Joint("RightHand").y, rig.Joint("Head").y);
    // Unknown states idle; "Attack9" is no attack.
    EXPECT_EQ(PoseLibrary::AttackIndex("Attack3"), 2);
    // State names count from one and indices from zero, so "Attack3" gives 2. A number out of
    // range and a missing number both give -1.
    EXPECT_EQ(PoseLibrary::AttackIndex("Attack9"), -1);
    EXPECT_EQ(PoseLibrary::AttackIndex("Attack"), -1);
    const Pose idle = PoseLibrary::ForState("Idle", 0.3f, k);
    const Pose unknown = PoseLibrary::ForState("Jump", 0.3f, k);
    EXPECT_EQ(idle.euler, unknown.euler);
    // One-shot states hold their end; looping ones wrap.
    EXPECT_EQ(PoseLibrary::ForState("Death", 3.f, k).euler, PoseLibrary::Death(1.f).euler);
    // Wrapping 1.25 leaves 0.25. Both values are exact in binary floating point, so the poses can
    // be compared without a tolerance.
    EXPECT_EQ(PoseLibrary::ForState("Run", 1.25f, k).euler, PoseLibrary::Run(k, 0.25f).euler);
}

// A tiny controller with the game's state names.
std::shared_ptr<const AnimatorController> Controller(float blendSeconds) {
    // Conditions refer to parameters by their index in this list, and transitions refer to states
    // by index as well: Idle is 0, Attack1 is 1, Death is 2 and Run is 3.
    std::vector<AnimatorParameter> params{
        {"Attack", Animator::StringToHash("Attack"), AnimatorParameterType::Trigger}};
    std::vector<AnimatorState> states;
    for (const char* name : {"Idle", "Attack1", "Death", "Run"}) {
        AnimatorState s;
        s.name = name;
        s.id = Animator::StringToHash(name);
        // With one-second states, seconds and normalized time are the same number, so advancing a
        // fresh state by 0.3 puts it at 0.3.
        s.lengthSeconds = 1.f;
        s.loop = std::string(name) == "Idle" || std::string(name) == "Run";
        states.push_back(s);
    }
    AnimatorTransition attack;
    // The only transition leads from Idle to Attack1 when the trigger is set. Other states are
    // reached with Play.
    attack.from = 0;
    attack.to = 1;
    attack.conditions.push_back({0, AnimatorCompare::Set, 0});
    attack.blendSeconds = blendSeconds;
    return std::make_shared<AnimatorController>("test", params, states,
                                                std::vector<AnimatorTransition>{attack}, 0);
}

// Stands in for a renderer: poses are worked out only while something draws the scene.
struct SceneViewer : EngineSystem {
    bool DrawsScene() const override { return true; }
};

// A character laid out as in a battle: the Animator sits on the root, the model hangs under a
// "Models" child, and the weapon is in its right hand. The driver on the model has to find the
// animator above it.
struct Combatant {
    SceneViewer viewer;  // outlives the engine
    Engine engine;
    GameObject* root = nullptr;
    Animator* animator = nullptr;
    GameObject* model = nullptr;
    PoseDriver* driver = nullptr;

    // Passing false for drawn leaves the viewer unregistered, which makes the engine headless.
    Combatant(const char* weapon, float blendSeconds = 0, bool drawn = true) {
        if (drawn) engine.AddSystem(&viewer);
        root = engine.CreateObject("Combatant");
        animator = root->AddComponent<Animator>(Controller(blendSeconds));
        GameObject* models = engine.CreateObject("Models", &root->transform());
        model = CharacterModels::Build(engine, &models->transform(), "Knight");
        driver = model->GetComponent<PoseDriver>();
        // Easing is off, so one step shows the full pose. Tests about easing turn it back on.
        driver->smoothingPerSecond = 0;
        WeaponModels::Build(engine, CharacterModels::FindJoint(model->transform(), "RightHand"),
                            weapon);
    }
    // Relative to the parent joint, so moving the root or turning the torso does not affect
    // comparisons of one joint.
    Quat Local(const char* joint) {
        return CharacterModels::FindJoint(model->transform(), joint)->localRotation();
    }
};

// The product is the rotation that leads from a to b; its angle in degrees is 0 when they are
// equal.
float Angle(const Quat& a, const Quat& b) {
    return glm::degrees(glm::angle(glm::inverse(a) * b));
}

TEST(PoseDriver, FollowsTheAnimatorStateAndTheWeaponHeld) {
    Combatant c("Hammer");
    c.engine.Step(1.0 / 60);
    EXPECT_EQ(c.driver->CurrentWeaponKind(), WeaponKind::Hammer) << "found in the hand";
    const Quat idleArm = c.Local("RightArm");
    c.animator->Play("Attack1");
    // Stops 0.17 s short of the blow, while the weapon is still drawn back. The zero-length step
    // that follows applies the pose without moving time on.
    c.animator->Advance(SwingLibrary::StrikeTime(WeaponKind::Hammer, 0) - 0.17f);
    c.engine.Step(0);
    // Computed from the animator's own time, so the test follows the strike time if that is
    // retuned.
    const Quat windup = ModelKit::Euler(PoseLibrary::ForState(
        "Attack1", c.animator->normalizedTime(), WeaponKind::Hammer)[Joint::RightArm]);
    EXPECT_LT(Angle(c.Local("RightArm"), windup), 0.5f);
    EXPECT_GT(Angle(c.Local("RightArm"), idleArm), 60.f) << "the hammer is raised";

    c.driver->weaponKind = WeaponKind::Spear;  // an explicit family wins
    EXPECT_EQ(c.driver->CurrentWeaponKind(), WeaponKind::Spear);
}

TEST(PoseDriver, PosesNothingWhileNothingDrawsTheScene) {
    Combatant c("Sword1", 0, false);
    // Taken before any step, so this is the pose the model was built with.
    const Quat rest = c.Local("RightArm");
    c.animator->Play("Attack1");
    c.animator->Advance(0.3f);
    c.engine.Step(1.0 / 60);
    // Exact equality: the attack runs in the animator, yet the joint must not be written at all.
    EXPECT_EQ(c.Local("RightArm"), rest) << "headless: the model keeps its rest pose";
    c.engine.AddSystem(&c.viewer);
    EXPECT_TRUE(c.engine.sceneDrawn());
    c.engine.Step(1.0 / 60);
    EXPECT_GT(Angle(c.Local("RightArm"), rest), 1.f) << "drawn again: posed again";
    c.engine.RemoveSystem(&c.viewer);
    EXPECT_FALSE(c.engine.sceneDrawn());
}

TEST(PoseDriver, BlendsCrossFadesAndEasesSnaps) {
    Combatant c("Sword1", 0.5f);
    c.engine.Step(1.0 / 60);
    const Quat idle = c.Local("RightArm");
    c.animator->SetTrigger("Attack");
    // No more than 0.4 s of the 0.5 s fade can have passed, so the idle pose still has a share.
    c.animator->Advance(0.4f);  // into the attack, most of the way through the wind-up
    c.engine.Step(0);
    // These two conditions make the angles below meaningful. After a finished fade, the arm would
    // simply match the attack.
    ASSERT_EQ(c.animator->currentStateName(), "Attack1");
    ASSERT_LT(c.animator->blendWeight(), 1.f);
    const Quat attack = ModelKit::Euler(PoseLibrary::ForState(
        "Attack1", c.animator->normalizedTime(), WeaponKind::Sword)[Joint::RightArm]);
    // A true mixture lies away from both ends; matching either one would mean that the fade was
    // skipped.
    const float toAttack = Angle(c.Local("RightArm"), attack),
                toIdle = Angle(c.Local("RightArm"), idle);
    EXPECT_GT(toAttack, 1.f) << "still blending";
    EXPECT_GT(toIdle, 1.f);

    // With easing on, a snap moves only part of the way in one frame.
    c.driver->smoothingPerSecond = 18;
    c.animator->Play("Death");
    c.animator->Advance(1.f);
    // Advancing moved only the animator, so the arm still shows the last frame's pose. That is the
    // starting point for the easing.
    const Quat before = c.Local("RightArm");
    c.engine.Step(1.0 / 60);
    const Quat lying = ModelKit::Euler(PoseLibrary::Death(1.f)[Joint::RightArm]);
    // More than 5 degrees remain, yet the arm is closer than before: it has moved, but not
    // arrived.
    EXPECT_GT(Angle(c.Local("RightArm"), lying), 5.f);
    EXPECT_LT(Angle(c.Local("RightArm"), lying), Angle(before, lying));
}

TEST(PoseDriver, MovesTheHandSocketAndFadesTheShadowWhileSinking) {
    Combatant c("Axe");
    // A child of the root, not of the hand, so it reaches the hand only if the driver moves it
    // there.
    GameObject* socket = c.engine.CreateObject("rightHand", &c.root->transform());
    c.driver->handSocket = &socket->transform();
    // Away from the origin, so a socket placed in local instead of world coordinates would miss
    // the hand.
    c.root->transform().SetPosition({3, 0, 1});
    c.engine.Step(1.0 / 60);
    const Vec3 hand = CharacterModels::FindJoint(c.model->transform(), "RightHand")->position();
    EXPECT_LT(glm::length(socket->transform().position() - hand), 1e-4f);

    auto* shadow = c.model->GetComponent<BlobShadow>();
    const float opacity = shadow->opacity;
    c.animator->Play("Death");
    c.engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(shadow->opacity, opacity) << "lying on the ground still casts it";
    // The fade is linear in depth: half the fade depth below the ground leaves half the opacity.
    c.root->transform().SetPosition({3, -PoseDriver::kShadowFadeDepth / 2, 1});
    c.engine.Step(1.0 / 60);
    EXPECT_NEAR(shadow->opacity, opacity / 2, 1e-4);
    c.root->transform().SetPosition({3, -2, 1});
    c.engine.Step(1.0 / 60);
    EXPECT_FLOAT_EQ(shadow->opacity, 0.f);
    // Back from the pool: placed again and alive.
    c.root->transform().SetPosition({0, 0, 0});
    c.animator->Rebind();
    c.engine.Step(1.0 / 60);
    // The opacity was 0 a frame ago, so the full value has to come from a remembered original, not
    // from scaling the current one.
    EXPECT_FLOAT_EQ(shadow->opacity, opacity);
}

// A model put aside and worn by another combatant (ModelShelf) follows its new holder's animator
// at once, and its shadow shows again.
TEST(PoseDriver, AModelWornByAnotherCombatantFollowsItsAnimator) {
    Combatant c("Sword1");
    c.driver->smoothingPerSecond = 18;
    c.engine.Step(1.0 / 60);
    c.animator->Play("Death");
    c.animator->Advance(1.f);
    c.engine.Step(1.0 / 60);
    c.root->transform().SetPosition({0, -2, 0});  // sunk: the shadow is gone
    c.engine.Step(1.0 / 60);
    auto* shadow = c.model->GetComponent<BlobShadow>();
    ASSERT_FLOAT_EQ(shadow->opacity, 0.f);

    GameObject* other = c.engine.CreateObject("Other");
    Animator* idling = other->AddComponent<Animator>(Controller(0));
    // The parent changes while the model is off, so by the time it is switched on the new holder's
    // animator is already above it.
    c.model->SetActive(false);
    c.model->transform().SetParent(&other->transform(), false);
    c.model->SetActive(true);
    c.engine.Step(1.0 / 60);
    const Quat idle = ModelKit::Euler(PoseLibrary::ForState("Idle", idling->normalizedTime(),
                                                            WeaponKind::Sword)[Joint::RightArm]);
    // Easing is still on at 18, and one eased frame from the death pose would leave the arm well
    // short of idle. Matching within half a degree shows that the first pose under a new holder is
    // applied whole.
    EXPECT_LT(Angle(c.Local("RightArm"), idle), 0.5f) << "the new holder's state, not eased into";
    EXPECT_GT(shadow->opacity, 0.f);
}

}  // namespace
}  // namespace ab
