// A steady headless frame of the match's own field allocates nothing: pools, kept buffers and
// texts formatted only when their shown value changes. A steady frame is one that creates no
// object (a frame in which a bot is equipped or an ability's props are built is not) and in
// in which the user's level-up cards stay as they were (new cards get new texts). This
// program replaces operator new to count (see AllocationCounter), so it is a program of its
// own; only allocations made inside the counted frames are seen, not the set-up's nor the
// sanitizer runtime's.
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "app/BattleDressing.h"
#include "app/SimWorld.h"
#include "arena/ArenaContent.h"
#include "battle_ui/HideWalls.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/SessionUpgrades.h"
#include "platform/render/Camera.h"
#include "platform/scene/EngineSystem.h"
#include "support/AllocationCounter.h"

namespace ab {
namespace {

constexpr int kWarmUpFrames = 2 * 60 * 60;  // two minutes: pools and buffers reach their sizes
constexpr int kCountedFrames = 60 * 30;

// What the user's level-up cards show: it changes when a level is gained or spent.
struct CardsState {
    int level = 0, available = 0;
    bool shown = false;
    bool operator==(const CardsState&) const = default;
};
CardsState UserCards(SimWorld& world) {
    const Player* user = world.arena().user();
    const SessionUpgrades* cards = world.arena().upgrades();
    CardsState s;
    if (user && user->Info)
        s.level = user->Info->Level, s.available = user->Info->AvailableUpgrades;
    s.shown = cards && cards->IsShown();
    return s;
}

// Counts the allocations of the steady frames among kCountedFrames after the warm-up.
void ExpectSteadyFramesAllocateNothing(SimWorld& world) {
    for (int i = 0; i < kWarmUpFrames; ++i)
        world.Frame();
    const Engine& engine = world.arena().engine();
    int steadyFrames = 0, framesThatAllocated = 0;
    std::size_t total = 0;
    for (int i = 0; i < kCountedFrames; ++i) {
        const std::size_t before = test::AllocationCounter::count();
        const std::uint64_t created = engine.createdObjectCount();
        const CardsState cards = UserCards(world);
        {
            test::AllocationCounter::Scope counting;
            world.Frame();
        }
        if (engine.createdObjectCount() != created || !(UserCards(world) == cards)) continue;
        const std::size_t made = test::AllocationCounter::count() - before;
        ++steadyFrames;
        total += made;
        framesThatAllocated += made > 0;
    }
    EXPECT_GT(steadyFrames, kCountedFrames / 2) << "most frames of a fight create nothing";
    EXPECT_EQ(total, 0u) << framesThatAllocated << " of " << steadyFrames
                         << " steady frames allocated";
}

TEST(SteadyFrameAllocation, ASixteenCombatantFrameAllocatesNothing) {
    SimWorld world(ArenaContent::Load(AB_DATA_DIR), "Arena_2_1");
    ExpectSteadyFramesAllocateNothing(world);
}

// The window's dressing on top (HUD, backdrop, the name layout that runs only while the scene
// is drawn): a stand-in for the renderer says it draws.
struct DrawingStandIn : EngineSystem {
    bool DrawsScene() const override { return true; }
};

TEST(SteadyFrameAllocation, ADressedBattleFrameLaysOutNamesWithoutAllocating) {
    SimWorld world(ArenaContent::Load(AB_DATA_DIR), "Arena_2_1");
    DrawingStandIn drawing;
    world.arena().engine().AddSystem(&drawing);
    BattleDressing::Apply(world.arena(), false);
    // The see-through walls stay: their camera ray asks the physics world for every hit.
    ASSERT_NE(world.arena().scene().camera->GetComponent<HideWalls>(), nullptr);
    ExpectSteadyFramesAllocateNothing(world);
    world.arena().engine().RemoveSystem(&drawing);
}

TEST(SteadyFrameAllocation, TheCounterSeesAllocationsInsideAScopeOnly) {
    const std::size_t before = test::AllocationCounter::count();
    auto outside = std::make_unique<int>(1);
    EXPECT_EQ(test::AllocationCounter::count(), before);
    {
        test::AllocationCounter::Scope counting;
        auto inside = std::make_unique<int>(2);
        std::vector<int> grown(100);
    }
    EXPECT_EQ(test::AllocationCounter::count(), before + 2);
}

}  // namespace
}  // namespace ab
