/*
 * Turns an arena's JSON document into an ArenaLayout and answers geometric questions about the
 * result. Load reads the file and hands it to Parse, which fills the members in turn through the
 * small Read helpers; these check the shape and range of each value as they go. Rules that span
 * several members run last, in ArenaLayoutChecks::Check, so a layout is returned only after both
 * stages pass. The query methods at the end work in the floor plane, where a Vec2's y holds the
 * world z.
 */
#include "arena/ArenaLayout.h"

#include <algorithm>
#include <cmath>

#include "arena/ArenaLayoutChecks.h"
#include "art/arena/ArenaThemes.h"
#include "platform/core/JsonNode.h"
#include "platform/core/Mathf.h"

namespace ab {
namespace {

constexpr float kMaxCoordinate = 250.f;  // no layout reaches this far from the origin
constexpr float kMaxYaw = 360.f;

Vec2 ReadPoint(const JsonNode& node) {
    if (!node.IsArray() || node.Size() != 2) node.Fail("a point [x, z]");
    return Vec2{node.At(0).Float(-kMaxCoordinate, kMaxCoordinate),
                node.At(1).Float(-kMaxCoordinate, kMaxCoordinate)};
}

// Lifts a floor pair into world space at y = 0: the pair (3, 7) becomes (3, 0, 7).
Vec3 FloorPoint(const Vec2& p) {
    return Vec3{p.x, 0.f, p.y};
}

float ReadYaw(const JsonNode& node) {
    const auto yaw = node.Get("yaw");
    return yaw ? yaw->Float(-kMaxYaw, kMaxYaw) : 0.f;
}

// Reads "center" and "size" from the node itself, so the bonus island can pass its whole object
// and have its other members ignored here.
ArenaLayout::Rect ReadRect(const JsonNode& node, float minSize, float maxSize) {
    if (!node.IsObject()) node.Fail("a rectangle {\"center\", \"size\"}");
    const JsonNode size = node["size"];
    if (!size.IsArray() || size.Size() != 2) size.Fail("a size [w, d]");
    return ArenaLayout::Rect{ReadPoint(node["center"]), Vec2{size.At(0).Float(minSize, maxSize),
                                                             size.At(1).Float(minSize, maxSize)}};
}

ArenaLayout::Box ReadBox(const JsonNode& node, bool withVariant) {
    if (!node.IsObject()) node.Fail("a box {\"center\", \"size\"}");
    const JsonNode size = node["size"];
    if (!size.IsArray() || size.Size() != 3) size.Fail("a size [w, h, d]");
    // A lower bound above zero keeps every box solid on all three axes.
    constexpr float kMinBox = 0.05f;
    ArenaLayout::Box box;
    box.size = Vec3{size.At(0).Float(kMinBox, ArenaLayout::kMaxBoxSize),
                    size.At(1).Float(kMinBox, ArenaLayout::kMaxBoxSize),
                    size.At(2).Float(kMinBox, ArenaLayout::kMaxBoxSize)};
    const Vec2 c = ReadPoint(node["center"]);
    // Half the height puts the underside on the floor: a box 3 high gets its centre at y = 1.5.
    // The size must therefore be read before the centre.
    box.center = Vec3{c.x, box.size.y * 0.5f, c.y};
    box.yawDegrees = ReadYaw(node);
    // Walls and void borders pass false, so their variant stays 0 and a "variant" key on them is
    // not read.
    if (withVariant) box.variant = node.IntOr("variant", 0);
    // The default 0 passes this test, so the lookup for the message happens only when the key was
    // present.
    if (box.variant < 0 || box.variant > ArenaLayout::kMaxVariant)
        node["variant"].Fail("a variant from 0 to " + std::to_string(ArenaLayout::kMaxVariant));
    return box;
}

ArenaLayout::Fixture ReadFixture(const JsonNode& node) {
    if (!node.IsObject()) node.Fail("an object {\"position\", \"yaw\"?}");
    return ArenaLayout::Fixture{FloorPoint(ReadPoint(node["position"])), ReadYaw(node)};
}

// The elements of an array member with `min`..`max` entries.
std::vector<JsonNode> Array(const JsonNode& parent, const char* key, size_t min, size_t max) {
    const JsonNode node = parent[key];
    if (!node.IsArray() || node.Size() < min || node.Size() > max)
        node.Fail("an array of " + std::to_string(min) +
                  (max == SIZE_MAX ? " or more" : " to " + std::to_string(max)) + " entries");
    return node.Elements();
}

ArenaLayout::RunePoint ReadRunePoint(const JsonNode& node) {
    if (!node.IsObject()) node.Fail("a rune point {\"position\", \"runes\"}");
    ArenaLayout::RunePoint point{FloorPoint(ReadPoint(node["position"])), {}};
    // The result of OneOf is cast straight to Rune::Type, so this list must keep the order of the
    // enum. A name given twice is stored twice.
    for (const JsonNode& rune : Array(node, "runes", 1, 5))
        point.runes.push_back(static_cast<Rune::Type>(
            rune.OneOf({"Damage", "Haste", "MinorHeal", "MajorHeal", "Armor"})));
    return point;
}

ArenaLayout::BonusIsland ReadIsland(const JsonNode& node) {
    ArenaLayout::BonusIsland island;
    island.floor = ReadRect(node, ArenaLayout::kMinIslandSize, ArenaLayout::kMaxIslandSize);
    island.arrival = FloorPoint(ReadPoint(node["arrival"]));
    // Exactly two entries are required here; that they are one Perk and one Heal is left to
    // ArenaLayoutChecks.
    for (const JsonNode& v : Array(node, "vendors", 2, 2)) {
        ArenaLayout::Vendor vendor;
        // Assigns only the Fixture part of the vendor, position and yaw; the type follows
        // separately.
        static_cast<ArenaLayout::Fixture&>(vendor) = ReadFixture(v);
        vendor.type = static_cast<VendorType>(v["type"].OneOf({"Perk", "Heal"}));
        island.vendors.push_back(vendor);
    }
    island.portal = ReadFixture(node["portal"]);
    return island;
}

}  // namespace

ArenaLayout ArenaLayout::Load(const std::filesystem::path& file) {
    const nlohmann::json doc = JsonNode::LoadFile(file);
    return Parse(doc, file.string(), file.stem().string());
}

ArenaLayout ArenaLayout::Parse(const nlohmann::json& doc, const std::string& fileName,
                               std::string name) {
    const JsonNode root = JsonNode::Root(doc, fileName);
    if (!root.IsObject()) root.Fail("an arena layout object");
    ArenaLayout a;
    a.name = std::move(name);
    a.file = fileName;

    const JsonNode theme = root["theme"];
    a.theme = theme.String();
    // Rejects an unknown theme while the JSON place is still at hand; ArenaSceneBuilder::Build
    // looks the same name up again.
    if (!ArenaThemes::Find(a.theme))
        theme.Fail("one of \"Meadow\", \"Shambles\", \"Tundra\", \"Desert\", \"Dungeon\"");

    // The limits apply to each rectangle alone. The extent of their union is a matter for the
    // checks at the end.
    for (const JsonNode& n : Array(root, "floors", 1, 16))
        a.floors.push_back(ReadRect(n, 1.f, kMaxArenaSize));
    for (const JsonNode& n : Array(root, "walls", kMinWalls, 256))
        a.walls.push_back(ReadBox(n, false));
    for (const JsonNode& n : Array(root, "obstacles", 0, 256))
        a.obstacles.push_back(ReadBox(n, true));
    // File order is kept, and the scene's spawn children follow it.
    for (const JsonNode& n : Array(root, "spawns", kMinSpawns, 64))
        a.spawns.push_back(FloorPoint(ReadPoint(n)));
    for (const JsonNode& n : Array(root, "runePoints", kMinRunePoints, kMaxRunePoints))
        a.runePoints.push_back(ReadRunePoint(n));
    for (const JsonNode& n : Array(root, "chests", kMinChests, kMaxChests))
        a.chests.push_back(ReadFixture(n));
    const JsonNode zone = root["safeZone"];
    if (!zone.IsObject()) zone.Fail("an object {\"center\", \"radius\"}");
    a.safeZone =
        SafeZone{FloorPoint(ReadPoint(zone["center"])), zone["radius"].Float(1.f, kMaxSafeRadius)};
    for (const JsonNode& n : Array(root, "voidBorders", kMinVoidBorders, 256))
        a.voidBorders.push_back(ReadBox(n, false));
    a.bonusIsland = ReadIsland(root["bonusIsland"]);
    // Without a "camera" member the layout keeps kDefaultCameraPosition.
    if (const auto camera = root.Get("camera")) {
        const JsonNode p = (*camera)["position"];
        if (!p.IsArray() || p.Size() != 3) p.Fail("a position [x, y, z]");
        // The height starts at 1, so the camera stays above the floor and never coincides with the
        // origin it is turned to look at.
        a.cameraPosition =
            Vec3{p.At(0).Float(-kMaxCoordinate, kMaxCoordinate), p.At(1).Float(1.f, kMaxCoordinate),
                 p.At(2).Float(-kMaxCoordinate, kMaxCoordinate)};
    }

    // Has to come after every member is filled, since it compares them with each other. The root
    // goes along so that an error can point at the offending JSON entry.
    ArenaLayoutChecks::Check(a, root);
    return a;
}

// ---- geometry ------------------------------------------------------------------------------

bool ArenaLayout::Rect::Contains(const Vec2& p, float margin) const {
    // The margin shrinks the rectangle on each side, edges included: a width of 10 with margin 1
    // accepts x up to 4 from the centre. A margin above half the size accepts nothing.
    return std::abs(p.x - center.x) <= size.x * 0.5f - margin &&
           std::abs(p.y - center.y) <= size.y * 0.5f - margin;
}

float ArenaLayout::Box::FootprintDistance(const Vec2& p) const {
    // Into the box's own frame: undo its yaw about the vertical axis.
    const Vec3 local =
        glm::inverse(Mathf::YawDegrees(yawDegrees)) * Vec3{p.x - center.x, 0.f, p.y - center.z};
    // Each axis counts only the part beyond the half extent, so a point inside gives 0. For a 4 by
    // 2 footprint and a local point (5, 5) the excesses are 3 and 4, and the distance is 5.
    const float dx = std::max(std::abs(local.x) - size.x * 0.5f, 0.f);
    const float dz = std::max(std::abs(local.z) - size.z * 0.5f, 0.f);
    return std::sqrt(dx * dx + dz * dz);
}

bool ArenaLayout::OnFloor(const Vec2& p, float margin) const {
    auto inside = [this](const Vec2& q) {
        return std::any_of(floors.begin(), floors.end(),
                           [&q](const Rect& r) { return r.Contains(q); });
    };
    if (!inside(p)) return false;
    if (margin <= 0.f) return true;
    // The floor is a union of rectangles: probe a ring around the point, so a point near the
    // seam of two rectangles counts as long as the union covers the ring.
    constexpr int kProbes = 16;
    // Probes sit 22.5 degrees apart, and each may lie in a different rectangle. With floors
    // spanning x 0..10 and 10..20, a point at x = 10 with margin 1 has probes at 9 and 11, which
    // pass, though neither rectangle alone contains the point with that margin.
    for (int i = 0; i < kProbes; ++i) {
        const float a = static_cast<float>(i) * 6.2831853f / kProbes;
        if (!inside(p + margin * Vec2{Mathf::Cos(a), Mathf::Sin(a)})) return false;
    }
    return true;
}

// Starts from the largest float so the first rectangle always replaces it; one centred on the
// origin and 30 by 40 in size gives (-15, -20). Parse guarantees at least one floor, and without
// any the start value would come back.
Vec2 ArenaLayout::FloorMin() const {
    Vec2 lo{std::numeric_limits<float>::max()};
    for (const Rect& r : floors)
        lo = glm::min(lo, r.center - r.size * 0.5f);
    return lo;
}

Vec2 ArenaLayout::FloorMax() const {
    // lowest() is the most negative float. min() would be the smallest positive one and would
    // wrongly win over corners at negative coordinates.
    Vec2 hi{std::numeric_limits<float>::lowest()};
    for (const Rect& r : floors)
        hi = glm::max(hi, r.center + r.size * 0.5f);
    return hi;
}

}  // namespace ab
