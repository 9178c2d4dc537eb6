#pragma once

#include <functional>
#include <memory>

#include "platform/scene/Template.h"

namespace ab {

class ArenaContent;
class ArenaController;
class BonusIsland;
class BotBrain;
class Camera;
class Engine;
class GameObject;
class SceneRegistry;
class Transform;
class Zoning;
struct ArenaLayout;

// What the app hands to every arena scene besides the content.
struct ArenaSceneOptions {
    // Adds the bot behaviour to a combatant object (the bots library's BotController). Unset:
    // the match controller's bots get no brain and stand still (tests of the match alone).
    std::function<BotBrain*(GameObject&)> botBrainFactory;
    // The void-border sensor instantiated under every league bot (the bots library). Unset:
    // league bots never turn back at the edge.
    std::shared_ptr<const Template> zoningBotController;
    // Called last, still inside the scene build (nothing is awake yet): the app adds what lives
    // in other libraries — the battle flow, HUD, controls and see-through walls.
    std::function<void(Engine&, const struct ArenaScene&)> extend;
};

// The objects of one built arena scene (owned by the engine).
struct ArenaScene {
    const ArenaLayout* layout = nullptr;
    GameObject* root = nullptr;   // "Arena": NavMeshSurface, floors, walls, obstacles, fixtures
    Transform* walls = nullptr;   // "Walls": one child per wall (each its own MeshRenderer)
    Transform* spawns = nullptr;  // "Spawns": one child per spawn point, in layout order
    Zoning* zoning = nullptr;
    BonusIsland* bonusIsland = nullptr;
    ArenaController* controller = nullptr;  // on the object tagged "ArenaManager"
    GameObject* canvas = nullptr;           // tagged "WorldSpaceCanvas": children "Bars", "Texts"
    Camera* camera = nullptr;               // tagged "MainCamera"
};

// Builds the fifteen arena scenes from their layouts and registers them with the engine's
// scene registry under "Arena_1_1" … "Arena_5_3".
//
// A scene, in creation order (so the services wake first):
//   "LeagueSettings", "ResourceManager"   scene services kept across loads (a copy made by a
//                                         later load destroys itself)
//   "Arena" root                          NavMeshSurface with the mesh built from the layout;
//                                         the theme's sun; "Floors" (layer Ground), "Walls" and
//                                         "Obstacles" (layer Walls, solid BoxColliders, the
//                                         theme's looks), "VoidBorders" (tag "VoidBorder",
//                                         trigger boxes on layer Zone), "Spawns", "RunePoints"
//                                         (RunePlacement), "Chests" (Chest, layer Chest),
//                                         "Zoning" (with its "SafeZone" child), "BonusIsland"
//                                         (floor, "Arrival", two Vendors, Portal)
//   "Main Camera"                         tag "MainCamera", behind and above the origin
//   "WorldSpaceCanvas"                    tag "WorldSpaceCanvas", world-space Canvas; child 0
//                                         "Bars" (chest bars), child 1 "Texts" (rune timers)
//   "ArenaManager"                        tag "ArenaManager", ArenaController with its editor
//                                         fields set (spawns, bonusIsland, zoning, and from the
//                                         options zoningBotController and botBrainFactory)
// then options.extend. Nothing wakes until the build is over, so the match controller's set-up
// (in its Awake) sees the whole scene.
//
// The engine needs its PhysicsWorld and NavigationWorld (and, for the vendors, an
// AnimationSystem) before a scene loads. Building the navigation mesh can fail only for content
// the tests did not see: that throws ContentError naming the arena file.
class ArenaSceneBuilder {
public:
    static void RegisterAll(SceneRegistry& scenes, std::shared_ptr<const ArenaContent> content,
                            ArenaSceneOptions options = {});
    static ArenaScene Build(Engine& engine, const ArenaLayout& layout, const ArenaContent& content,
                            const ArenaSceneOptions& options);
    // The scene services every scene of the game starts with ("LeagueSettings",
    // "ResourceManager"); copies made by a later scene load destroy themselves. The menu scene
    // builds them too, so either may be the first scene.
    static void BuildServices(Engine& engine, const ArenaContent& content);
};

}  // namespace ab
