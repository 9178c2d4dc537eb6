/*
 * Checks when an emitter creates, moves and drops particles. Particles exist only while some
 * system of the engine says that it draws the scene, so the tests run in an engine that has such a
 * system, and the last one removes and adds it again. Bursts happen as soon as the emitter is
 * enabled, without a step, whereas continuous emission, ageing and gravity need the engine to run.
 */
#include <gtest/gtest.h>

#include "platform/core/Rng.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Engine.h"
#include "platform/scene/EngineSystem.h"

namespace ab {
namespace {

// Stands in for a renderer: particles live only while something draws the scene.
struct SceneViewer : EngineSystem {
    bool DrawsScene() const override { return true; }
};

// An engine with a viewer, which outlives it.
struct DrawnEngine {
    // Members are destroyed in reverse order, so declaring the viewer first keeps it alive until
    // the engine, which was given its address, is gone.
    SceneViewer viewer;
    Engine engine;
    DrawnEngine() { engine.AddSystem(&viewer); }
};

TEST(ParticleEmitter, BurstsOnEnableRespectsTheCapAndClearsOnDisable) {
    DrawnEngine drawn;
    Engine& engine = drawn.engine;
    ParticleEmitter::Settings s;
    // More than maxParticles, so the burst is cut from 50 to 20.
    s.burstCount = 50;
    s.maxParticles = 20;
    GameObject* o = engine.CreateObject("Sparks");
    auto* e = o->AddComponent<ParticleEmitter>(s);
    EXPECT_EQ(e->particles().size(), 20u);
    o->SetActive(false);
    EXPECT_TRUE(e->particles().empty());
    o->SetActive(true);
    EXPECT_EQ(e->particles().size(), 20u) << "a reused effect bursts again";
}

TEST(ParticleEmitter, ContinuousRateAndLifetimes) {
    DrawnEngine drawn;
    Engine& engine = drawn.engine;
    ParticleEmitter::Settings s;
    s.burstCount = 0;
    s.ratePerSecond = 30;
    // Far longer than the one second run, so nothing expires and the count is simply rate times
    // time, 30 * 1.
    s.lifetimeSeconds = 10;
    s.lifetimeJitter = 0;
    auto* e = engine.CreateObject("Aura")->AddComponent<ParticleEmitter>(s);
    engine.RunFor(1.0);
    EXPECT_NEAR(static_cast<double>(e->particles().size()), 30.0, 1.0);

    // The settings are changed on the live emitter and apply from here on. With the rate at 0,
    // only the explicit Emit adds particles, all of the same age.
    e->settings.ratePerSecond = 0;
    e->settings.lifetimeSeconds = 0.2f;
    e->Clear();
    e->Emit(5);
    engine.RunFor(0.1);
    ASSERT_EQ(e->particles().size(), 5u);
    const auto& p = e->particles()[0];
    EXPECT_NEAR(e->SizeOf(p), 0.5f * (s.startSize + s.endSize), 0.01f) << "halfway through";
    EXPECT_NEAR(e->ColorOf(p).a, 0.5f, 0.05f);
    // The total age is now 0.25 s, past the lifetime of 0.2 s.
    engine.RunFor(0.15);
    EXPECT_TRUE(e->particles().empty());
}

TEST(ParticleEmitter, MovesUnderGravityWithinItsConeAndLeavesTheSharedGeneratorAlone) {
    Rng::SeedShared(42);
    // The first number of a separate generator with the same seed is what the shared one must
    // still return at the end. A single draw from it by the emitter would shift the sequence.
    const std::uint64_t expectedNext = Rng(42).NextU64();
    Rng::SeedShared(42);
    DrawnEngine drawn;
    Engine& engine = drawn.engine;
    ParticleEmitter::Settings s;
    s.burstCount = 40;
    s.direction = {0, 1, 0};
    s.spreadDegrees = 10;
    s.speedJitter = 0;
    s.gravity = -10;
    auto* e = engine.CreateObject("Level up")->AddComponent<ParticleEmitter>(s);
    for (const auto& p : e->particles()) {
        EXPECT_NEAR(glm::length(p.velocity), s.speed, 1e-4);
        // For a direction of straight up, y divided by the speed is the cosine of the angle to the
        // axis. Within 10 degrees it can't fall below about 0.985.
        EXPECT_GT(p.velocity.y / s.speed, std::cos(glm::radians(10.f)) - 1e-4);
    }
    const float vy = e->particles()[0].velocity.y;
    // Gravity of -10 over 0.1 s changes the vertical speed by -1.
    engine.Step(0.1);
    EXPECT_NEAR(e->particles()[0].velocity.y, vy - 1.f, 1e-4);
    EXPECT_EQ(Rng::Shared().NextU64(), expectedNext);
}

TEST(ParticleEmitter, NeitherEmitsNorKeepsParticlesWhileNothingDrawsTheScene) {
    DrawnEngine drawn;
    Engine& engine = drawn.engine;
    ParticleEmitter::Settings s;
    s.burstCount = 5;
    s.ratePerSecond = 30;
    s.lifetimeSeconds = 10;
    // Removed before the emitter is added, because the burst would otherwise happen at once.
    engine.RemoveSystem(&drawn.viewer);
    GameObject* o = engine.CreateObject("Blood");
    auto* e = o->AddComponent<ParticleEmitter>(s);
    EXPECT_TRUE(e->particles().empty()) << "headless: no burst";
    engine.RunFor(0.5);
    EXPECT_TRUE(e->particles().empty()) << "headless: no continuous emission";

    engine.AddSystem(&drawn.viewer);
    engine.RunFor(0.5);
    // 30 per second over 0.5 s gives 15. The burst of 5 that was skipped is not made up for, nor
    // is the undrawn time.
    EXPECT_NEAR(static_cast<double>(e->particles().size()), 15.0, 1.0) << "drawn: emits again";
    engine.RemoveSystem(&drawn.viewer);
    engine.Step(1.0 / 60);
    EXPECT_TRUE(e->particles().empty()) << "no longer drawn: the particles are let go";
    engine.AddSystem(&drawn.viewer);
    // Switching the object off and on enables the emitter afresh, which is what triggers the
    // burst.
    o->SetActive(false);
    o->SetActive(true);
    EXPECT_EQ(e->particles().size(), 5u) << "drawn: a reused effect bursts";
}

}  // namespace
}  // namespace ab
