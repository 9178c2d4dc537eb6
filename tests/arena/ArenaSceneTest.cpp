/*
 * Loads arena scenes into a headless engine and compares the objects that come out with the layout
 * and league data behind them. The fixture registers the scenes with a hook that copies the built
 * ArenaScene into a member, so a test loads a scene by name and then reads its parts from that
 * member. The mode and the league manager are shared by the whole process, so they are set before
 * a load and put back after each test. Tests about movement, timers or animation then step the
 * engine with a fixed frame time.
 */
#include <gtest/gtest.h>

#include "arena/ArenaContent.h"
#include "arena/ArenaDimensions.h"
#include "arena/ArenaSceneBuilder.h"
#include "art/arena/ArenaThemes.h"
#include "art/arena/ChestMotion.h"
#include "combat/ArenaController.h"
#include "combat/Chest.h"
#include "combat/Player.h"
#include "combat/ResourceManager.h"
#include "combat/Rune.h"
#include "combat/RunePlacement.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "league/LeagueSettings.h"
#include "league/Zoning.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/animation/Animator.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshSurface.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/BoxCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "profile/ProfileFixture.h"
#include "services/VibrationHandler.h"

namespace ab {
namespace {

// A fixed step keeps timed checks independent of the machine's speed: 5.1 seconds come to about
// 306 frames.
constexpr double kFrame = 1.0 / 60.0;

// A headless game world with the fifteen arena scenes registered, over a fresh profile.
class ArenaSceneTest : public test::ProfileTest {
protected:
    // The content is loaded on first use and then shared by the tests in this process. It is const
    // because a change made by one test would reach the next.
    static const std::shared_ptr<const ArenaContent>& Content() {
        static const auto content = ArenaContent::Load(AB_DATA_DIR);
        return content;
    }
    void SetUp() override {
        ProfileTest::SetUp();
        // The manager is reset before each test, so an active zone or stage left by an earlier one
        // cannot decide which arena loads.
        LeagueManager::ResetInstance();
        VibrationHandler::SetDevice(nullptr);
        ArenaSceneOptions options;
        // Each load overwrites `scene`, so pointers taken from it before a second load belong to
        // the earlier scene and must be read again.
        options.extend = [this](Engine&, const ArenaScene& s) { scene = s; };
        ArenaSceneBuilder::RegisterAll(engine.scenes(), Content(), options);
    }
    void TearDown() override {
        // The mode is static and outlives the fixture. Without this line a league test would leave
        // League set for whatever runs next.
        ArenaController::mode = Mode::DeathMatch;
        LeagueManager::ResetInstance();
        ProfileTest::TearDown();
    }
    // Loads a zone's arena in league mode, as the league map does.
    void LoadLeagueArena(int zone) {
        // Mode, zone and battle preparation come before the load, because ActiveArena() names the
        // scene for the zone set here and the match starts with the scene.
        ArenaController::mode = Mode::League;
        LeagueManager::Instance().SetActiveZone(zone);
        LeagueManager::Instance().PrepareForBattle();
        ASSERT_TRUE(engine.LoadScene(LeagueManager::Instance().ActiveArena()));
    }
    // Valid only after a scene has been loaded, since the layout pointer comes from the hook.
    const ArenaLayout& Layout() const { return *scene.layout; }

