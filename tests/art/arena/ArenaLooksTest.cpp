/*
 * Builds the arena's themes, props, fixtures and a crowded showcase scene, and checks them without
 * drawing a picture. Shapes are judged by their world bounds, looks by their materials and mesh
 * signatures, and the chest by stepping its animator and reading the transforms that follow it.
 * The last test collects a draw list, as a renderer would, and holds its statistics against a
 * budget. Each test makes its own engine, while the themes are shared.
 */
#include <gtest/gtest.h>

#include "art/LooksTestSupport.h"
#include "art/arena/ArenaFixtures.h"
#include "art/arena/ArenaProps.h"
#include "art/arena/ArenaThemes.h"
#include "art/arena/ChestMotion.h"
#include "art/arena/RenderShowcase.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/animation/AnimatorControllerLoader.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/SceneCollector.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

TEST(ArenaThemes, OneThemePerZoneWithEveryMaterial) {
    // The order matters: the index of a name is the zone that must return that theme.
    const char* names[] = {"Meadow", "Shambles", "Tundra", "Desert", "Dungeon"};
    for (int zone = 0; zone < 5; ++zone) {
        const ArenaTheme& t = ArenaThemes::ForZone(zone);
        EXPECT_EQ(t.name, names[zone]);
        // The addresses are compared, so looking up by name and by zone must give the same object.
        EXPECT_EQ(ArenaThemes::Find(names[zone]), &t);
        for (const auto& m : {t.floor, t.wall, t.obstacle, t.prop, t.trim, t.accent})
            ASSERT_NE(m, nullptr) << t.name;
        EXPECT_TRUE(t.accent->hasEmission()) << "runes and portals glow";
        // Comparing only with earlier zones covers each pair once, ten pairs for five zones.
        for (int other = 0; other < zone; ++other)
            EXPECT_NE(ArenaThemes::ForZone(other).floor->color, t.floor->color);
    }
    EXPECT_EQ(&ArenaThemes::ForZone(-3), &ArenaThemes::ForZone(0)) << "clamped";
    EXPECT_EQ(&ArenaThemes::ForZone(9), &ArenaThemes::ForZone(4));
    // An unknown name gives null, unlike a zone number out of range, which is clamped.
    EXPECT_EQ(ArenaThemes::Find("Volcano"), nullptr);
}

TEST(ArenaProps, BoxesHaveTheRequestedPlaceAndSize) {
    Engine engine;
    const ArenaTheme& theme = ArenaThemes::Get(ArenaThemeId::Tundra);
    // The position gives the centre of the top face: at height 1 and 0.5 thick, the slab reaches
    // down to 0.5.
    GameObject* floor = ArenaProps::BuildFloor(engine, nullptr, theme, {0, 1, 0}, {20, 0.5f, 10});
    const RenderBounds fb = test::WorldBounds(*floor);
    EXPECT_NEAR(fb.max.y, 1.f, 1e-4) << "the top face is where it was asked";
    EXPECT_NEAR(fb.size().x, 20.f, 1e-4);

    // The wall is 10 long and 1 deep, so after a turn of 90 degrees its length must lie along z.
    GameObject* wall = ArenaProps::BuildWall(engine, nullptr, theme, {5, 1, 0}, {10, 2, 1}, 90);
    EXPECT_EQ(wall->transform().childCount(), 0) << "one renderer turns see-through as a whole";
    EXPECT_EQ(wall->GetComponent<MeshRenderer>()->sharedMaterial(), theme.wall);
    const RenderBounds wb = test::WorldBounds(*wall);
    EXPECT_NEAR(wb.size().z, 10.f, 1e-3) << "turned a quarter";

    for (const ArenaTheme* t :
         {&ArenaThemes::Get(ArenaThemeId::Meadow), &ArenaThemes::Get(ArenaThemeId::Dungeon)}) {
        // The block is 2 wide and must stay under 3 with its dressing, which leaves less than 1
        // unit of overhang for both sides together.
        GameObject* block = ArenaProps::BuildObstacle(engine, nullptr, *t, {0, 1, 0}, {2, 2, 2});
        auto* body = block->GetComponent<MeshRenderer>();
        ASSERT_NE(body, nullptr);
        EXPECT_TRUE(body->castShadow);
        EXPECT_GT(block->transform().childCount(), 0) << t->name << " dressing";
        // Dressing stays close to the block.
        EXPECT_LT(test::WorldBounds(*block).size().x, 3.f);
    }
}

TEST(ArenaFixtures, FixturesStandOnTheGroundAtTheirSize) {
    Engine engine;
    const ArenaTheme& theme = ArenaThemes::Get(ArenaThemeId::Desert);
    struct Case {
        const char* what;
        GameObject* root;
        float minHeight, maxHeight;
    } cases[] = {
        {"chest", ArenaFixtures::BuildChest(engine, nullptr, theme), 0.5f, 1.f},
        {"pedestal", ArenaFixtures::BuildRunePedestal(engine, nullptr, theme), 0.6f, 1.f},
        {"healer",
         ArenaFixtures::BuildVendor(engine, nullptr, theme, ArenaFixtures::VendorLook::Healer), 2.f,
         3.f},
        {"portal", ArenaFixtures::BuildPortal(engine, nullptr, theme), 3.f, 4.f},
    };
    // WorldBounds counts inactive parts too, so renderers that are hidden at rest must also fit
    // within the height range.
    for (const Case& c : cases) {
        const RenderBounds b = test::WorldBounds(*c.root);
        EXPECT_NEAR(b.min.y, 0.f, 0.03f) << c.what;
        EXPECT_GE(b.size().y, c.minHeight) << c.what;
        EXPECT_LE(b.size().y, c.maxHeight) << c.what;
    }
    GameObject* trader =
        ArenaFixtures::BuildVendor(engine, nullptr, theme, ArenaFixtures::VendorLook::Trader);
    // Index 2 is the healer, so the order of the table matters. Signatures hold meshes and colours
    // but no positions, so the two vendors must differ in what they are made of and not just in
    // pose.
    EXPECT_NE(test::Signature(*trader), test::Signature(*cases[2].root));
    EXPECT_NE(trader->transform().Find("Figure/Hips/Spine/Head"), nullptr) << "label anchor";
}

