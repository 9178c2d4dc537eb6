/*
 * Tests building a navigation mesh from floor and obstacle geometry, and then the queries made on
 * it. The builder tests check a good arena and a table of bad inputs that must fail with a telling
 * message. The query tests build the arena with a crate and ask whether a point is on the mesh,
 * which surface point is nearest, and how a path runs. Expected distances come from the agent
 * radius of 0.5, with some slack for voxel rounding.
 */
#include <cmath>
#include <limits>

#include <gtest/gtest.h>

#include "NavTestSupport.h"

namespace ab {
namespace {

using test::Arena;
using test::Box;

const Box kCrate{{0, 1, 0}, {2, 1, 2}};  // 4 x 2 x 4 in the middle of the arena

TEST(NavMeshBuilder, BuildsAnArenaWithObstacles) {
    NavMeshBuildResult r = NavMeshBuilder::Build(Arena(10, {kCrate}));
    ASSERT_TRUE(r.ok()) << r.error;
    EXPECT_TRUE(r.error.empty());
    EXPECT_GT(r.mesh->polygonCount(), 0);
    // The walkable area keeps the agent radius (and a voxel for the drop) from the border.
    EXPECT_NEAR(r.mesh->boundsMin().x, -10 + 0.75f, 0.1f);
    EXPECT_NEAR(r.mesh->boundsMax().z, 10 - 0.75f, 0.1f);
}

TEST(NavMeshBuilder, BadInputGivesAClearError) {
    const float nan = std::numeric_limits<float>::quiet_NaN();
    struct Case {
        const char* name;
        NavMeshGeometry geometry;
        NavMeshSettings settings;
        // A part of the error text to look for, so the rest of the message can be reworded without
        // breaking the case.
        const char* expected;
    };
    // Takes the geometry by value, so each case edits its own copy and the shared arena stays
    // intact.
    auto with = [](NavMeshGeometry g, auto edit) {
        edit(g);
        return g;
    };
    auto settings = [](auto edit) {
        NavMeshSettings s;
        edit(s);
        return s;
    };
    const NavMeshGeometry arena = Arena(10);
    // The mesh appended with these has three vertices, so index 5 is out of range. The error names
    // the position within the appended mesh, index 2, and comes from Build although the bad data
    // went in through AddObstacleMesh.
    const int badIndex[] = {0, 1, 5};
    const Vec3 tri[] = {{0, 0, 0}, {1, 0, 0}, {0, 0, 1}};
    // The first cases break the geometry, the next ones the settings, and the last are valid input
    // that leaves nothing to walk on. Arena takes half the side length: Arena(0.4f) is 0.8 wide,
    // less than the 1.0 that a radius of 0.5 takes from both sides, and Arena(3) is 6 wide under a
    // crate 8 wide. Obstacles do not count as floor, so a crate alone gives the same error as no
    // geometry.
    const Case cases[] = {
        {"empty geometry", NavMeshGeometry{}, {}, "no floor triangles"},
        {"obstacles only",
         with(NavMeshGeometry{},
              [](auto& g) {
                  g.AddObstacleBox({0, 1, 0}, {1, 1, 1});
              }),
         {},
         "no floor triangles"},
        {"partial triangle",
         with(arena, [](auto& g) { g.floorIndices.push_back(0); }),
         {},
         "not a multiple of 3"},
        {"index out of range",
         with(arena, [](auto& g) { g.floorIndices[4] = 99; }),
         {},
         "floor index 4 is 99"},
        {"negative index",
         with(arena, [](auto& g) { g.floorIndices[0] = -1; }),
         {},
         "floor index 0 is -1"},
        {"bad appended mesh",
         with(arena, [&](auto& g) { g.AddObstacleMesh(tri, badIndex); }),
         {},
         "obstacle mesh's index 2 is 5"},
        {"vertex not finite",
         with(arena, [&](auto& g) { g.vertices[1].y = nan; }),
         {},
         "vertex 1 is not a finite point"},
        {"negative radius", arena, settings([](auto& s) { s.agentRadius = -1; }), "agentRadius"},
        {"cell size not a number", arena, settings([&](auto& s) { s.cellSize = nan; }), "cellSize"},
        {"zero cell height", arena, settings([](auto& s) { s.cellHeight = 0; }), "cellHeight"},
        {"too many polygon corners", arena, settings([](auto& s) { s.maxVertsPerPoly = 9; }),
         "maxVertsPerPoly"},
        {"grid too large", Arena(1e6f), {}, "more than the grid allows"},
        {"floor narrower than the agent", Arena(0.4f), {}, "no walkable surface"},
        {"floor covered by a crate",
         Arena(3, {Box{{0, 1, 0}, {4, 1, 4}}}),
         {},
         "no walkable surface"},
        {"floor too steep",
         with(NavMeshGeometry{},
              [](auto& g) {
                  // Rises 4 over a depth of 0.5, a slope of about 83 degrees, so it counts as
                  // floor input but cannot be walked on.
                  const Vec3 wall[] = {{0, 0, 0}, {4, 0, 0}, {4, 4, 0.5f}, {0, 4, 0.5f}};
                  const int quad[] = {0, 1, 2, 0, 2, 3};
                  g.AddFloorMesh(wall, quad);
              }),
         {},
         "no walkable surface"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        NavMeshBuildResult r = NavMeshBuilder::Build(c.geometry, c.settings);
        EXPECT_FALSE(r.ok());
        EXPECT_NE(r.error.find(c.expected), std::string::npos) << r.error;
    }
}

TEST(NavMesh, IsOnMeshKeepsClearOfObstaclesAndBorders) {
    auto mesh = test::Build(Arena(10, {kCrate}));
    ASSERT_TRUE(mesh);
    struct Case {
        const char* name;
        Vec3 point;
        bool onMesh;
    };
    // Points are judged by where an agent's centre may be. The crate's side is at 2, so 2.2 is too
    // close with a radius of 0.5, and 9.8 lies past the walkable edge near 9.25. A height of 0.3
    // above the floor is tolerated, 3 is not, and the crate's lid is no surface although it is
    // flat.
    const Case cases[] = {
        {"open floor", {-6, 0, 5}, true},
        {"a little above the floor", {-6, 0.3f, 5}, true},
        {"inside the crate", {0, 0, 0}, false},
        {"on the crate's lid", {0, 2, 0}, false},
        {"closer to the crate than the radius", {2.2f, 0, 0}, false},
        {"outside the arena", {12, 0, 0}, false},
        {"at the border closer than the radius", {9.8f, 0, 0}, false},
        {"far above the floor", {-6, 3, 5}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(mesh->IsOnMesh(c.point), c.onMesh);
    }
}

TEST(NavMesh, NearestPointLandsOnTheFloorOutsideObstacles) {
    auto mesh = test::Build(Arena(10, {kCrate}));
    ASSERT_TRUE(mesh);
    // From the crate's centre, its lid and high above, the answer is floor next to the crate.
    for (const Vec3 from : {Vec3{0.5f, 0, 0.2f}, Vec3{0.5f, 2, 0.2f}, Vec3{3, 6, 0}}) {
        const auto p = mesh->NearestPoint(from);
        ASSERT_TRUE(p.has_value());
        // The margin is 0.4 and not the full radius of 0.5, because voxel rounding can bring the
        // mesh edge slightly closer to the crate.
        EXPECT_FALSE(kCrate.Contains(*p, 0.4f)) << p->x << " " << p->z;
        EXPECT_NEAR(p->y, 0.f, 0.15f);
        EXPECT_TRUE(mesh->IsOnMesh(*p));
    }
    EXPECT_FALSE(mesh->NearestPoint({40, 0, 0}).has_value());       // beyond the search distance
    // The walkable edge is near x = 9.25, so the point at 13 is about 3.75 away: too far for a
    // search of 2, but within the default distance used below.
    EXPECT_FALSE(mesh->NearestPoint({13, 0, 0}, 2.f).has_value());  // beyond a short search
    EXPECT_TRUE(mesh->NearestPoint({13, 0, 0}).has_value());
}

TEST(NavMesh, PathGoesAroundTheCrateAndIsPartialToAnIsland) {
    NavMeshGeometry g = Arena(10, {kCrate});
    // Starts at x = 30 while the arena ends at 10, so the two surfaces share a mesh but no
    // connection.
    g.AddFloorRect(30, -3, 36, 3);  // an island nobody can walk to
    auto mesh = test::Build(g);
    ASSERT_TRUE(mesh);

    const auto path = mesh->FindPath({-6, 0, 0}, {6, 0, 0});
    ASSERT_TRUE(path.has_value());
    EXPECT_FALSE(path->partial);
    // A straight path has two corners, its start and end; a third means at least one turn. For the
    // same reason the length must exceed the straight 12.
    ASSERT_GE(path->corners.size(), 3u);  // it has to turn to get round
    EXPECT_NEAR(path->corners.back().x, 6.f, 0.01f);
    EXPECT_GT(path->Length(), 12.f);
    // Samples points along each leg, since two corners can both be clear of the crate while the
    // line between them cuts through it.
    for (size_t i = 1; i < path->corners.size(); ++i)
        for (float t = 0; t <= 1.f; t += 0.05f) {
            const Vec3 p = glm::mix(path->corners[i - 1], path->corners[i], t);
            EXPECT_FALSE(kCrate.Contains(p, 0.4f)) << p.x << " " << p.z;
        }

    const auto toIsland = mesh->FindPath({-6, 0, 0}, {33, 0, 0});
    ASSERT_TRUE(toIsland.has_value());
    EXPECT_TRUE(toIsland->partial);
    // A partial path ends at the reachable place nearest the goal, still inside the arena. That
    // differs from the next check, where the goal has no surface near it and there is no path at
    // all.
    EXPECT_LT(toIsland->corners.back().x, 10.f);
    EXPECT_FALSE(mesh->FindPath({-6, 0, 0}, {80, 0, 0}).has_value());
}

}  // namespace
}  // namespace ab
