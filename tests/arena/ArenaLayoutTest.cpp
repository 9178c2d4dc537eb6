#include <gtest/gtest.h>

#include <algorithm>

#include <cmath>
#include <filesystem>
#include <fstream>
#include <functional>

#include "arena/ArenaLayout.h"
#include "arena/ArenaNavMesh.h"
#include "league/LeagueManager.h"
#include "platform/core/JsonNode.h"
#include "support/TempDir.h"

namespace ab {
namespace {

const std::filesystem::path kArenaDir = std::filesystem::path(AB_DATA_DIR) / "arenas";

std::filesystem::path FileOf(std::string_view scene) {
    return kArenaDir / (std::string(scene) + ".json");
}

std::vector<std::string> SceneNames() {
    std::vector<std::string> names;
    for (const auto& zone : LeagueManager::Arenas)
        for (std::string_view scene : zone)
            names.emplace_back(scene);
    return names;
}

// Every shipped arena: it loads, and its navigation mesh carries the game's routes.
class ShippedArenaTest : public ::testing::TestWithParam<std::string> {
protected:
    static constexpr float kChestReach = 1.6f;  // a walker this close can hit the chest

    void SetUp() override {
        layout = ArenaLayout::Load(FileOf(GetParam()));
        mesh = ArenaNavMesh::Build(layout);
    }
    // True when a walker at `from` can walk all the way to within `reach` of `to`.
    bool Reachable(const Vec3& from, const Vec3& to, float reach = 0.3f) const {
        const auto path = mesh->FindPath(from, to);
        if (!path || path->partial || path->corners.empty()) return false;
        const Vec3 end = path->corners.back();
        return Mathf::Distance(Vec3{end.x, 0, end.z}, to) <= reach;
    }

    ArenaLayout layout;
    std::shared_ptr<const NavMesh> mesh;
};

TEST_P(ShippedArenaTest, LoadsWithItsSpawnPointsOnTheMeshAndConnected) {
    EXPECT_EQ(layout.name, GetParam());
    ASSERT_GE(layout.spawns.size(), 16u);
    for (size_t i = 0; i < layout.spawns.size(); ++i) {
        EXPECT_TRUE(mesh->IsOnMesh(layout.spawns[i])) << "spawn " << i;
        EXPECT_TRUE(Reachable(layout.spawns[0], layout.spawns[i])) << "spawn " << i;
    }
    // Bots sent back from the void border head for points near the origin.
    EXPECT_TRUE(Reachable(layout.spawns[0], layout.safeZone.center, 3.f));
}

TEST_P(ShippedArenaTest, RunePointsAndChestsCanBeReachedFromTheSpawnPoints) {
    for (size_t i = 0; i < layout.runePoints.size(); ++i)
        EXPECT_TRUE(Reachable(layout.spawns[0], layout.runePoints[i].position)) << "rune " << i;
    for (size_t i = 0; i < layout.chests.size(); ++i)
        EXPECT_TRUE(Reachable(layout.spawns[0], layout.chests[i].position, kChestReach))
            << "chest " << i;
}

TEST_P(ShippedArenaTest, TheBonusIslandIsWalkableButOutOfReachOfTheArena) {
    const auto& island = layout.bonusIsland;
    EXPECT_TRUE(mesh->IsOnMesh(island.arrival));
    for (size_t i = 0; i < layout.spawns.size(); ++i)
        EXPECT_FALSE(Reachable(layout.spawns[i], island.arrival, 5.f)) << "spawn " << i;
    for (const auto& vendor : island.vendors)
        EXPECT_TRUE(Reachable(island.arrival, vendor.position));
    EXPECT_TRUE(Reachable(island.arrival, island.portal.position));
}

TEST_P(ShippedArenaTest, TheSafeZoneCoversTheWholeFloorAtFullSize) {
    for (const auto& floor : layout.floors)
        for (float sx : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f}) {
                const Vec2 corner = floor.center + Vec2{sx, sz} * floor.size;
                EXPECT_LE(Mathf::Distance(Vec3{corner.x, 0, corner.y}, layout.safeZone.center),
                          layout.safeZone.radius);
            }
}

// Nobody starts a battle within reach of another: the shipped data itself keeps every pair of
// spawn points 8 m apart (the loader's rule, checked here on the raw file).
TEST_P(ShippedArenaTest, NoTwoSpawnPointsAreCloserThanEightMetres) {
    const nlohmann::json doc = JsonNode::LoadFile(FileOf(GetParam()));
    const auto& spawns = doc["spawns"];
    for (size_t i = 0; i < spawns.size(); ++i)
        for (size_t j = 0; j < i; ++j) {
            const float dx = spawns[i][0].get<float>() - spawns[j][0].get<float>();
            const float dz = spawns[i][1].get<float>() - spawns[j][1].get<float>();
            EXPECT_GE(std::sqrt(dx * dx + dz * dz), 8.f) << "spawns " << j << " and " << i;
        }
}

// The user starts with room: a death match places 15 bots on the first points in order (the
// user's left out), and the layout keeps one point at least 12 m from every one of them (the
// spare points around it), where the match controller puts the user.
TEST_P(ShippedArenaTest, OneSpawnPointHasRoomForTheUser) {
    constexpr size_t kStartingBots = 15;
    constexpr float kRoom = 12.f;
    const auto& spawns = layout.spawns;
    float most = 0.f;
    for (size_t p = 0; p < spawns.size(); ++p) {
        float nearest = 1e9f;
        for (size_t i = 0, placed = 0; i < spawns.size() && placed < kStartingBots; ++i) {
            if (i == p) continue;
            nearest = std::min(nearest, Mathf::Distance(spawns[p], spawns[i]));
            ++placed;
        }
        most = std::max(most, nearest);
    }
    EXPECT_GE(most, kRoom);
}

INSTANTIATE_TEST_SUITE_P(Arenas, ShippedArenaTest, ::testing::ValuesIn(SceneNames()),
                         [](const auto& info) { return info.param; });

TEST(ArenaLayouts, AreFifteenDifferentArenasInFiveThemesOneThemePerZone) {
    std::vector<std::string> themes;
    std::vector<nlohmann::json> floorsAndObstacles;
    for (const std::string& scene : SceneNames()) {
        const nlohmann::json doc = JsonNode::LoadFile(FileOf(scene));
        floorsAndObstacles.push_back({doc["floors"], doc["obstacles"]});
        themes.push_back(doc["theme"]);
    }
    for (size_t i = 0; i < floorsAndObstacles.size(); ++i)
        for (size_t j = 0; j < i; ++j)
            EXPECT_NE(floorsAndObstacles[i], floorsAndObstacles[j]) << i << " and " << j;
    const std::vector<std::string> zoneThemes{"Meadow", "Shambles", "Tundra", "Desert", "Dungeon"};
    for (size_t i = 0; i < themes.size(); ++i)
        EXPECT_EQ(themes[i], zoneThemes[i / 3]) << i;
}

}  // namespace
}  // namespace ab
