/*
 * Checks how transforms in a tree derive world poses from local ones and how a change reaches the
 * objects below it. A world pose that has been read is kept, so a move, turn, scaling or new
 * parent further up has to show in the next read. Watchers hear of such changes too, but once per
 * acknowledgement. The tests build small hierarchies in an Engine, change one link at a time and
 * compare with poses worked out by hand.
 */
#include <gtest/gtest.h>

#include "platform/scene/Engine.h"

namespace ab {
namespace {

// Counts calls rather than moves: two changes between acknowledgements add one.
struct Counter : TransformWatcher {
    int heard = 0;
    void OnTransformChanged(Transform&) override { ++heard; }
};

// Compares each axis with an absolute tolerance, because turning by an angle leaves rounding
// errors that exact equality would reject. A mismatch is reported at these lines, not at the
// caller's.
void ExpectNear(const Vec3& a, const Vec3& b) {
    EXPECT_NEAR(a.x, b.x, 1e-4);
    EXPECT_NEAR(a.y, b.y, 1e-4);
    EXPECT_NEAR(a.z, b.z, 1e-4);
}

TEST(Transform, WorldPoseFollowsTheParentChain) {
    Engine engine;
    GameObject* arena = engine.CreateObject("arena");
    arena->transform().SetLocalPosition({10, 0, 0});
    arena->transform().SetLocalRotation(Mathf::YawDegrees(90));  // +Z turns to +X
    GameObject* bot = engine.CreateObject("bot", &arena->transform());
    bot->transform().SetLocalPosition({0, 0, 2});
    // The local offset (0, 0, 2) turns to (2, 0, 0) under the parent's yaw and is then added to
    // (10, 0, 0).
    ExpectNear(bot->transform().position(), {12, 0, 0});
    ExpectNear(bot->transform().forward(), {1, 0, 0});

    bot->transform().SetPosition({10, 0, 5});
    // The world offset from arena is (0, 0, 5). Undoing the yaw turns +Z to -X, which gives (-5,
    // 0, 0).
    ExpectNear(bot->transform().localPosition(), {-5, 0, 0});
    ExpectNear(arena->transform().InverseTransformPoint({10, 0, 5}), {-5, 0, 0});

    // Re-parenting keeps the world pose unless told otherwise.
    bot->transform().SetParent(nullptr);
    ExpectNear(bot->transform().position(), {10, 0, 5});
    bot->transform().SetParent(&arena->transform(), false);
    // With false the local pose is what stays. As a root the bot had the local position (10, 0,
    // 5), and that now counts from arena, so its world position moves.
    ExpectNear(bot->transform().localPosition(), {10, 0, 5});
    EXPECT_FALSE(arena->transform().SetParent(&bot->transform())) << "no cycles";
}

TEST(Transform, ChildrenKeepTheirOrderAndPathsFindThem) {
    Engine engine;
    GameObject* canvas = engine.CreateObject("WorldSpaceCanvas");
    GameObject* chests = engine.CreateObject("Chests", &canvas->transform());
    GameObject* runes = engine.CreateObject("Runes", &canvas->transform());
    EXPECT_EQ(canvas->transform().GetChild(0), &chests->transform());
    EXPECT_EQ(canvas->transform().GetChild(1), &runes->transform());
    // The order goes from Chests, Runes to Runes, Chests: the moved child takes the index and the
    // others shift along.
    runes->transform().SetSiblingIndex(0);
    EXPECT_EQ(canvas->transform().GetChild(0), &runes->transform());
    EXPECT_EQ(chests->transform().GetSiblingIndex(), 1);
    engine.CreateObject("Timer", &runes->transform());
    EXPECT_NE(canvas->transform().Find("Runes/Timer"), nullptr);
    EXPECT_EQ(canvas->transform().Find("Chests/Timer"), nullptr);

    canvas->SetActive(false);
    EXPECT_FALSE(runes->activeInHierarchy());
    // Switching off a parent leaves the child's own flag alone, so the two flags differ here.
    EXPECT_TRUE(runes->activeSelf());
    EXPECT_EQ(engine.Find("WorldSpaceCanvas"), nullptr) << "inactive objects are not found";
}

TEST(Transform, KeptWorldPosesFollowEveryChangeUpTheChain) {
    Engine engine;
    GameObject* arena = engine.CreateObject("arena");
    GameObject* bot = engine.CreateObject("bot", &arena->transform());
    GameObject* sword = engine.CreateObject("sword", &bot->transform());
    sword->transform().SetLocalPosition({0, 0, 1});
    ExpectNear(sword->transform().position(), {0, 0, 1});  // read: now kept

    arena->transform().SetLocalPosition({5, 0, 0});
    ExpectNear(sword->transform().position(), {5, 0, 1});
    bot->transform().SetLocalRotation(Mathf::YawDegrees(90));
    // The bot stands at (5, 0, 0), and its yaw turns the sword's offset from (0, 0, 1) to (1, 0,
    // 0).
    ExpectNear(sword->transform().position(), {6, 0, 0});
    ExpectNear(sword->transform().forward(), {1, 0, 0});
    arena->transform().SetLocalScale({2, 2, 2});
    // Scaling doubles the offsets below arena but not arena's own position: 5 + 2 * 1 = 7.
    ExpectNear(sword->transform().position(), {7, 0, 0});
    GameObject* other = engine.CreateObject("other");
    other->transform().SetLocalPosition({0, 0, -10});
    bot->transform().SetParent(&other->transform(), false);
    // The bot keeps its local yaw but leaves the doubled scale behind, so the sword is again 1
    // away along X, now from (0, 0, -10).
    ExpectNear(sword->transform().position(), {1, 0, -10});

    // Placing by world position goes through the parent's kept inverse, which follows too.
    sword->transform().SetPosition({3, 0, -10});
    ExpectNear(sword->transform().position(), {3, 0, -10});
    other->transform().SetLocalPosition({0, 0, 10});
    // The parent has moved by 20 along Z since its inverse was last used. With the old inverse the
    // sword would land at (3, 0, 30).
    sword->transform().SetPosition({3, 0, 10});
    ExpectNear(sword->transform().position(), {3, 0, 10});
    ExpectNear(bot->transform().InverseTransformPoint({3, 0, 10}),
               sword->transform().localPosition());
}

TEST(Transform, WatchersHearOnceUntilTheyAcknowledge) {
    Engine engine;
    GameObject* bot = engine.CreateObject("bot");
    GameObject* sensor = engine.CreateObject("sensor", &bot->transform());
    Counter counter;
    sensor->transform().AddWatcher(counter);
    // Begins from an acknowledged state, so the first move below is one the watcher has to hear.
    sensor->transform().AcknowledgeWatch();

    bot->transform().SetLocalPosition({1, 0, 0});  // an ancestor moves
    bot->transform().SetLocalPosition({2, 0, 0});
    EXPECT_EQ(counter.heard, 1) << "told once until acknowledged";
    sensor->transform().AcknowledgeWatch();
    sensor->transform().SetLocalRotation(Mathf::YawDegrees(10));
    EXPECT_EQ(counter.heard, 2);
    sensor->transform().AcknowledgeWatch();
    bot->transform().SetParent(nullptr);  // already a root: no change
    // Moving an unrelated object must not reach the watcher either; the count rises only with the
    // new parent that follows.
    engine.CreateObject("carrier")->transform().SetLocalPosition({0, 0, 0});
    sensor->transform().SetParent(nullptr);
    EXPECT_EQ(counter.heard, 3) << "a new parent is a change";
    // The counter is destroyed before the engine, so it is taken off the transform while both
    // exist.
    sensor->transform().RemoveWatcher(counter);
    sensor->transform().AcknowledgeWatch();
    sensor->transform().SetLocalPosition({3, 0, 0});
    EXPECT_EQ(counter.heard, 3);
}

// A model whose other parts nobody reads: a move of its root then visits no wholly stale part,
// and a part that is read or watched still follows every move.
TEST(Transform, PartsDeepInAnUnreadModelFollowEveryMove) {
    Engine engine;
    GameObject* bot = engine.CreateObject("bot");
    GameObject* rig = engine.CreateObject("rig", &bot->transform());
    engine.CreateObject("blade", &rig->transform());
    GameObject* sensor = engine.CreateObject("sensor", &rig->transform());
    sensor->transform().SetLocalPosition({0, 1, 0});
    Counter counter;
    sensor->transform().AddWatcher(counter);
    for (int move = 0; move < 3; ++move) {
        sensor->transform().AcknowledgeWatch();
        // The last round moves the bot to x = 3 and then x = 4, which is where the sensor is
        // expected after the loop.
        bot->transform().SetLocalPosition({1.f + move, 0, 0});
        bot->transform().SetLocalPosition({2.f + move, 0, 0});
        EXPECT_EQ(counter.heard, 1 + move) << "told once per acknowledgement";
    }
    ExpectNear(sensor->transform().position(), {4, 1, 0});
    // The watcher was not acknowledged after the last round, so the sensor's pose has to follow
    // this move even with no call due.
    bot->transform().SetLocalPosition({7, 0, 0});
    ExpectNear(sensor->transform().position(), {7, 1, 0});
    // A part added to the stale model is visited by the next move.
    GameObject* shield = engine.CreateObject("shield", &rig->transform());
    ExpectNear(shield->transform().position(), {7, 0, 0});
    bot->transform().SetLocalPosition({9, 0, 0});
    ExpectNear(shield->transform().position(), {9, 0, 0});
    sensor->transform().RemoveWatcher(counter);
}

}  // namespace
}  // namespace ab