    // The engine is declared before the systems that take it by reference. Members are destroyed
    // in reverse order, so it is still alive when they go.
    Engine engine;
    PhysicsWorld physics{engine};
    NavigationWorld navigation{engine};
    AnimationSystem animation{engine};
    ArenaScene scene;
};

TEST_F(ArenaSceneTest, AllFifteenScenesAreRegisteredUnderTheirNames) {
    for (const auto& zone : LeagueManager::Arenas)
        for (std::string_view name : zone)
            EXPECT_TRUE(engine.scenes().Has(std::string(name)));
}

TEST_F(ArenaSceneTest, ALeagueArenaStartsItsMatchOnTheSceneItWasGiven) {
    // Zones count from 0 and scene names from 1, so zone 1 with its first arena is "Arena_2_1".
    LoadLeagueArena(1);
    ASSERT_EQ(engine.activeSceneName(), "Arena_2_1");
    ArenaController* arena = scene.controller;
    ASSERT_NE(arena, nullptr);
    EXPECT_EQ(engine.FindWithTag("ArenaManager"), &arena->gameObject());
    EXPECT_EQ(arena->spawns->childCount(), static_cast<int>(Layout().spawns.size()));
    EXPECT_EQ(arena->Zoning(), scene.zoning);
    EXPECT_EQ(arena->BonusIsland(), scene.bonusIsland);

    // After the reset the player is in the first league at the zone's first stage, so the expected
    // setting is read straight from the content.
    const ArenaSetting stage = Content()->leagues[0].zone2[0];
    EXPECT_EQ(arena->arenaSetting(), stage);
    // The match holds five fewer than the stage's player count, capped at 16. A stage of 18 would
    // give 13, and from 21 upwards the cap decides.
    const int limit = std::min(16, stage.players - 5);
    EXPECT_EQ(arena->PlayersLimit(), limit);
    ASSERT_EQ(static_cast<int>(arena->Players().size()), limit);
    engine.RunFrames(2, kFrame);
    // Everyone stands on the arena's own mesh, handed to the navigation world by the root.
    EXPECT_EQ(navigation.navMesh(), scene.root->GetComponent<NavMeshSurface>()->navMesh());
    for (const Player* p : arena->Players())
        EXPECT_TRUE(navigation.navMesh()->IsOnMesh(p->transform().position()))
            << p->transform().position().x << ", " << p->transform().position().z;
}

TEST_F(ArenaSceneTest, WallsObstaclesAndFloorsAreSeparateSolidObjectsWithTheZoneTheme) {
    LoadLeagueArena(3);
    const ArenaTheme& theme = ArenaThemes::ForZone(3);
    ASSERT_EQ(scene.walls->childCount(), static_cast<int>(Layout().walls.size()));
    for (Transform* wall : scene.walls->children()) {
        EXPECT_EQ(wall->gameObject().layer(), Layers::kWalls);
        const auto* box = wall->gameObject().GetComponent<BoxCollider>();
        ASSERT_NE(box, nullptr);
        EXPECT_FALSE(box->isTrigger);
        // Comparing pointers shows that the walls share the theme's own material and not a copy of
        // the same colour.
        EXPECT_EQ(wall->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(), theme.wall);
    }
    // A wall's collider is the layout's box.
    const ArenaLayout::Box& first = Layout().walls[0];
    // Centre and height are enough here: a turn about the vertical axis changes neither, while it
    // would change the width and depth of world bounds.
    const Bounds b = scene.walls->GetChild(0)->gameObject().GetComponent<BoxCollider>()->bounds();
    EXPECT_NEAR(b.center.x, first.center.x, 1e-4f);
    EXPECT_NEAR(b.size().y, first.size.y, 1e-4f);

    // Obstacles and floors are looked up by name under the root, so these object names are part of
    // what the test relies on.
    Transform* obstacles = scene.root->transform().Find("Obstacles");
    ASSERT_EQ(obstacles->childCount(), static_cast<int>(Layout().obstacles.size()));
    for (Transform* o : obstacles->children())
        EXPECT_EQ(o->gameObject().GetComponent<BoxCollider>()->layer(), Layers::kWalls);
    Transform* floors = scene.root->transform().Find("Floors");
    ASSERT_EQ(floors->childCount(), static_cast<int>(Layout().floors.size()));
    const Bounds floor = floors->GetChild(0)->gameObject().GetComponent<BoxCollider>()->bounds();
    // The slab's top face lies at height 0 and its thickness goes downwards, which keeps the
    // ground level at y = 0.
    EXPECT_NEAR(floor.max().y, 0.f, 1e-5f);
    EXPECT_EQ(floors->GetChild(0)->gameObject().GetComponent<MeshRenderer>()->sharedMaterial(),
              theme.floor);
}

TEST_F(ArenaSceneTest, TheSceneHasItsTaggedCanvasCameraAndVoidBorders) {
    LoadLeagueArena(0);
    GameObject* canvas = engine.FindWithTag("WorldSpaceCanvas");
    ASSERT_EQ(canvas, scene.canvas);
    ASSERT_EQ(canvas->transform().childCount(), 2);
    // The order of the two children is checked as well as their names.
    EXPECT_EQ(canvas->transform().GetChild(0)->gameObject().name(), "Bars");
    EXPECT_EQ(canvas->transform().GetChild(1)->gameObject().name(), "Texts");

    Camera* cam = Camera::Main(engine);
    ASSERT_EQ(cam, scene.camera);
    const Vec3 at = cam->transform().position();
    EXPECT_GT(at.y, 10.f);
    EXPECT_LT(at.z, 0.f);
    // The camera sits above and on the negative z side, and the world origin must project to the
    // middle of the viewport, (0.5, 0.5).
    const Vec3 centre = cam->WorldToViewportPoint(Vec3{0.f});
    EXPECT_NEAR(centre.x, 0.5f, 1e-3f);
    EXPECT_NEAR(centre.y, 0.5f, 1e-3f);

    const auto borders = engine.FindGameObjectsWithTag("VoidBorder");
    ASSERT_EQ(borders.size(), Layout().voidBorders.size());
    for (GameObject* b : borders)
        EXPECT_TRUE(b->GetComponent<BoxCollider>()->isTrigger);
}

TEST_F(ArenaSceneTest, TheSafeZoneStartsAtTheLayoutRadiusAndShrinksOnlyItsWidth) {
    LoadLeagueArena(2);
    ASSERT_NE(scene.zoning, nullptr);
    EXPECT_NEAR(scene.zoning->Radius(), Layout().safeZone.radius, 1e-4f);
    EXPECT_TRUE(scene.zoning->Contains(Layout().spawns[0]));
    // The zone is advanced directly, without running frames. The 100 seconds must be enough to
    // finish shrinking: a radius of 40 with an end scale of 0.25 would end at 10, while the
    // collider keeps its full height.
    scene.zoning->Activate();
    scene.zoning->Advance(100.f);
    EXPECT_NEAR(scene.zoning->Radius(), Layout().safeZone.radius * scene.zoning->endScale, 1e-3f);
    EXPECT_NEAR(scene.zoning->Collider()->bounds().size().y, ArenaDimensions::kSafeZoneHeight,
                1e-4f);
}

TEST_F(ArenaSceneTest, OnlyALeagueStageShowsTheSafeZone) {
    // A death match still builds the zoning object. What differs is that its ring is inactive and
    // the controller reports no active zoning.
    ArenaController::mode = Mode::DeathMatch;
    ASSERT_TRUE(engine.LoadScene("Arena_2_2"));
    ASSERT_NE(scene.zoning, nullptr);
    const Transform* ring = scene.zoning->transform().Find("SafeZone/ZoneRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_FALSE(ring->gameObject().activeInHierarchy());
    EXPECT_FALSE(scene.controller->ActiveZoning());

    LoadLeagueArena(1);
    // The second load built another scene, so the ring is looked up again instead of reusing the
    // pointer from the death match.
    ring = scene.zoning->transform().Find("SafeZone/ZoneRing");
    ASSERT_NE(ring, nullptr);
    EXPECT_TRUE(ring->gameObject().activeInHierarchy());
}

// Chests also carry the chest animator ("Hit", "Open") that their look follows.
TEST_F(ArenaSceneTest, RunePointsProduceRunesAndChestsStandOnTheChestLayer) {
    LoadLeagueArena(4);
    const auto placements = scene.root->GetComponentsInChildren<RunePlacement>();
    ASSERT_EQ(placements.size(), Layout().runePoints.size());
    const auto chests = scene.root->GetComponentsInChildren<Chest>();
    ASSERT_EQ(chests.size(), Layout().chests.size());
    for (const Chest* c : chests) {
        EXPECT_EQ(c->gameObject().layer(), Layers::kChest);
        const Animator* animator = c->GetComponent<Animator>();
        ASSERT_NE(animator, nullptr);
        EXPECT_TRUE(animator->HasParameter(Chest::HitChest));
        EXPECT_TRUE(animator->HasParameter(Chest::OpenChest));
        // Exactly one look per chest, so a single model answers the animator.
        EXPECT_EQ(c->gameObject().GetComponentsInChildren<ChestMotion>().size(), 1u);
    }
    // Runes are checked only after this wait, which must be long enough for every rune point to
    // have produced one.
    engine.RunFor(5.1, kFrame);
    for (const RunePlacement* p : placements) {
        ASSERT_NE(p->rune(), nullptr);
        const Vec3 at = p->rune()->transform().position();
        EXPECT_NEAR(at.x, p->transform().position().x, 1e-4f);
    }
    // At least one rune per point has to be registered with the controller; more are allowed.
    EXPECT_GE(scene.controller->Runes().size(), placements.size());
}

TEST_F(ArenaSceneTest, TheUserOnTheIslandReachesTheVendorsAndThePortal) {
    LoadLeagueArena(0);
    std::vector<VendorType> offers;
    int portal = 0;
    // The callbacks only record what happened, so both the order and the number of offers can be
    // checked at the end.
    scene.bonusIsland->VendorOfferAction = [&](VendorType t) { offers.push_back(t); };
    scene.bonusIsland->NextStageAction = [&] { ++portal; };
    engine.RunFrames(2, kFrame);
    Player* user = scene.controller->Player();
    ASSERT_NE(user, nullptr);
    auto* agent = user->GetComponent<NavMeshAgent>();
    // The user is warped because the island is not connected to the arena floor by any walkable
    // path. Arriving there must not trigger an offer by itself.
    ASSERT_TRUE(agent->Warp(scene.bonusIsland->Spawn()));
    engine.RunFrames(2, kFrame);
    EXPECT_TRUE(offers.empty());
    for (const auto& vendor : Layout().bonusIsland.vendors) {
        agent->SetDestination(vendor.position);
        // The run may end before 4 seconds, once the newest offer is this vendor's. The size test
        // comes first because back() on an empty vector is undefined.
        engine.RunFor(4.0, kFrame,
                      [&] { return offers.size() > 0 && offers.back() == vendor.type; });
        // Going back to the arrival point takes the user away from the vendor, so each walk starts
        // from the same place.
        agent->Warp(scene.bonusIsland->Spawn());
        engine.RunFrames(2, kFrame);
    }
    // The exact list means one offer per visit, in layout order. A vendor that repeated its offer
    // while the user stood there would fail here.
    EXPECT_EQ(offers, (std::vector<VendorType>{VendorType::Perk, VendorType::Heal}));
    agent->SetDestination(Layout().bonusIsland.portal.position);
    engine.RunFor(4.0, kFrame, [&] { return portal > 0; });
    EXPECT_EQ(portal, 1);
}

TEST_F(ArenaSceneTest, LoadingAgainKeepsOneLeagueSettingsAndOneResourceManager) {
    LoadLeagueArena(0);
    // These pointers are kept from the first load to show that the second one reuses the same two
    // objects.
    LeagueSettings* settings = LeagueSettings::Instance();
    ResourceManager* resources = ResourceManager::Instance();
    ASSERT_NE(settings, nullptr);
    ASSERT_NE(resources, nullptr);
    ArenaController::mode = Mode::DeathMatch;
    ASSERT_TRUE(engine.LoadScene("Arena_5_3"));
    engine.RunFrames(1, kFrame);
    EXPECT_EQ(LeagueSettings::Instance(), settings);
    EXPECT_EQ(ResourceManager::Instance(), resources);
    // Equal pointers would not reveal a second LeagueSettings standing beside the first, so the
    // components in the whole scene are counted too.
    int settingsCount = 0;
    for (GameObject* root : engine.RootObjects())
        settingsCount += static_cast<int>(root->GetComponentsInChildren<LeagueSettings>().size());
    EXPECT_EQ(settingsCount, 1);
    EXPECT_EQ(settings->leagues, Content()->leagues);
    // A death match has 15 bots and the user.
    EXPECT_EQ(static_cast<int>(scene.controller->Players().size()), 16);
}

}  // namespace
}  // namespace ab
