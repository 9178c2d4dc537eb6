#pragma once

#include <filesystem>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "combat/Rune.h"
#include "league/VendorType.h"
#include "platform/core/Mathf.h"

namespace ab {

// One arena's layout, read from data/arenas/<name>.json ("Arena_1_1" … "Arena_5_3").
//
// World units (about a metre), +Y up, the floor's top at y = 0, the arena centred on the world
// origin (bots head back towards the origin when they sense the void border). Points and centres
// are [x, z] pairs on the floor; boxes stand on the floor (their centre y is half their height);
// "yaw" turns a box or a fixture about the vertical axis in degrees (+Z towards +X), default 0.
//
//   {
//     "theme":       "Meadow" | "Shambles" | "Tundra" | "Desert" | "Dungeon",
//     "floors":      [ {"center": [x, z], "size": [w, d]} … ]     the walkable floor: a union of
//                                                                 rectangles, 28..46 across
//     "walls":       [ {"center": [x, z], "size": [w, h, d], "yaw"?} … ]   the outer walls (>= 4)
//     "obstacles":   [ {"center": [x, z], "size": [w, h, d], "yaw"?, "variant"?: 0..7} … ]
//                                                                 solid blocks on the floor
//     "spawns":      [ [x, z] … ]                                 >= 16, in placement order
//     "runePoints":  [ {"position": [x, z], "runes": ["Damage" | "Haste" | "MinorHeal" |
//                       "MajorHeal" | "Armor", …]} … ]            2..4, each 1..5 rune types
//     "chests":      [ {"position": [x, z], "yaw"?} … ]           3..6
//     "safeZone":    {"center": [x, z], "radius": r}              the shrinking zone at scale 1
//     "voidBorders": [ {"center": [x, z], "size": [w, h, d], "yaw"?} … ]   >= 4 trigger strips
//                                                                 along the edge, inside the walls
//     "bonusIsland": {"center": [x, z], "size": [w, d],           a separate floor, at least
//                     "arrival": [x, z],                          kIslandGap from the arena
//                     "vendors": [{"type": "Perk" | "Heal", "position": [x, z], "yaw"?} × 2],
//                     "portal":  {"position": [x, z], "yaw"?}},
//     "camera"?:     {"position": [x, y, z]}                      where the follow camera sits
//                                                                 for a player at the origin
//   }
//
// Validation (ArenaLayout::Parse): every member above, with the counts and ranges given; every
// spawn point, rune point, chest, arrival point, vendor and portal on its floor at least
// kPointClearance from the floor's edge and from every obstacle; spawn points at least
// kMinSpawnSpacing apart; obstacle corners on the floor; the safe zone's centre on the floor; one
// Perk and one Heal vendor. Any fault throws ContentError naming the file, the JSON place and
// what was expected; nothing is half loaded.
struct ArenaLayout {
    static constexpr int kMinSpawns = 16;
    static constexpr int kMinRunePoints = 2, kMaxRunePoints = 4;
    static constexpr int kMinChests = 3, kMaxChests = 6;
    static constexpr int kMinWalls = 4, kMinVoidBorders = 4;
    static constexpr float kMinArenaSize = 28.f, kMaxArenaSize = 46.f;  // floor extent per axis
    static constexpr float kCentreTolerance = 1.f;  // how far the floor's middle may be off 0
    static constexpr float kMaxBoxSize = 60.f;
    static constexpr float kPointClearance = 1.f;  // floor edge and obstacles keep this away
    static constexpr float kMinSpawnSpacing =
        8.f;  // between two spawn points, so nobody starts in a fight
    static constexpr float kIslandGap = 20.f;  // island to arena floor, at least
    static constexpr float kMaxIslandDistance = 200.f;
    static constexpr float kMinIslandSize = 6.f, kMaxIslandSize = 40.f;
    static constexpr float kMaxSafeRadius = 60.f;
    static constexpr int kMaxVariant = 7;
    inline static const Vec3 kDefaultCameraPosition{0.f, 12.f, -6.5f};

    struct Rect {  // a floor rectangle on y = 0
        Vec2 center{0};
        Vec2 size{0};  // x and z extents, > 0
        bool Contains(const Vec2& p, float margin = 0.f) const;
    };
    struct Box {         // a box standing on the floor
        Vec3 center{0};  // y = half the height
        Vec3 size{0};
        float yawDegrees = 0.f;
        int variant = 0;
        // Horizontal distance from `p` (x, z) to the box's footprint; 0 inside it.
        float FootprintDistance(const Vec2& p) const;
    };
    struct RunePoint {
        Vec3 position{0};
        std::vector<Rune::Type> runes;  // the rune kinds it offers, uniformly
    };
    struct Fixture {  // a chest, a vendor or the portal
        Vec3 position{0};
        float yawDegrees = 0.f;
    };
    struct Vendor : Fixture {
        VendorType type = VendorType::Perk;
    };
    struct SafeZone {
        Vec3 center{0};
        float radius = 0.f;
    };
    struct BonusIsland {
        Rect floor;
        Vec3 arrival{0};
        std::vector<Vendor> vendors;  // one Perk, one Heal
        Fixture portal;
    };

    std::string name;  // the scene name: the file's stem
    std::string file;  // the file it came from, for messages
    std::string theme;
    std::vector<Rect> floors;
    std::vector<Box> walls;
    std::vector<Box> obstacles;
    std::vector<Vec3> spawns;
    std::vector<RunePoint> runePoints;
    std::vector<Fixture> chests;
    SafeZone safeZone;
    std::vector<Box> voidBorders;
    BonusIsland bonusIsland;
    Vec3 cameraPosition = kDefaultCameraPosition;

    // True when (x, z) lies on the arena floor with `margin` to spare in every direction.
    bool OnFloor(const Vec2& p, float margin = 0.f) const;
    // The floor's extent: min and max corners in x and z.
    Vec2 FloorMin() const;
    Vec2 FloorMax() const;

    // Reads and validates a layout file; the name is the file's stem.
    static ArenaLayout Load(const std::filesystem::path& file);
    // The same from a parsed document; `fileName` names it in errors.
    static ArenaLayout Parse(const nlohmann::json& doc, const std::string& fileName,
                             std::string name);
};

}  // namespace ab
