/*
 * Checks how a scene becomes a sorted list of draw instances and batches, without needing a
 * window. Every test builds an engine with a follow camera, adds objects, collects once or more
 * and inspects the list together with its statistics. A batch is a range of the shared instance
 * array, so the tests reach the drawn objects through its first index and count. The order checked
 * is opaque surfaces, then background ones, then shadows; transparent instances follow the opaque
 * ones from far to near.
 */
#include <gtest/gtest.h>

#include "RenderTestSupport.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SceneCollector.h"
#include "platform/scene/EngineSystem.h"

namespace ab {
namespace {

using test::AddBox;
using test::AddFollowCamera;

struct Collected {
    DrawList list;
    RenderStats stats;
};

// Starts from an empty list with default settings, so variants are not split. Tests that want them
// split fill a list of their own.
Collected Collect(const Engine& engine, const Camera& cam) {
    Collected c;
    SceneCollector::Collect(engine, cam, c.list, c.stats);
    return c;
}

// The matrix is stored by columns, and the fourth one holds the translation.
Vec3 TranslationOf(const DrawInstance& d) {
    return Vec3(d.model[3]);
}

TEST(SceneCollector, InstancesOfOneMeshShareABatchWhateverTheirColours) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine);
    // Each box has its own material with its own colour. They can still share a batch because the
    // colour travels with the instance.
    for (int i = 0; i < 10; ++i)
        AddBox(engine, {static_cast<float>(i) - 5, 0, 0}, Color{0.1f * i, 0.5f, 0.2f, 1});
    GameObject* ball = engine.CreateObject("ball");
    ball->AddComponent<MeshRenderer>(MeshPrimitives::Sphere(), Material::Create("b", Color{}));
    const Collected c = Collect(engine, *cam);
    ASSERT_EQ(c.list.batches().size(), 2u);
    int boxes = 0;
    // Looks the batch up by its mesh, so the test doesn't depend on which of the two meshes comes
    // first.
    for (const DrawBatch& b : c.list.batches())
        if (b.mesh == MeshPrimitives::Box()) boxes = b.count;
    EXPECT_EQ(boxes, 10);
    EXPECT_EQ(c.stats.visibleRenderers, 11);
    EXPECT_EQ(c.stats.instances, 11);
    EXPECT_EQ(c.stats.triangles, 10 * MeshPrimitives::Box()->triangleCount() +
                                     MeshPrimitives::Sphere()->triangleCount());
}

TEST(SceneCollector, SplitByVariantGivesEachShaderVariantItsOwnBatches) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine);
    const auto material = [](SurfacePattern pattern, bool unlit) {
        auto m = Material::Create("m", Color{0.5f, 0.5f, 0.5f, 1});
        m->pattern = pattern;
        m->unlit = unlit;
        return m;
    };
    // Interleaved, so that only sorting brings each variant's boxes together.
    const std::shared_ptr<Material> looks[] = {material(SurfacePattern::Grid, false),
                                               material(SurfacePattern::None, false),
                                               material(SurfacePattern::None, true)};
    // Three boxes for each look. The material given by AddBox is replaced right away, so its
    // colour doesn't matter.
    for (int i = 0; i < 9; ++i)
        AddBox(engine, {static_cast<float>(i) - 4, 0, 0}, Color{})->SetMaterial(looks[i % 3]);
    MeshRenderer* glass = AddBox(engine, {0, 0, 3}, Color{});
    glass->SetMaterial(material(SurfacePattern::Speckle, false)->TransparentVariant(0.5f));

    Collected plain = Collect(engine, *cam);
    // All nine opaque boxes form one batch despite their different looks, and the glass box forms
    // the other.
    EXPECT_EQ(plain.list.batches().size(), 2u) << "one shader: the opaque boxes share a batch";

    Collected c;
    // Has to be set before collecting, as the batches are formed during the collection.
    c.list.SplitByVariant(true);
    SceneCollector::Collect(engine, *cam, c.list, c.stats);
    const auto& batches = c.list.batches();
    // One batch for each of the three opaque looks and one for the glass.
    ASSERT_EQ(batches.size(), 4u);
    // Lower than any variant number, so the first opaque batch passes the comparison. After that,
    // strictly rising numbers rule out a variant that appears in two batches.
    int previous = -1;
    for (const DrawBatch& b : batches) {
        for (int i = b.first; i < b.first + b.count; ++i)
            EXPECT_EQ(ShaderVariantOf(c.list.instances()[i]), b.variant);
        if (b.pass != DrawPass::Opaque) continue;
        EXPECT_GT(b.variant, previous) << "opaque batches in variant order, one per variant";
        previous = b.variant;
        EXPECT_EQ(b.count, 3);
    }
    EXPECT_EQ(batches.back().pass, DrawPass::Transparent);
    // The variant number is the shading kind times the number of patterns plus the pattern, which
    // keeps every pair of shading and pattern apart.
    EXPECT_EQ(batches.back().variant, static_cast<int>(Shading::Lit) * kPatternKinds +
                                          static_cast<int>(SurfacePattern::Speckle));
    // Splitting only regroups the instances: none is lost or drawn twice.
    EXPECT_EQ(c.stats.instances, plain.stats.instances);
}