// The chest's look follows its animator (the game's controller): a hit rocks it and rattles the
// lid, then it rests; the opening lifts the lid, shows the gold, throws coins and sparks and
// shrinks the chest away by the clip's end.
TEST(ArenaFixtures, AChestShowsItsHitAndItsOpening) {
    Engine engine;
    AnimationSystem animation{engine};
    GameObject* chest = engine.CreateObject("Chest_0");
    // The animator sits on the chest object and the model is built beneath it, so the look has to
    // follow an animator on its parent.
    auto* animator = chest->AddComponent<Animator>(
        AnimatorControllerLoader::Load(std::string(AB_DATA_DIR) + "/animation/chest.json"));
    GameObject* model =
        ArenaFixtures::BuildChest(engine, &chest->transform(), ArenaThemes::ForZone(0));
    Transform* lid = model->transform().Find("LidHinge");
    Transform* coins = model->transform().Find("Coins");
    Transform* sparks = model->transform().Find("Sparks");
    ASSERT_TRUE(lid && coins && sparks);
    // glm::angle gives the size of the turn whatever its axis. The rotation is local, so rocking
    // the whole model does not count as movement of the lid.
    const auto lidAngle = [&] { return glm::degrees(glm::angle(lid->localRotation())); };
    // Taken before any frame runs, as the reference for the return to rest after the hit.
    const auto rest = test::WorldBounds(*model);
    engine.RunFrames(3);
    EXPECT_NEAR(lidAngle(), 0.f, 1e-3f);
    EXPECT_FALSE(coins->gameObject().activeSelf());
    EXPECT_FALSE(sparks->gameObject().activeSelf());

    animator->SetTrigger("Hit");
    // Peaks are kept over 20 frames because a swing passes through zero, and a single sample could
    // catch it there.
    float rocked = 0.f, rattled = 0.f;
    for (int i = 0; i < 20; ++i) {
        engine.RunFrames(1);
        rocked = std::max(rocked, glm::degrees(glm::angle(model->transform().localRotation())));
        rattled = std::max(rattled, lidAngle());
    }
    EXPECT_GT(rocked, 3.f);
    EXPECT_GT(rattled, 5.f);
    // This wait lets the hit finish, so the opening below starts from Idle with the lid closed.
    engine.RunFor(0.5);
    EXPECT_TRUE(animator->IsInState("Idle"));
    EXPECT_NEAR(lidAngle(), 0.f, 1e-3f);
    EXPECT_NEAR(test::WorldBounds(*model).size().y, rest.size().y, 1e-3f) << "back at rest";

    animator->SetTrigger("Open");
    // At 0.45 seconds the lid must already be fully raised, while the coins are still in flight
    // and the chest has not vanished.
    engine.RunFor(0.45);
    EXPECT_TRUE(animator->IsInState("Open"));
    EXPECT_NEAR(lidAngle(), ChestMotion::kLidOpenDegrees, 1.f);
    EXPECT_TRUE(coins->gameObject().activeSelf());
    EXPECT_TRUE(sparks->gameObject().activeSelf());
    EXPECT_GT(coins->GetChild(0)->localPosition().y, 0.3f) << "a coin in the air";
    // Together with the 0.45 seconds above this makes one second since the trigger, by which time
    // the model must have shrunk below a twentieth of its size.
    engine.RunFor(0.55);
    EXPECT_LT(model->transform().localScale().x, 0.05f) << "gone when the clip ends";
}

TEST(RenderShowcase, AFullArenaFitsTheDrawCallBudget) {
    constexpr int kDrawCallBudget = 300;
    for (int zone = 0; zone < 5; ++zone) {
        // Declared before the engine, so it is destroyed after it; the engine holds a plain
        // pointer to the viewer.
        test::SceneViewer viewer;  // particles live only while something draws
        // A new engine for each zone keeps one theme's objects out of the next one's counts.
        Engine engine;
        engine.AddSystem(&viewer);
        const auto scene = RenderShowcase::BuildArena(engine, ArenaThemes::ForZone(zone), 16);
        ASSERT_EQ(scene.combatants.size(), 16u);
        // A few frames must pass before collecting, so that the particles have had time to appear.
        engine.RunFrames(10);
        DrawList list;
        RenderStats stats;
        SceneCollector::Collect(engine, *scene.camera, list, stats);
        EXPECT_LE(stats.batches, kDrawCallBudget) << ArenaThemes::ForZone(zone).name;
        // More than 400 visible renderers have to fit into at most 300 batches, so the budget can
        // only be met if renderers share batches. The lower limits keep an empty or badly framed
        // view from passing.
        EXPECT_GT(stats.visibleRenderers, 16 * 25) << "the crowd is in view";
        EXPECT_GT(stats.shadows, 16);
        EXPECT_GT(stats.particles, 0);
    }
}

}  // namespace
}  // namespace ab
