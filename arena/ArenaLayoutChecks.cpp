/*
 * Tests a fully read layout against rules that involve more than one value, and reports the first
 * broken one at its JSON place. The layout supplies the numbers while the matching JSON node
 * serves only to place the error, so the index of an entry must be the same in both. Fail is
 * relied on to throw, as no check returns a result. The checks lean on the counts enforced during
 * parsing, such as at least one floor and exactly two vendors.
 */
#include "arena/ArenaLayoutChecks.h"

#include <cmath>
#include <string>

#include "arena/ArenaLayout.h"
#include "platform/core/JsonNode.h"

namespace ab {
namespace {

// Drops the height and puts z into the Vec2's y, the form that OnFloor and Contains expect.
Vec2 Xz(const Vec3& p) {
    return Vec2{p.x, p.z};
}

// Trims the six decimals of std::to_string for messages: 20 goes from "20.000000" to "20." and
// then "20", while 6.5 stays "6.5". The erase stops at the point, so the zeros of 20 itself
// survive.
std::string Number(float v) {
    std::string s = std::to_string(v);
    s.erase(s.find_last_not_of('0') + 1);
    if (!s.empty() && s.back() == '.') s.pop_back();
    return s;
}

// The index of the first obstacle closer than `clearance` to `p`, or -1.
int BlockingObstacle(const ArenaLayout& a, const Vec2& p, float clearance) {
    for (size_t i = 0; i < a.obstacles.size(); ++i)
        if (a.obstacles[i].FootprintDistance(p) < clearance) return static_cast<int>(i);
    return -1;
}

// A point that characters must be able to stand on and reach: on the floor with room to spare
// and clear of every obstacle.
void CheckStandingPoint(const ArenaLayout& a, const JsonNode& node, const Vec3& point) {
    const Vec2 p = Xz(point);
    const std::string room = Number(ArenaLayout::kPointClearance);
    // The floor test comes first, so a point that breaks both rules is reported as off the floor.
    // A point exactly kPointClearance from an obstacle is accepted, as the comparison is strict.
    if (!a.OnFloor(p, ArenaLayout::kPointClearance))
        node.Fail("a point on the arena floor, at least " + room + " from its edge");
    if (const int o = BlockingObstacle(a, p, ArenaLayout::kPointClearance); o >= 0)
        node.Fail("a point at least " + room + " from every obstacle (obstacle " +
                  std::to_string(o) + " is in the way)");
}

// The island is a single rectangle, so Contains with a margin is exact and the ring of probes in
// OnFloor is not needed.
void CheckIslandPoint(const ArenaLayout::Rect& floor, const JsonNode& node, const Vec3& point) {
    if (!floor.Contains(Xz(point), ArenaLayout::kPointClearance))
        node.Fail("a point on the bonus island, at least " + Number(ArenaLayout::kPointClearance) +
                  " from its edge");
}

void CheckExtent(const ArenaLayout& a, const JsonNode& floors) {
    const Vec2 lo = a.FloorMin(), hi = a.FloorMax();
    // Floors reaching from -20 to 20 in x and -14 to 16 in z measure 40 by 30 with their middle at
    // (0, 1), which just passes the centring rule.
    const Vec2 size = hi - lo, middle = (lo + hi) * 0.5f;
    for (float extent : {size.x, size.y})
        if (extent < ArenaLayout::kMinArenaSize || extent > ArenaLayout::kMaxArenaSize)
            floors.Fail("floors " + Number(ArenaLayout::kMinArenaSize) + " to " +
                        Number(ArenaLayout::kMaxArenaSize) + " across (found " + Number(size.x) +
                        " x " + Number(size.y) + ")");
    // The origin is tested on its own because a union of rectangles can be centred on it and still
    // leave a hole there.
    if (std::abs(middle.x) > ArenaLayout::kCentreTolerance ||
        std::abs(middle.y) > ArenaLayout::kCentreTolerance || !a.OnFloor(Vec2{0}))
        floors.Fail("floors centred on the world origin, which lies on them");
}

void CheckObstacles(const ArenaLayout& a, const JsonNode& list) {
    for (size_t i = 0; i < a.obstacles.size(); ++i) {
        const ArenaLayout::Box& b = a.obstacles[i];
        const Quat turn = Mathf::YawDegrees(b.yawDegrees);
        for (float sx : {-0.5f, 0.5f})
            for (float sz : {-0.5f, 0.5f}) {
                // Turns each corner of the footprint with the box's yaw before moving it to the
                // centre. The corner keeps the centre's height, which Xz then drops. No margin is
                // asked for, so an obstacle may touch the floor's edge.
                const Vec3 corner = b.center + turn * Vec3{sx * b.size.x, 0.f, sz * b.size.z};
                if (!a.OnFloor(Xz(corner)))
                    list.At(i).Fail("an obstacle standing wholly on the arena floor");
            }
    }
}

void CheckSpawns(const ArenaLayout& a, const JsonNode& list) {
    for (size_t i = 0; i < a.spawns.size(); ++i) {
        CheckStandingPoint(a, list.At(i), a.spawns[i]);
        // Looking only at earlier points compares each pair once and puts the error on the later
        // entry. Points exactly kMinSpawnSpacing apart pass.
        for (size_t j = 0; j < i; ++j)
            if (Mathf::Distance(a.spawns[i], a.spawns[j]) < ArenaLayout::kMinSpawnSpacing)
                list.At(i).Fail("a spawn point at least " + Number(ArenaLayout::kMinSpawnSpacing) +
                                " from spawn point " + std::to_string(j));
    }
}

void CheckIsland(const ArenaLayout& a, const JsonNode& node) {
    const ArenaLayout::BonusIsland& island = a.bonusIsland;
    const Vec2 lo = a.FloorMin(), hi = a.FloorMax();
    const Vec2 ilo = island.floor.center - island.floor.size * 0.5f;
    const Vec2 ihi = island.floor.center + island.floor.size * 0.5f;
    // The gap between the two boxes along whichever axis separates them most.
    const float gap = std::max({ilo.x - hi.x, lo.x - ihi.x, ilo.y - hi.y, lo.y - ihi.y});
    if (gap < ArenaLayout::kIslandGap)
        node["center"].Fail("an island at least " + Number(ArenaLayout::kIslandGap) +
                            " from the arena floor (found " + Number(gap) + ")");
    if (glm::length(island.floor.center) > ArenaLayout::kMaxIslandDistance)
        node["center"].Fail("an island within " + Number(ArenaLayout::kMaxIslandDistance) +
                            " of the origin");
    CheckIslandPoint(island.floor, node["arrival"], island.arrival);
    const JsonNode vendors = node["vendors"];
    for (size_t i = 0; i < island.vendors.size(); ++i)
        CheckIslandPoint(island.floor, vendors.At(i)["position"], island.vendors[i].position);
    // ReadIsland accepts only the two types, so two vendors that differ are one of each.
    if (island.vendors[0].type == island.vendors[1].type)
        vendors.At(1)["type"].Fail("one \"Perk\" and one \"Heal\" vendor");
    CheckIslandPoint(island.floor, node["portal"]["position"], island.portal.position);
}

}  // namespace

void ArenaLayoutChecks::Check(const ArenaLayout& a, const JsonNode& root) {
    CheckExtent(a, root["floors"]);
    CheckObstacles(a, root["obstacles"]);
    CheckSpawns(a, root["spawns"]);
    const JsonNode runes = root["runePoints"];
    for (size_t i = 0; i < a.runePoints.size(); ++i)
        CheckStandingPoint(a, runes.At(i)["position"], a.runePoints[i].position);
    const JsonNode chests = root["chests"];
    for (size_t i = 0; i < a.chests.size(); ++i)
        CheckStandingPoint(a, chests.At(i)["position"], a.chests[i].position);
    // Only the centre is tested, without a margin; the zone's radius may reach past the floor.
    if (!a.OnFloor(Xz(a.safeZone.center)))
        root["safeZone"]["center"].Fail("a zone centre on the arena floor");
    const JsonNode borders = root["voidBorders"];
    // Again only the centre counts, so the ends of a strip may extend beyond the floor.
    for (size_t i = 0; i < a.voidBorders.size(); ++i)
        if (!a.OnFloor(Xz(a.voidBorders[i].center)))
            borders.At(i)["center"].Fail(
                "a void border strip on the arena floor, inside the walls");
    CheckIsland(a, root["bonusIsland"]);
}

}  // namespace ab