TEST(SceneCollector, BackgroundSurfacesComeAfterTheOtherOpaqueOnes) {
    // The land is added first and shares its mesh and shader with a crate: it still draws
    // after every other opaque batch (and before the shadows), in its own batch.
    for (const bool split : {false, true}) {
        SCOPED_TRACE(split ? "split by variant" : "one shader");
        Engine engine;
        Camera* cam = AddFollowCamera(engine);
        auto land = Material::Create("land", Color{0.3f, 0.6f, 0.2f, 1});
        land->background = true;
        AddBox(engine, {0, -2, 0}, Color{})->SetMaterial(land);
        AddBox(engine, {1, 0, 0}, Color{});
        GameObject* ball = engine.CreateObject("ball");
        ball->AddComponent<MeshRenderer>(MeshPrimitives::Sphere(), Material::Create("b", Color{}));
        ball->AddComponent<BlobShadow>(0.5f);
        Collected c;
        c.list.SplitByVariant(split);
        SceneCollector::Collect(engine, *cam, c.list, c.stats);
        const auto& batches = c.list.batches();
        // The crate and the ball come first in either order, then the land, then the ball's
        // shadow. If the land were merged with the crate, whose mesh it shares, there would be
        // only three.
        ASSERT_EQ(batches.size(), 4u);
        const DrawBatch& last = batches[2];
        EXPECT_EQ(last.pass, DrawPass::Opaque);
        EXPECT_EQ(last.count, 1);
        // The green value identifies the land, since its mesh is the same as the crate's.
        EXPECT_FLOAT_EQ(c.list.instances()[last.first].color.g, 0.6f) << "the land, last";
        EXPECT_EQ(batches[3].pass, DrawPass::Shadow);
    }
}

TEST(SceneCollector, SkipsWhatMustNotBeDrawnAndCullsWhatIsOutOfView) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine);
    AddBox(engine, {0, 0, 0}, Color{});                     // drawn
    AddBox(engine, {1, 0, 0}, Color{})->visible = false;    // hidden
    AddBox(engine, {2, 0, 0}, Color{})->SetEnabled(false);  // disabled
    AddBox(engine, {3, 0, 0}, Color{})->gameObject().SetActive(false);
    GameObject* parent = engine.CreateObject("inactive parent");
    AddBox(engine, {0, 0, 1}, Color{}, &parent->transform());
    parent->SetActive(false);
    // No step follows, so the object is still waiting to be removed when the scene is collected
    // and has to be skipped all the same.
    engine.Destroy(&AddBox(engine, {-1, 0, 0}, Color{})->gameObject());  // being destroyed
    AddBox(engine, {0, 0, -40}, Color{});                                // behind the camera
    AddBox(engine, {500, 0, 0}, Color{});                                // far to the side
    engine.CreateObject("no mesh")->AddComponent<MeshRenderer>();
    const Collected c = Collect(engine, *cam);
    EXPECT_EQ(c.stats.visibleRenderers, 1);
    // Only the two boxes outside the view count as culled. The hidden, disabled, inactive,
    // destroyed and mesh-less ones are passed over without entering either count.
    EXPECT_EQ(c.stats.culledRenderers, 2);
    ASSERT_EQ(c.list.instances().size(), 1u);
    EXPECT_EQ(TranslationOf(c.list.instances()[0]), Vec3(0, 0, 0));
}

