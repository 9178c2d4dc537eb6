/*
 * Turns the lists of an arena layout into scene objects, with one named group under the root for
 * each kind. Groups stay at the root's origin, so layout coordinates hold inside them without
 * conversion. Floors, walls, obstacles and chests get solid colliders, while void borders are
 * triggers with no look. Rune points and chests also get anchor children and indicator templates,
 * set after their component is added; this relies on nothing waking until the scene build ends.
 */
#include "arena/ArenaSceneParts.h"

#include <string>

#include "arena/ArenaContent.h"
#include "arena/ArenaDimensions.h"
#include "art/arena/ArenaFixtures.h"
#include "art/arena/ArenaProps.h"
#include "combat/Chest.h"
#include "combat/CombatContent.h"
#include "combat/RunePlacement.h"
#include "combat/Spawn.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

constexpr float kRuneHeight = 0.8f;            // runes float over the pedestal's ring
constexpr float kRuneIndicatorHeight = 2.2f;   // the countdown hangs above the pedestal
constexpr float kChestIndicatorHeight = 1.6f;  // the chest's bar hangs above the lid
constexpr const char* kVoidBorderTag = "VoidBorder";

Transform* Group(Engine& engine, Transform& root, const char* name) {
    return &engine.CreateObject(name, &root)->transform();
}

// Takes a world pose despite the parent, so an anchor under a turned chest still lands exactly at
// the position given.
GameObject* Point(Engine& engine, Transform* parent, std::string name, const Vec3& position,
                  float yawDegrees = 0.f) {
    GameObject* o = engine.CreateObject(std::move(name), parent);
    o->transform().SetPositionAndRotation(position, Mathf::YawDegrees(yawDegrees));
    return o;
}

// The renderer's boxes are scaled to their size, so a unit collider fits them exactly.
void Solid(GameObject* box, int layer) {
    box->SetLayer(layer);
    box->AddComponent<BoxCollider>(Vec3{1.f});
}

}  // namespace

Transform* ArenaSceneParts::BuildSolids(Engine& engine, Transform& root, const ArenaLayout& layout,
                                        const ArenaTheme& theme) {
    Transform* floors = Group(engine, root, "Floors");
    for (const ArenaLayout::Rect& r : layout.floors) {
        // A layout rectangle is flat and its y becomes the world z: 10 by 6 gives a slab 10 wide
        // and 6 deep.
        const Vec3 size{r.size.x, ArenaDimensions::kFloorThickness, r.size.y};
        Solid(
            ArenaProps::BuildFloor(engine, floors, theme, Vec3{r.center.x, 0.f, r.center.y}, size),
            Layers::kGround);
    }
    Transform* walls = Group(engine, root, "Walls");
    for (const ArenaLayout::Box& b : layout.walls)
        Solid(ArenaProps::BuildWall(engine, walls, theme, b.center, b.size, b.yawDegrees),
              Layers::kWalls);
    // Obstacles go on the walls' layer too, so a query filtered to that layer meets both.
    Transform* obstacles = Group(engine, root, "Obstacles");
    for (const ArenaLayout::Box& b : layout.obstacles)
        Solid(ArenaProps::BuildObstacle(engine, obstacles, theme, b.center, b.size, b.yawDegrees,
                                        b.variant),
              Layers::kWalls);
    return walls;
}

void ArenaSceneParts::BuildVoidBorders(Engine& engine, Transform& root, const ArenaLayout& layout) {
    Transform* group = Group(engine, root, "VoidBorders");
    for (const ArenaLayout::Box& b : layout.voidBorders) {
        GameObject* o = Point(engine, group, "VoidBorder", b.center, b.yawDegrees);
        o->SetTag(kVoidBorderTag);
        o->SetLayer(Layers::kZone);
        // This object carries no scale, so the collider takes the full size itself, unlike the
        // unit box in Solid.
        o->AddComponent<BoxCollider>(b.size)->isTrigger = true;
    }
}

Transform* ArenaSceneParts::BuildSpawns(Engine& engine, Transform& root,
                                        const ArenaLayout& layout) {
    Transform* group = Group(engine, root, "Spawns");
    // Child i stands for layout.spawns[i], so the returned group can be indexed like the layout.
    for (size_t i = 0; i < layout.spawns.size(); ++i)
        Point(engine, group, "Spawn_" + std::to_string(i), layout.spawns[i])
            ->AddComponent<Spawn>(SpawnType::Player);
    return group;
}

void ArenaSceneParts::BuildRunePoints(Engine& engine, Transform& root, const ArenaLayout& layout,
                                      const ArenaContent& content, const ArenaTheme& theme) {
    Transform* group = Group(engine, root, "RunePoints");
    for (size_t i = 0; i < layout.runePoints.size(); ++i) {
        const ArenaLayout::RunePoint& p = layout.runePoints[i];
        GameObject* point = Point(engine, group, "RunePoint_" + std::to_string(i), p.position);
        // The type sets these apart from the player points, which carry the same component.
        point->AddComponent<Spawn>(SpawnType::Rune);
        ArenaFixtures::BuildRunePedestal(engine, &point->transform(), theme);
        auto* placement = point->AddComponent<RunePlacement>();
        // Both anchors add their lift to the world position: a point at height 0 holds its rune at
        // 0.8 and its countdown at 2.2.
        placement->runePosition = &Point(engine, &point->transform(), "RunePosition",
                                         p.position + Vec3{0, kRuneHeight, 0})
                                       ->transform();
        placement->target = &Point(engine, &point->transform(), "IndicatorAnchor",
                                   p.position + Vec3{0, kRuneIndicatorHeight, 0})
                                 ->transform();
        // The enum value is the index into the content's runes, so their order must match the enum
        // and cover each type a layout names. A type listed twice is added twice.
        for (Rune::Type type : p.runes)
            placement->runes.push_back(content.combat->runes[static_cast<size_t>(type)]);
        placement->indicatorTemplate = content.combat->runeIndicator;
    }
}

void ArenaSceneParts::BuildChests(Engine& engine, Transform& root, const ArenaLayout& layout,
                                  const ArenaContent& content, const ArenaTheme& theme) {
    Transform* group = Group(engine, root, "Chests");
    const Vec3 size = ArenaDimensions::kChestSize;
    for (size_t i = 0; i < layout.chests.size(); ++i) {
        const ArenaLayout::Fixture& c = layout.chests[i];
        GameObject* chest =
            Point(engine, group, "Chest_" + std::to_string(i), c.position, c.yawDegrees);
        chest->SetLayer(Layers::kChest);
        // Solid, not a trigger. The centre is lifted by half the height, so the box rests on the
        // chest's position instead of sinking halfway below it.
        chest->AddComponent<BoxCollider>(size, Vec3{0, size.y * 0.5f, 0});
        // The animator first: the chest takes it when it wakes, its look follows it.
        chest->AddComponent<Animator>(content.chestAnimator);
        ArenaFixtures::BuildChest(engine, &chest->transform(), theme);
        auto* component = chest->AddComponent<Chest>();
        component->indicatorTemplate = content.combat->chestIndicator;
        // The lift is along the world's y, so the anchor stays straight above the chest whatever
        // its yaw.
        component->target = &Point(engine, &chest->transform(), "IndicatorAnchor",
                                   c.position + Vec3{0, kChestIndicatorHeight, 0})
                                 ->transform();
    }
}

}  // namespace ab
