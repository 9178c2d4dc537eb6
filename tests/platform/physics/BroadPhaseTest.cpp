// The broad phase must never change what a query finds: a field of moving, re-enabled,
// re-parented and destroyed colliders is checked query by query against a plain scan of every
// collider's current shape.
#include <algorithm>
#include <functional>
#include <random>
#include <utility>

#include <gtest/gtest.h>

#include "PhysicsTestSupport.h"
#include "platform/physics/ShapeDistance.h"

namespace ab {
namespace {

class BroadPhaseTest : public test::PhysicsFixture {
protected:
    // Every enabled collider on an active object whose shape meets the sphere, creation order.
    std::vector<Collider*> Expected(const Vec3& center, float radius) const {
        std::vector<Collider*> out;
        for (Collider* c : all)
            if (c->isActiveAndEnabled() &&
                ShapeDistance::Overlap(WorldShape::Sphere(center, radius), c->worldShape()))
                out.push_back(c);
        std::sort(out.begin(), out.end(), [](const Collider* a, const Collider* b) {
            return a->creationOrder() < b->creationOrder();
        });
        return out;
    }
    Vec3 RandomPoint() { return Vec3{place(rng), 0.f, place(rng)}; }

    std::vector<Collider*> all;
    std::mt19937 rng{7};
    std::uniform_real_distribution<float> place{-40.f, 40.f};
};

// Field sizes (bodies, walls): a layer of few members is scanned whole, a larger one gridded.
class MixedFieldTest : public BroadPhaseTest,
                       public ::testing::WithParamInterface<std::pair<int, int>> {};

TEST_P(MixedFieldTest, QueriesInsideAndBetweenStepsMatchAPlainScan) {
    const auto [bodies, walls] = GetParam();
    std::vector<Rigidbody*> movers;
    for (int i = 0; i < bodies; ++i) {
        Rigidbody* body = Character("mover" + std::to_string(i), RandomPoint(), i % 3 != 0);
        movers.push_back(body);
        all.push_back(body->GetComponent<CapsuleCollider>());
        // A trigger on a child: attached to the parent's body.
        GameObject* sensor = Object("sensor", Vec3{0}, 0, &body->transform());
        sensor->transform().SetLocalPosition({0, 1, 0});
        auto* s = sensor->AddComponent<SphereCollider>(1.f);
        s->isTrigger = true;
        all.push_back(s);
    }
    for (int i = 0; i < walls; ++i)
        all.push_back(Box("wall" + std::to_string(i), RandomPoint(), {2, 2, 0.5f}));
    all.push_back(Box("floor", {0, -0.5f, 0}, {100, 1, 100}));

    // Game code moving things between the queries of one step, as bots and abilities do.
    struct Driver : Component {
        std::function<void()> step;
        void FixedUpdate() override { step(); }
    };
    int mismatches = 0, queries = 0;
    std::vector<Collider*> got;
    Object("driver", Vec3{0})->AddComponent<Driver>()->step = [&] {
        std::uniform_int_distribution<size_t> pick(0, movers.size() - 1);
        for (int k = 0; k < 20; ++k) {
            Rigidbody* b = movers[pick(rng)];
            switch (k % 4) {
                case 0:
                    b->transform().SetPosition(RandomPoint());
                    break;
                case 1:
                    b->AddForce({place(rng) * 50.f, 0, 0});
                    break;
                case 2:
                    b->gameObject().SetActive(!b->gameObject().activeSelf());
                    break;
                case 3:
                    b->GetComponent<CapsuleCollider>()->SetRadius(k % 8 == 3 ? 0.5f : 1.5f);
                    break;
            }
            const Vec3 c = RandomPoint();
            world.OverlapSphere(c, 6.f, Layers::kAll, got);
            ++queries;
            if (got != Expected(c, 6.f)) ++mismatches;
        }
    };
    for (int frame = 0; frame < 120; ++frame) {
        engine.Step(1.0 / 60.0);
        // Between frames: a query sees the bodies where the last step left them.
        const Vec3 c = RandomPoint();
        EXPECT_EQ(world.OverlapSphere(c, 8.f), Expected(c, 8.f)) << "frame " << frame;
    }
    EXPECT_GT(queries, 1000);
    EXPECT_EQ(mismatches, 0);
}

INSTANTIATE_TEST_SUITE_P(FieldSizes, MixedFieldTest,
                         ::testing::Values(std::pair{60, 40}, std::pair{10, 12},
                                           std::pair{90, 150}));

TEST_F(BroadPhaseTest, DestroyedCollidersLeaveAndTheirSlotsServeNewOnes) {
    std::vector<GameObject*> crates;
    for (int i = 0; i < 30; ++i)
        crates.push_back(
            &Box("crate" + std::to_string(i), {i * 1.f, 0, 0}, {0.8f, 1, 0.8f})->gameObject());
    for (int i = 0; i < 30; i += 2)
        engine.Destroy(crates[static_cast<size_t>(i)]);
    Steps(1);
    EXPECT_EQ(world.colliderCount(), 15u);
    // New colliders take the freed slots; results stay in creation order, the new ones last.
    for (int i = 0; i < 10; ++i)
        Box("new" + std::to_string(i), {i * 1.f, 0, 0.5f}, {0.8f, 1, 0.8f});
    const auto found = NamesOf(world.OverlapSphere({4, 0.5f, 0.2f}, 1.2f));
    EXPECT_EQ(found, (std::vector<std::string>{"crate3", "crate5", "new3", "new4", "new5"}));
}

}  // namespace
}  // namespace ab
