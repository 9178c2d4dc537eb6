/*
 * Builds the visual effects and the ground ring in a bare engine and inspects the objects that
 * come out. The effect tests register a viewer system before building, then read renderers,
 * emitters and live particles straight from the new object tree. One test switches an effect off
 * and on again to prove that reuse restarts it, and the ring test compares two rings to prove that
 * they share no material.
 */
#include <gtest/gtest.h>

#include <set>

#include "art/LooksTestSupport.h"
#include "art/effects/EffectLooks.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

TEST(EffectLooks, EveryEffectHasANameAndSomethingToShow) {
    // Declared before the engine, so it is destroyed after it: the engine is handed this object's
    // address.
    test::SceneViewer viewer;
    Engine engine;
    engine.AddSystem(&viewer);
    std::set<std::string_view> names;
    for (int k = 0; k < EffectLooks::kCount; ++k) {
        const auto kind = static_cast<EffectKind>(k);
        SCOPED_TRACE(EffectLooks::Name(kind));
        EXPECT_TRUE(names.insert(EffectLooks::Name(kind)).second) << "names are unique";
        GameObject* fx = EffectLooks::Build(engine, nullptr, kind);
        ASSERT_NE(fx, nullptr);
        EXPECT_EQ(fx->name(), EffectLooks::Name(kind));
        const auto parts = fx->GetComponentsInChildren<MeshRenderer>(true).size();
        const auto emitters = fx->GetComponentsInChildren<ParticleEmitter>(true);
        size_t particles = 0;
        for (auto* e : emitters)
            particles += e->particles().size();
        // An emitter counts here even while it is empty. The next check counts only live
        // particles, so an effect made of one idle emitter passes this one and fails that one.
        EXPECT_GT(parts + emitters.size(), 0u);
        // Something is visible the moment it switches on.
        EXPECT_GT(parts + particles, 0u);
    }
    EXPECT_EQ(EffectLooks::Name(EffectKind::Blood), "Blood");
    EXPECT_EQ(EffectLooks::Name(EffectKind::RuneArmor), "RuneArmor");
}

TEST(EffectLooks, AReusedEffectStartsAfreshEachTime) {
    test::SceneViewer viewer;
    Engine engine;
    engine.AddSystem(&viewer);
    GameObject* fx = EffectLooks::Build(engine, nullptr, EffectKind::LevelUp);
    engine.RunFor(0.5);
    Transform* wave = fx->transform().Find("Wave");
    ASSERT_NE(wave, nullptr);
    const float grown = wave->localScale().x;
    // No frame runs between switching off and on, so the reset has to happen in the activation
    // itself.
    fx->SetActive(false);
    fx->SetActive(true);
    EXPECT_LT(wave->localScale().x, grown) << "the ring starts small again";
    const auto* sparkles =
        fx->transform().Find("Sparkles")->gameObject().GetComponent<ParticleEmitter>();
    // An exact count catches both mistakes: particles left from the first run would exceed one
    // burst, and a missing burst would fall short.
    EXPECT_EQ(static_cast<int>(sparkles->particles().size()), sparkles->settings.burstCount);
}

TEST(EffectLooks, GroundRingsAreColouredOneByOne) {
    Engine engine;
    MeshRenderer* a = EffectLooks::BuildGroundRing(engine, nullptr);
    MeshRenderer* b = EffectLooks::BuildGroundRing(engine, nullptr, Color{0, 1, 0, 1});
    a->SetColor(Color{1, 0, 0, 1});
    // With a shared material, painting the first ring red would turn the second one red too.
    EXPECT_EQ(a->sharedMaterial()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b->sharedMaterial()->color, (Color{0, 1, 0, 1}));
    EXPECT_TRUE(a->sharedMaterial()->unlit) << "the colour reads the same in any light";
    const RenderBounds bounds = test::WorldBounds(a->gameObject());
    EXPECT_NEAR(bounds.size().x, EffectLooks::kGroundRingDiameter, 1e-3);
    EXPECT_GT(bounds.min.y, 0.f) << "above the floor";
    EXPECT_LT(bounds.max.y, 0.1f);
}

}  // namespace
}  // namespace ab
