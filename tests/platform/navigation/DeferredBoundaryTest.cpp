/*
 * Checks that DeferredBoundary can put off wall rebuilding and still end with the walls a Detour
 * crowd would have had. Two identical one-agent crowds make the same moves: one has its walls
 * reset on each slide, the other keeps them while a tracker follows along. After the last move the
 * tracker restores the second agent's boundary, and both boundaries must match exactly. The
 * tracker's calls go Begin, then Reset and Step per frame, then Restore.
 */
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "DetourCrowd.h"
#include "DetourNavMeshQuery.h"
#include "NavTestSupport.h"
#include "platform/navigation/CrowdAgentEdit.h"
#include "platform/navigation/DeferredBoundary.h"

namespace ab {
namespace {

constexpr float kDt = 1.f / 60.f;

// One agent at rest in a crowd of its own.
struct Solo {
    // Detour objects come from its own allocator, so they are released with the matching free
    // function instead of delete.
    std::unique_ptr<dtCrowd, void (*)(dtCrowd*)> crowd{dtAllocCrowd(), dtFreeCrowd};
    std::unique_ptr<dtNavMeshQuery, void (*)(dtNavMeshQuery*)> query{dtAllocNavMeshQuery(),
                                                                     dtFreeNavMeshQuery};
    int index = -1;

    Solo(const NavMesh& mesh, const Vec3& at) {
        // EXPECT is used because gtest's ASSERT macros return from the function, which a
        // constructor does not allow.
        EXPECT_TRUE(crowd->init(4, 1.5f, mesh.detourMesh()));
        EXPECT_TRUE(dtStatusSucceed(query->init(mesh.detourMesh(), 256)));
        dtCrowdAgentParams p{};
        p.radius = 0.5f;
        p.height = 2.f;
        p.maxAcceleration = 20.f;
        p.maxSpeed = 5.f;
        // Also sets the rebuild distance: Detour rebuilds an agent's walls once it is more than a
        // quarter of this range from where they were built, here 1.5.
        p.collisionQueryRange = 6.f;
        p.pathOptimizationRange = 15.f;
        index = crowd->addAgent(&at.x, &p);
        EXPECT_GE(index, 0);
    }
    dtCrowdAgent& agent() { return *crowd->getEditableAgent(index); }
    // Moves relative to the agent's current position. With keepWalls false the slide also resets
    // the walls, as a move by hand does; with true it leaves them alone, as a push does.
    void Slide(const Vec3& by, bool keepWalls) {
        const float* at = agent().npos;
        CrowdAgentEdit::SlideTo(agent(), Vec3{at[0], at[1], at[2]} + by, *query,
                                *crowd->getFilter(0), keepWalls);
    }
};

// Compares floats exactly, segment order included: the same query from the same centre must give
// the same numbers, so a small difference would already mean a rebuild in another place.
void ExpectSameWalls(const dtLocalBoundary& a, const dtLocalBoundary& b, const char* name) {
    SCOPED_TRACE(name);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(a.getCenter()[i], b.getCenter()[i]);
    // Stops before the loop could read past the shorter list. It leaves this helper only, so the
    // remaining cases still run.
    ASSERT_EQ(a.getSegmentCount(), b.getSegmentCount());
    for (int s = 0; s < a.getSegmentCount(); ++s)
        for (int i = 0; i < 6; ++i)
            EXPECT_EQ(a.getSegment(s)[i], b.getSegment(s)[i]);
}

// Moves of an agent at rest, frame by frame: a slide by hand resets its walls; a push (as from
// a neighbour) moves it without.
struct Move {
    Vec3 by;
    bool slide;
};

TEST(DeferredBoundary, RestoresTheWallsTheCrowdWouldHaveBuilt) {
    // Walls near the path, so a rebuild in the wrong place finds other segments.
    const auto mesh = test::Build(test::Arena(
        10, {test::Box{{0, 1, 2.5f}, {4, 1, 0.25f}}, test::Box{{5, 1, -3}, {0.5f, 1, 3}}}));
    struct Case {
        const char* name;
        std::vector<Move> moves;
    };
    // With the rebuild distance at 1.5, forty steps of 0.1 ask for 4 units and cross it, while ten
    // ask for 1 and stay below it.
    const Vec3 step{0.1f, 0, 0};
    const Case cases[] = {
        {"slid every frame", std::vector<Move>(40, Move{step, true})},
        {"pushed past the rebuild distance", std::vector<Move>(40, Move{step, false})},
        {"pushed less than it", std::vector<Move>(10, Move{step, false})},
        {"slid, then pushed",
         {{step, true}, {step, false}, {step, false}, {{0, 0, 2.f}, false}, {step, false}}},
        {"not moved at all", {{Vec3{0}, false}, {Vec3{0}, false}}},
    };
    for (const Case& c : cases) {
        const Vec3 start{-4, 0, 0};
        Solo built(*mesh, start), deferred(*mesh, start);
        built.crowd->update(kDt, nullptr);  // both start with their walls just reset
        deferred.crowd->update(kDt, nullptr);
        built.Slide(Vec3{0}, false);
        deferred.Slide(Vec3{0}, false);
        DeferredBoundary tracker;
        tracker.Begin();
        for (const Move& m : c.moves) {
            // Here a slide resets the walls at once. The deferred agent below makes the same move
            // but keeps its walls, and the tracker is merely told that a reset was due.
            built.Slide(m.by, !m.slide);
            deferred.Slide(m.by, true);
            if (m.slide) tracker.Reset();
            // Runs after the move and before the crowd update, because the update checks the wall
            // distance at the agent's new position; a Reset for this frame must already have been
            // noted.
            tracker.Step(deferred.agent(), *deferred.query, *deferred.crowd->getFilter(0));
            built.crowd->update(kDt, nullptr);
            deferred.crowd->update(kDt, nullptr);
        }
        tracker.Restore(deferred.agent(), *deferred.query, *deferred.crowd->getFilter(0));
        EXPECT_FALSE(tracker.active());
        ExpectSameWalls(built.agent().boundary, deferred.agent().boundary, c.name);
    }
}

}  // namespace
}  // namespace ab
