// Balls asked about together must answer exactly what a query of their own would, at the time of
// each ask, whatever game code changes between the asks of one step.
#include <functional>
#include <limits>
#include <random>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/BallGroup.h"

namespace ab {
namespace {

constexpr float kReach = 6.f;
constexpr LayerMask kMask = Layers::Bit(Layers::kCharacter) | Layers::Bit(Layers::kChest);

class BallGroupTest : public test::PhysicsFixture {
protected:
    Vec3 RandomPoint() { return Vec3{place(rng), 0.f, place(rng)}; }
    std::mt19937 rng{11};
    std::uniform_real_distribution<float> place{-25.f, 25.f};
};

// A step hook that runs a function: askers and a meddler, in creation order.
struct Hook : Component {
    std::function<void()> step;
    void FixedUpdate() override { step(); }
};

TEST_F(BallGroupTest, EveryAskGetsWhatItsOwnQueryWouldGiveThen) {
    std::vector<Rigidbody*> field;
    for (int i = 0; i < 40; ++i)
        field.push_back(Character("c" + std::to_string(i), RandomPoint(), true));
    for (int i = 0; i < 10; ++i)
        Box("chest" + std::to_string(i), RandomPoint(), {1, 1, 1}, Layers::kChest);
    for (int i = 0; i < 10; ++i)
        Box("wall" + std::to_string(i), RandomPoint(), {4, 2, 0.5f});

    int asks = 0, mismatches = 0;
    std::vector<Collider*> expected;
    auto asker = [&](GameObject* who) {
        Object("asker", Vec3{0})->AddComponent<Hook>()->step = [&, who] {
            if (!who->activeInHierarchy()) return;  // as a dead combatant stops
            const auto got = world.Balls(kReach, kMask, QueryTriggers::Ignore).Overlap(*who);
            world.OverlapSphere(who->transform().position(), kReach, kMask, expected,
                                QueryTriggers::Ignore);
            ++asks;
            if (!std::equal(got.begin(), got.end(), expected.begin(), expected.end())) ++mismatches;
        };
    };
    for (int i = 0; i < 20; ++i)
        asker(&field[static_cast<size_t>(i)]->gameObject());
    // Two without a collider of their own, asking after the meddler: only their place tells
    // that they moved.
    GameObject* scouts[] = {Object("scout", RandomPoint()), Object("scout", RandomPoint())};
    // Half-way through every step, game code moves, hides, reshapes and re-layers things, the
    // askers' own objects among them - in some steps only.
    int step = 0;
    Object("meddler", Vec3{0})->AddComponent<Hook>()->step = [&] {
        ++step;
        if (step % 3 == 0) return;  // steps where nothing changes: every answer from the pass
        if (step % 7 == 1) {
            scouts[step % 2]->transform().SetPosition(RandomPoint());
            return;
        }
        std::uniform_int_distribution<size_t> pick(0, field.size() - 1);
        Rigidbody* b = field[pick(rng)];
        switch (step % 5) {
            case 0:
                b->transform().SetPosition(RandomPoint());
                break;
            case 1:
                b->gameObject().SetActive(!b->gameObject().activeSelf());
                break;
            case 2:
                b->GetComponent<CapsuleCollider>()->SetRadius(step % 2 ? 0.5f : 2.f);
                break;
            case 3:
                b->gameObject().SetLayer(b->gameObject().layer() == Layers::kChest
                                             ? Layers::kCharacter
                                             : Layers::kChest);
                break;
            case 4:
                field[pick(rng) % 20]->transform().SetPosition(RandomPoint());
                break;
        }
    };
    for (int i = 20; i < 40; ++i)
        asker(&field[static_cast<size_t>(i)]->gameObject());
    for (GameObject* scout : scouts)
        asker(scout);
    for (int frame = 0; frame < 200; ++frame) {
        engine.Step(kStep);
        // Between steps, some move as the navigation moves them.
        for (int k = 0; k < 3; ++k)
            field[static_cast<size_t>(frame * 7 + k) % field.size()]->transform().SetPosition(
                RandomPoint());
    }
    const BallGroup& group = world.Balls(kReach, kMask, QueryTriggers::Ignore);
    EXPECT_GT(asks, 5000);
    EXPECT_EQ(mismatches, 0);
    EXPECT_GT(group.sharedAnswers(), group.ownAnswers()) << "most asks come from the pass";
    EXPECT_GT(group.ownAnswers(), 0u) << "a change after the pass makes later asks query";
}

TEST_F(BallGroupTest, ManyBallsAtOnceAnswerAsOneQueryEach) {
    for (int i = 0; i < 60; ++i)
        Character("c" + std::to_string(i), RandomPoint());
    for (int i = 0; i < 30; ++i)
        Box("wall" + std::to_string(i), RandomPoint(), {3, 2, 0.5f});
    std::vector<Vec3> centers;
    for (int i = 0; i < 40; ++i)
        centers.push_back(RandomPoint());
    centers.push_back(Vec3{std::numeric_limits<float>::quiet_NaN(), 0, 0});  // meets nothing
    centers.push_back(Vec3{500, 0, 500});                                    // far from all
    for (const float radius : {0.f, 2.f, 6.f, 40.f}) {
        SCOPED_TRACE(radius);
        std::vector<Collider*> all, one;
        std::vector<std::uint32_t> ends;
        world.OverlapSpheres(centers, radius, Layers::kAll, all, ends);
        ASSERT_EQ(ends.size(), centers.size());
        for (size_t i = 0; i < centers.size(); ++i) {
            world.OverlapSphere(centers[i], radius, Layers::kAll, one);
            const auto first = all.begin() + (i == 0 ? 0 : ends[i - 1]);
            EXPECT_TRUE(std::equal(first, all.begin() + ends[i], one.begin(), one.end()))
                << "ball " << i;
        }
    }
}

}  // namespace
}  // namespace ab