TEST(SceneCollector, WorldMatricesFollowTheParentChain) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine);
    GameObject* hips = engine.CreateObject("Hips");
    hips->transform().SetPosition({2, 1, 0});
    hips->transform().SetRotation(Mathf::YawDegrees(90));
    hips->transform().SetLocalScale(Vec3{2});
    // The box's local (0, 0, 1) is doubled by the parent's scale and turned from +Z to +X by its
    // yaw, giving (2, 0, 0). Adding the parent's position (2, 1, 0) makes (4, 1, 0).
    MeshRenderer* hand = AddBox(engine, {0, 0, 1}, Color{}, &hips->transform());
    const Collected c = Collect(engine, *cam);
    ASSERT_EQ(c.list.instances().size(), 1u);
    const Vec3 expected = hand->transform().position();  // (4, 1, 0)
    const Vec3 got = TranslationOf(c.list.instances()[0]);
    EXPECT_NEAR(got.x, expected.x, 1e-4);
    EXPECT_NEAR(got.y, expected.y, 1e-4);
    EXPECT_NEAR(got.z, expected.z, 1e-4);
    // The length of the first matrix column is the scale along x. Rotation doesn't change it, so
    // the parent's factor of 2 must show up here.
    EXPECT_NEAR(glm::length(Vec3(c.list.instances()[0].model[0])), 2.f, 1e-4) << "scale kept";
}

TEST(SceneCollector, TransparentInstancesComeLastFromFarToNear) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine, {0, 10, -10});
    // Neither in rising nor in falling order, so the expected 6, 1, -4 can only come from sorting.
    // The camera is at z = -10, which makes the largest z the farthest.
    const float zs[] = {-4, 6, 1};
    for (float z : zs) {
        MeshRenderer* r = AddBox(engine, {0, 0, z}, Color{});
        r->SetMaterial(r->sharedMaterial()->TransparentVariant(0.4f));
    }
    // What makes a surface transparent is its material's flag, not its alpha. The 0.2 is replaced
    // by 1 in the instance.
    AddBox(engine, {3, 0, 0}, Color{1, 0, 0, 0.2f});  // opaque: its alpha does not count
    const Collected c = Collect(engine, *cam);
    const auto& inst = c.list.instances();
    ASSERT_EQ(inst.size(), 4u);
    EXPECT_EQ(c.list.batches().front().pass, DrawPass::Opaque);
    EXPECT_FLOAT_EQ(inst[0].color.a, 1.f);
    EXPECT_FLOAT_EQ(TranslationOf(inst[1]).z, 6.f);
    EXPECT_FLOAT_EQ(TranslationOf(inst[2]).z, 1.f);
    EXPECT_FLOAT_EQ(TranslationOf(inst[3]).z, -4.f);
    EXPECT_FLOAT_EQ(inst[3].color.a, 0.4f);
    EXPECT_EQ(c.stats.transparentInstances, 3);
    // Neighbours of one mesh merge into one transparent batch.
    EXPECT_EQ(c.list.batches().size(), 2u);
}

