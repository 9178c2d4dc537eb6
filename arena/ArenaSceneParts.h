#pragma once

#include "arena/ArenaLayout.h"

namespace ab {

class ArenaContent;
class BonusIsland;
class Engine;
class Transform;
class Zoning;
struct ArenaTheme;

// The pieces ArenaSceneBuilder puts under an arena's root, one builder per kind of object.
// Positions come from the layout (world units; the root stays at the origin).
class ArenaSceneParts {
public:
    // Floors, walls and obstacles: each its own object with its look and a solid BoxCollider.
    // Returns the "Walls" group.
    static Transform* BuildSolids(Engine& engine, Transform& root, const ArenaLayout& layout,
                                  const ArenaTheme& theme);
    static void BuildVoidBorders(Engine& engine, Transform& root, const ArenaLayout& layout);
    // The spawn points' group: one child per point, in layout order.
    static Transform* BuildSpawns(Engine& engine, Transform& root, const ArenaLayout& layout);
    static void BuildRunePoints(Engine& engine, Transform& root, const ArenaLayout& layout,
                                const ArenaContent& content, const ArenaTheme& theme);
    static void BuildChests(Engine& engine, Transform& root, const ArenaLayout& layout,
                            const ArenaContent& content, const ArenaTheme& theme);
    static Zoning* BuildZoning(Engine& engine, Transform& root, const ArenaLayout& layout,
                               const ArenaTheme& theme);
    static BonusIsland* BuildBonusIsland(Engine& engine, Transform& root, const ArenaLayout& layout,
                                         const ArenaContent& content, const ArenaTheme& theme);
};

}  // namespace ab
