/*
 * Checks that bad arena data is refused with a ContentError that names the file and, where there
 * is one, the JSON place. The tests start from one good arena, break it, and feed it to one of
 * three stages: Parse on JSON in memory, Load on a path, or ArenaNavMesh::Build on a layout
 * already parsed. Parse reports the file name it was handed, while errors from the other two carry
 * the path of the file loaded. The table covers fixed edits; the tests after it need a computed
 * point, real files or changes that Parse never sees.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>

#include "arena/ArenaLayout.h"
#include "arena/ArenaNavMesh.h"
#include "platform/core/JsonNode.h"
#include "support/TempDir.h"

namespace ab {
namespace {

// The edits below rely on this arena's contents, such as the width of obstacle 0 and the free
// floor around spawn 2, so changing the data file can break them.
const std::filesystem::path kSample =
    std::filesystem::path(AB_DATA_DIR) / "arenas" / "Arena_2_1.json";

// A broken layout: the change, and the JSON place the error must name.
struct BrokenLayout {
    // Becomes part of the test's name, so it must be unique and made of letters, digits or
    // underscores.
    const char* name;
    std::function<void(nlohmann::json&)> edit;
    const char* place;
};

class BrokenLayoutTest : public ::testing::TestWithParam<BrokenLayout> {};

TEST_P(BrokenLayoutTest, IsRefusedNamingTheFileAndThePlace) {
    nlohmann::json doc = JsonNode::LoadFile(kSample);
    // The untouched file has to pass first; only then can the refusal below be put down to the
    // edit.
    ASSERT_NO_THROW(ArenaLayout::Parse(doc, "Arena_2_1.json", "Arena_2_1"));
    GetParam().edit(doc);
    try {
        ArenaLayout::Parse(doc, "Arena_2_1.json", "Arena_2_1");
        // FAIL records the failure and returns without throwing, so the handler below does not see
        // it. An exception of another type is not caught here and fails the test as well.
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), "Arena_2_1.json");
        EXPECT_EQ(e.place(), GetParam().place) << e.what();
    }
}

// Builds a place on the ground the way the layout files write it, as [x, z] without a height.
nlohmann::json Point(float x, float z) {
    return nlohmann::json::array({x, z});
}

// The expected place is as narrow as the fault allows: a bad element is named by its index, a
// wrong number of elements by the array, and a missing section by its parent, so erasing safeZone
// gives "/". When two spawns clash the later one is named: 9 copied from 2 gives "/spawns/9".
INSTANTIATE_TEST_SUITE_P(
    Layouts, BrokenLayoutTest,
    ::testing::Values(
        BrokenLayout{"UnknownTheme", [](nlohmann::json& d) { d["theme"] = "Jungle"; }, "/theme"},
        BrokenLayout{"SpawnInsideAnObstacle",
                     [](nlohmann::json& d) { d["spawns"][3] = d["obstacles"][0]["center"]; },
                     "/spawns/3"},
        BrokenLayout{"SpawnBesideAnObstacle",
                     [](nlohmann::json& d) {
                         // Obstacle 0 is 3.5 wide: 0.5 beyond its face is too close to stand.
                         auto c = d["obstacles"][0]["center"];
                         // Half of 3.5 is 1.75, so a point 2.25 from the centre in x lies 0.5
                         // outside the face.
                         d["spawns"][5] = Point(c[0].get<float>() + 2.25f, c[1].get<float>());
                     },
                     "/spawns/5"},
        BrokenLayout{"SpawnOffTheFloor", [](nlohmann::json& d) { d["spawns"][7] = Point(30, 0); },
                     "/spawns/7"},
        BrokenLayout{"SpawnOnTheEdge", [](nlohmann::json& d) { d["spawns"][7] = Point(17.5f, 0); },
                     "/spawns/7"},
        BrokenLayout{"TwoSpawnsOnePlace",
                     [](nlohmann::json& d) { d["spawns"][9] = d["spawns"][2]; }, "/spawns/9"},
        BrokenLayout{"FifteenSpawns",
                     [](nlohmann::json& d) {
                         // Cut from the end, so the spawns that remain keep their indexes and
                         // places and only their number is wrong.
                         while (d["spawns"].size() > 15)
                             d["spawns"].erase(d["spawns"].size() - 1);
                     },
                     "/spawns"},
        BrokenLayout{"OneRunePoint",
                     [](nlohmann::json& d) {
                         // Each erase moves the later points down by one, so removing index 1
                         // again and again leaves just the first.
                         while (d["runePoints"].size() > 1)
                             d["runePoints"].erase(1);
                     },
                     "/runePoints"},
        BrokenLayout{"UnknownRune",
                     [](nlohmann::json& d) { d["runePoints"][1]["runes"][0] = "Speed"; },
                     "/runePoints/1/runes/0"},
        BrokenLayout{
            "ChestInAnObstacle",
            [](nlohmann::json& d) { d["chests"][2]["position"] = d["obstacles"][4]["center"]; },
            "/chests/2/position"},
        BrokenLayout{"SevenChests",
                     [](nlohmann::json& d) {
                         // The added chests repeat the place of chest 0, yet the error must name
                         // the whole array: the number is refused, not the position.
                         while (d["chests"].size() < 7)
                             d["chests"].push_back(d["chests"][0]);
                     },
                     "/chests"},
        BrokenLayout{"ObstacleOverTheEdge",
                     [](nlohmann::json& d) { d["obstacles"][1]["center"] = Point(17, 0); },
                     "/obstacles/1"},
        BrokenLayout{"ZeroSizedWall", [](nlohmann::json& d) { d["walls"][0]["size"][1] = 0; },
                     "/walls/0/size/1"},
        BrokenLayout{"TooSmall", [](nlohmann::json& d) { d["floors"][0]["size"] = Point(20, 36); },
                     "/floors"},
        BrokenLayout{"OffCentre", [](nlohmann::json& d) { d["floors"][0]["center"] = Point(4, 0); },
                     "/floors"},
        BrokenLayout{"IslandTooClose",
                     [](nlohmann::json& d) { d["bonusIsland"]["center"] = Point(0, 30); },
                     "/bonusIsland/center"},
        BrokenLayout{"TwoPerkVendors",
                     [](nlohmann::json& d) { d["bonusIsland"]["vendors"][1]["type"] = "Perk"; },
                     "/bonusIsland/vendors/1/type"},
        BrokenLayout{
            "PortalInTheSea",
            [](nlohmann::json& d) { d["bonusIsland"]["portal"]["position"] = Point(0, 0); },
            "/bonusIsland/portal/position"},
        BrokenLayout{"NoSafeZone", [](nlohmann::json& d) { d.erase("safeZone"); }, "/"},
        BrokenLayout{"SafeZoneOffTheFloor",
                     [](nlohmann::json& d) { d["safeZone"]["center"] = Point(0, 40); },
                     "/safeZone/center"},
        BrokenLayout{"VoidBorderOutside",
                     [](nlohmann::json& d) { d["voidBorders"][0]["center"] = Point(0, 25); },
                     "/voidBorders/0/center"},
        BrokenLayout{"NotAPoint", [](nlohmann::json& d) { d["spawns"][0] = "here"; }, "/spawns/0"}),
    [](const auto& info) { return std::string(info.param.name); });

// Spawn points closer than the spacing rule are refused even when the spot itself is fine:
// spawn 9 is moved to just under 8 m from spawn 2, along free floor towards the middle.
TEST(ArenaLayoutSpawns, TwoSpawnPointsUnderEightMetresApartAreRefused) {
    nlohmann::json doc = JsonNode::LoadFile(kSample);
    const ArenaLayout layout = ArenaLayout::Parse(doc, "Arena_2_1.json", "Arena_2_1");
    // Pins the limit that the rest is built on: 7.5 is chosen to fall just short of it, and the
    // expected message contains the 8.
    ASSERT_FLOAT_EQ(ArenaLayout::kMinSpawnSpacing, 8.f);
    const Vec3 from = layout.spawns[2];
    // The way from spawn 2 to the origin, flattened to the ground. It needs a spawn away from the
    // origin, as a zero vector has no direction to normalise.
    const Vec3 towardsMiddle = glm::normalize(Vec3{-from.x, 0, -from.z});
    bool tried = false;
    // Tries up to 24 directions, from 0 to 345 degrees, and stops at the first free spot.
    for (float turn = 0; turn < 360.f && !tried; turn += 15.f) {
        const Vec3 p = from + Mathf::YawDegrees(turn) * towardsMiddle * 7.5f;
        // A margin of 2 from the floor's edge, and below from each obstacle, keeps those rules
        // from being the reason for the refusal.
        if (!layout.OnFloor(Vec2{p.x, p.z}, 2.f)) continue;
        bool clear = true;
        for (const auto& o : layout.obstacles)
            clear = clear && o.FootprintDistance(Vec2{p.x, p.z}) > 2.f;
        if (!clear) continue;
        tried = true;
        doc["spawns"][9] = Point(p.x, p.z);
        try {
            ArenaLayout::Parse(doc, "Arena_2_1.json", "Arena_2_1");
            FAIL() << "accepted";
        } catch (const ContentError& e) {
            EXPECT_EQ(e.place(), "/spawns/9");
            // The place alone would not tell this refusal from another one about spawn 9, so the
            // wording is checked too.
            EXPECT_NE(std::string(e.what()).find("at least 8 from spawn point"), std::string::npos)
                << e.what();
        }
    }
    // Without this the test would pass with nothing checked if no direction were free.
    EXPECT_TRUE(tried) << "no free spot 7.5 m from spawn 2";
}

TEST(ArenaLayoutFile, AMissingOrMalformedFileIsAContentErrorNamingIt) {
    test::TempDir dir;
    const auto broken = dir / "Arena_9_9.json";
    // The temporary stream is destroyed at the end of this statement, which flushes and closes the
    // file before Load reads it. The text stops after a comma, so it is not complete JSON.
    std::ofstream(broken) << "{ \"theme\": \"Meadow\", ";
    try {
        ArenaLayout::Load(broken);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), broken.string());
    }
    // This file was never created in the temporary directory, so opening it is what fails.
    EXPECT_THROW(ArenaLayout::Load(dir / "Arena_0_0.json"), ContentError);
}

TEST(ArenaNavMeshBuild, AFailedBuildOrASpawnOffTheMeshNamesTheArenaFile) {
    ArenaLayout layout = ArenaLayout::Load(kSample);
    ArenaLayout offMesh = layout;
    // Beside a wall the mesh keeps a walker's radius away: a point there is not on it.
    offMesh.spawns[4] = Vec3{17.9f, 0, 0};
    try {
        ArenaNavMesh::Build(offMesh);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), kSample.string());
        EXPECT_EQ(e.place(), "/spawns/4");
    }

    // Nothing left to walk on: walls cover every floor.
    ArenaLayout buried = layout;
    buried.walls.push_back(ArenaLayout::Box{Vec3{0, 1, 0}, Vec3{60, 2, 60}});
    // The bonus island has a floor of its own away from the arena. Moved to the origin it lies
    // under the same box; left where it was, it would still give the mesh something to walk on.
    buried.bonusIsland.floor.center = Vec2{0};
    try {
        ArenaNavMesh::Build(buried);
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        EXPECT_EQ(e.file(), kSample.string());
        EXPECT_NE(std::string(e.what()).find("navigation mesh"), std::string::npos) << e.what();
    }
}

}  // namespace
}  // namespace ab