TEST(SceneCollector, ShadowsSitUnderFeetAndUnderFootprints) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine);
    GameObject* hero = engine.CreateObject("Warrior");
    hero->transform().SetPosition({1, 0, 2});
    hero->AddComponent<BlobShadow>(0.6f);
    MeshRenderer* crate = AddBox(engine, {-2, 1, 0}, Color{});
    // Twice as high around a centre at y = 1, so the bottom is at 0. The footprint is 2 by 1,
    // uneven on purpose so that swapped axes would show.
    crate->transform().SetLocalScale({2, 2, 1});
    crate->castShadow = true;
    const Collected c = Collect(engine, *cam);
    EXPECT_EQ(c.stats.shadows, 2);
    // Gathered from every shadow batch, so the test doesn't care whether the two shadows share
    // one.
    std::vector<DrawInstance> shadows;
    for (const DrawBatch& b : c.list.batches())
        if (b.pass == DrawPass::Shadow)
            for (int i = 0; i < b.count; ++i)
                shadows.push_back(c.list.instances()[b.first + i]);
    ASSERT_EQ(shadows.size(), 2u);
    const float lift = SceneCollector::kShadowLift;
    for (const DrawInstance& s : shadows) {
        // The y of the instance parameters holds the shading kind as a float.
        EXPECT_EQ(s.params.y, static_cast<float>(Shading::SoftDisc));
        const Vec3 at = TranslationOf(s);
        EXPECT_NEAR(at.y, lift, 1e-5) << "the hero's feet and the crate's bottom are both at 0";
        // The sign of x tells the two apart: the hero stands at 1 and the crate at -2.
        if (at.x > 0) {
            EXPECT_NEAR(s.model[0][0], 1.2f, 1e-4);  // diameter
        } else {
            // A renderer's shadow follows its footprint along each axis, while the blob shadow
            // takes its size from the given radius, 2 * 0.6 = 1.2.
            EXPECT_NEAR(s.model[0][0], 2.f * SceneCollector::kFootprintShadowScale, 1e-4);
            EXPECT_NEAR(s.model[2][2], 1.f * SceneCollector::kFootprintShadowScale, 1e-4);
        }
    }
}

TEST(SceneCollector, UsesTheFirstLightAndTheCameraBackground) {
    Engine engine;
    Camera* cam = AddFollowCamera(engine);
    cam->backgroundColor = Color{0.1f, 0.2f, 0.3f, 1};
    Collected c = Collect(engine, *cam);
    EXPECT_GT(glm::length(c.list.light.color), 0.f) << "a default sun without a light";
    GameObject* sun = engine.CreateObject("Sun");
    // The direction (0, -1, 1) has length sqrt(2), so once normalised its y is -1 / sqrt(2), about
    // -0.707.
    sun->transform().SetRotation(Mathf::LookRotation({0, -1, 1}));
    auto* light = sun->AddComponent<DirectionalLight>();
    light->intensity = 0.5f;
    light->color = Color{1, 1, 1, 1};
    // Much brighter than the first, so that choosing it would give 3 and adding both 3.5 instead
    // of the expected 0.5.
    engine.CreateObject("Second sun")->AddComponent<DirectionalLight>()->intensity = 3.f;
    c = Collect(engine, *cam);
    EXPECT_NEAR(c.list.light.color.x, 0.5f, 1e-5);
    EXPECT_NEAR(c.list.light.direction.y, -std::sqrt(0.5f), 1e-4);
    EXPECT_EQ(c.list.clearColor, cam->backgroundColor);
}

TEST(SceneCollector, ParticlesAreDrawnAsInstancesOfTheirMesh) {
    struct Viewer : EngineSystem {  // particles live only while something draws the scene
        bool DrawsScene() const override { return true; }
    } viewer;
    Engine engine;
    // Has to come before the emitters are added, or their bursts would produce nothing. The viewer
    // is declared ahead of the engine and therefore outlives it.
    engine.AddSystem(&viewer);
    Camera* cam = AddFollowCamera(engine);
    ParticleEmitter::Settings s;
    s.burstCount = 7;
    s.lifetimeSeconds = 0.5f;
    s.lifetimeJitter = 0;
    // The burst happens during this call, so the same settings can be altered afterwards for the
    // second emitter. That makes 7 opaque and 3 transparent particles before any step.
    engine.CreateObject("Blood")->AddComponent<ParticleEmitter>(s);
    s.transparent = true;
    s.burstCount = 3;
    engine.CreateObject("Mist")->AddComponent<ParticleEmitter>(s);
    Collected c = Collect(engine, *cam);
    EXPECT_EQ(c.stats.particles, 10);
    EXPECT_EQ(c.stats.transparentInstances, 3);
    EXPECT_EQ(c.list.batches().size(), 2u) << "one opaque and one transparent batch";
    // Longer than the lifetime of 0.5 s, which has no jitter, so every particle of both bursts has
    // expired.
    engine.RunFor(0.6);
    c = Collect(engine, *cam);
    EXPECT_EQ(c.stats.particles, 0) << "all burnt out";
}

}  // namespace
}  // namespace ab
