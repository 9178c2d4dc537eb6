#pragma once

namespace ab {

class Camera;
class CameraController;
class Engine;
class GameObject;
class HideWalls;
class KillFeedListener;
class PlayerController;
class PortalGuide;
class StageIndicator;
class Summary;
class Transform;
class ZoneCompletedController;

// Puts the battle HUD into an arena scene while it is being built (inside an Engine::BuildScope,
// before anything wakes). The floating elements need no call here: combatants bring their
// PlayerUi (BattleUiTemplates::WithPlayerUi) and the pickups their widgets.
class BattleHudBuilder {
public:
    static constexpr int kSortingOrder = 5;  // above the floating HUD, below the controls

    struct Hud {
        GameObject* canvas = nullptr;                      // screen space "BattleHud"
        Summary* summary = nullptr;                        // the kill feed, top right
        GameObject* controller = nullptr;                  // tagged "GameController"
        KillFeedListener* flow = nullptr;                  // on it, unless the battle flow is
        StageIndicator* stageIndicator = nullptr;          // hidden until shown
        ZoneCompletedController* zoneCompleted = nullptr;  // hidden until shown
        PortalGuide* portalGuide = nullptr;                // on the island's portal, if any
    };
    // What of an arena scene the HUD attaches to (any may be missing).
    struct SceneParts {
        Camera* camera = nullptr;
        PlayerController* controller = nullptr;  // the user's controls
        Transform* walls = nullptr;              // one child per wall
        Transform* obstacles = nullptr;          // one child per obstacle
        GameObject* island = nullptr;            // the bonus island with its vendors
        // The kill feed hears of kills through a KillFeedListener; false leaves the
        // "GameController" object to the battle flow's GameController.
        bool killFeedListener = true;
    };
    // Everything below for one scene.
    static Hud Build(Engine& engine, const SceneParts& parts);

    // The screen-space canvas with the kill feed, the stage flags and the zone-completed notice,
    // and the "GameController" object (with the KillFeedListener that forwards kills to the
    // feed when `killFeedListener`).
    static Hud BuildScreen(Engine& engine, bool killFeedListener = true);

    // The follow camera and the see-through walls on the scene's camera (once: components already
    // there are kept, the controller is set).
    static CameraController* AttachCamera(Camera& camera, PlayerController* controller);
    // A TransparentWall on every child of `group` (the walls, the obstacles). Returns how many.
    static int AttachSeeThrough(Transform& group);
    // A name label over every vendor under `root` (the bonus island). Returns how many.
    static int AttachVendorLabels(GameObject& root);
    // The guide to the portal under `root` (the bonus island), with the camera that keeps it in
    // view; nullptr without a portal.
    static PortalGuide* AttachPortalGuide(GameObject& root, CameraController* camera);
};

}  // namespace ab
