#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"

namespace ab {
namespace {

using Log = std::vector<std::string>;

// Writes "<object>:<Hook>:<other object>" for every trigger callback it hears.
struct TriggerLog : Component {
    explicit TriggerLog(Log* log) : log(log) {}
    void OnTriggerEnter(Collider& other) override { Add("Enter", other); }
    void OnTriggerStay(Collider& other) override { Add("Stay", other); }
    void OnTriggerExit(Collider& other) override { Add("Exit", other); }
    void Add(const char* hook, Collider& other) {
        log->push_back(gameObject().name() + ":" + hook + ":" + other.gameObject().name());
    }
    Log* log;
};

class TriggerTest : public test::PhysicsFixture {
protected:
    // A rune-like trigger at x = 3 and a combatant walking along +x by game code.
    void SetUp() override {
        rune = Sphere("rune", {3, 0.5f, 0}, 0.5f, Layers::kRune);
        rune->isTrigger = true;
        rune->gameObject().AddComponent<TriggerLog>(&log);
        hero = Character("hero", {0, 0, 0}, true);
        hero->gameObject().AddComponent<TriggerLog>(&log);
    }
    void WalkTo(float x) {
        hero->transform().SetPosition({x, 0, 0});
        Steps(1);
    }

    Log log;
    SphereCollider* rune = nullptr;
    Rigidbody* hero = nullptr;
};

TEST_F(TriggerTest, ABodyWalkingThroughATriggerGetsEnterStayAndExit) {
    WalkTo(1.f);
    EXPECT_TRUE(log.empty());
    WalkTo(2.1f);  // capsule surface at 2.6 touches the ball (2.5 .. 3.5)
    EXPECT_EQ(log, (Log{"rune:Enter:hero", "hero:Enter:rune"}));
    log.clear();
    WalkTo(3.f);
    WalkTo(3.5f);
    EXPECT_EQ(log, (Log{"rune:Stay:hero", "hero:Stay:rune", "rune:Stay:hero", "hero:Stay:rune"}));
    log.clear();
    WalkTo(5.f);
    EXPECT_EQ(log, (Log{"rune:Exit:hero", "hero:Exit:rune"}));
    log.clear();
    WalkTo(6.f);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.triggerContactCount(), 0u);
}

TEST_F(TriggerTest, DisablingTheTriggerInsideEndsTheContactWithAnExit) {
    WalkTo(3.f);
    log.clear();
    rune->SetEnabled(false);
    EXPECT_TRUE(log.empty()) << "the exit comes with the next step's callbacks";
    Steps(1);
    EXPECT_EQ(log, (Log{"rune:Exit:hero", "hero:Exit:rune"}));
    log.clear();
    Steps(3);
    EXPECT_TRUE(log.empty()) << "a disabled collider has no contacts";
    rune->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"rune:Enter:hero", "hero:Enter:rune"}));
    log.clear();

    // Off and on again between two steps: the old contact ends and a new one begins.
    rune->SetEnabled(false);
    rune->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"rune:Exit:hero", "hero:Exit:rune", "rune:Enter:hero", "hero:Enter:rune"}));
    log.clear();

    // A dead combatant's collider goes off: same for the body's side.
    hero->GetComponent<CapsuleCollider>()->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(log, (Log{"rune:Exit:hero", "hero:Exit:rune"}));
}

TEST_F(TriggerTest, ATriggerDestroyedInsideSendsItsExitToTheOtherSideWhileRemoved) {
    // The rune takes itself away when entered, as a pick-up does.
    struct PickUp : Component {
        void OnTriggerEnter(Collider&) override { engine().Destroy(&gameObject()); }
    };
    rune->gameObject().AddComponent<PickUp>();
    WalkTo(3.f);
    EXPECT_EQ(log, (Log{"rune:Enter:hero", "hero:Enter:rune", "hero:Exit:rune"}))
        << "the exit is delivered at the end of the same frame, to the body only";
    log.clear();
    Steps(2);
    EXPECT_TRUE(log.empty());
    EXPECT_EQ(world.triggerContactCount(), 0u);
}

TEST_F(TriggerTest, ContactsNeedABodyAndNeverPairABodyWithItself) {
    // A static solid wall in the static trigger: no body, no contact.
    Box("void border", {3, 0.5f, 0}, {1, 1, 1})->gameObject().AddComponent<TriggerLog>(&log);
    // A sensor child of the combatant: its own capsule is the same body and is ignored.
    GameObject* sensor = Object("sensor", {0, 0, 0}, Layers::kSensor, &hero->transform());
    sensor->transform().SetLocalPosition({0, 0, 0});
    auto* ball = sensor->AddComponent<SphereCollider>(1.f, Vec3{0, 0.5f, 0});
    ball->isTrigger = true;
    sensor->AddComponent<TriggerLog>(&log);
    Steps(2);
    EXPECT_TRUE(log.empty());

    WalkTo(1.8f);  // the sensor (reaching 2.8) touches the void border (from 2.5), the rune too
    EXPECT_EQ(log, (Log{"rune:Enter:sensor", "sensor:Enter:rune", "void border:Enter:sensor",
                        "sensor:Enter:void border"}))
        << "pairs in creation order: rune (1st) before the void border (3rd)";
    log.clear();
    WalkTo(1.9f);
    EXPECT_EQ(log, (Log{"rune:Stay:sensor", "sensor:Stay:rune", "void border:Stay:sensor",
                        "sensor:Stay:void border"}));

    // Without an enabled body nothing pairs any more: the contacts end.
    log.clear();
    hero->SetEnabled(false);
    Steps(1);
    EXPECT_EQ(log, (Log{"rune:Exit:sensor", "sensor:Exit:rune", "void border:Exit:sensor",
                        "sensor:Exit:void border"}));
}

TEST_F(TriggerTest, DisabledComponentsAndInactiveObjectsHearNothing) {
    auto* heroLog = hero->GetComponent<TriggerLog>();
    heroLog->SetEnabled(false);
    WalkTo(3.f);
    EXPECT_EQ(log, (Log{"rune:Enter:hero"}));
    log.clear();
    rune->gameObject().SetActive(false);
    heroLog->SetEnabled(true);
    Steps(1);
    EXPECT_EQ(log, (Log{"hero:Exit:rune"})) << "the deactivated rune's own components are off";
}

}  // namespace
}  // namespace ab
