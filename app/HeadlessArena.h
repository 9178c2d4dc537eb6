#pragma once

#include <array>
#include <functional>
#include <memory>
#include <string>

#include "app/PlacementLog.h"
#include "arena/ArenaSceneBuilder.h"
#include "combat/PlayerControlsHud.h"
#include "platform/animation/AnimationSystem.h"
#include "platform/input/InputSystem.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/scene/Engine.h"
#include "platform/ui/UiSystem.h"

namespace ab {

class ArenaContent;
class Button;
class ArenaController;
class Player;
class SessionUpgrades;

// One arena scene run without a window: the engine with its physics, navigation, animation,
// an input system without a source (the autopilot feeds its state) and a UI system without a
// painter. The arena scenes are registered with the bots' behaviour and void-border sensor, and
// every scene gets the user's controls (PlayerControlsHud), a level-up panel (LevelUpPanel)
// wired to them, as the battle scene has them.
//
// `more` (optional) adds what a fuller world puts into every arena scene, after the controls and
// the level-up panel and still inside the scene's build (GameWorld: the HUD, the overlays, the
// battle flow).
//
// Member order matters: the UI and input systems outlive the engine (its objects unregister
// from them while being destroyed); physics, navigation and animation go before it.
class HeadlessArena {
public:
    static constexpr double kFrameSeconds = 1.0 / 60.0;
    using SceneExtension = std::function<void(Engine&, const ArenaScene&)>;

    // `crowd` sizes the navigation crowd (the match needs the default; stress runs more).
    explicit HeadlessArena(std::shared_ptr<const ArenaContent> content,
                           const CrowdSettings& crowd = {}, SceneExtension more = {});
    ~HeadlessArena();
    HeadlessArena(const HeadlessArena&) = delete;
    HeadlessArena& operator=(const HeadlessArena&) = delete;

    // Called at the end of every arena scene's build, however the scene was loaded (Load, or a
    // scene change the battle flow asks for): the windowed game and the screenshots dress the
    // battle with its HUD and flow here. Nothing in the scene is awake yet.
    std::function<void(HeadlessArena&)> dress;

    // Loads an arena scene ("Arena_1_1" …) at once; false for an unknown name. The match mode
    // and the league's position must be set before.
    bool Load(const std::string& sceneName);
    // Puts the battle's follow camera (battle_ui's CameraController) on the loaded scene's camera,
    // so "is this spawn point on screen" sees what a player would. Headless runs call it after
    // Load; a dressed battle (the windowed game) brings its own follow camera instead.
    void FollowUser();
    // One frame of kFrameSeconds, then the placement records are brought up to date.
    void Step();
    // As the battle flow does where there is none (a bare arena run): a level the user has
    // not spent yet opens an offer while the level-up panel is hidden. Between frames.
    void OpenPendingOffer();
    // Presses level-up card `card` (0 to 2) as a computer player does: directly, between
    // frames, not through the frame's input. True when the card took the press; then
    // onCardPressed hears of it (a replay's recorder keeps it with the next frame's input).
    bool PressLevelUpCard(int card);
    std::function<void(int card)> onCardPressed;

    Engine& engine() { return engine_; }
    InputState& input() { return input_.state(); }
    InputSystem& inputSystem() { return input_; }
    const ArenaScene& scene() const { return scene_; }
    ArenaController* arena() const { return scene_.controller; }
    Player* user() const;
    SessionUpgrades* upgrades() const { return upgrades_; }
    // The level-up panel's three card buttons (each taps SessionUpgrades::Submit).
    const std::array<Button*, 3>& levelUpCards() const { return levelUpCards_; }
    const PlayerControlsHud::Widgets& controls() const { return controls_; }
    const PlacementLog& placements() const { return placements_; }

private:
    void Extend(Engine& engine, const ArenaScene& scene);

    SceneExtension more_;
    InputSystem input_;
    UiSystem ui_{&input_};
    Engine engine_;
    PhysicsWorld physics_{engine_};
    NavigationWorld navigation_;
    AnimationSystem animation_{engine_};

    ArenaScene scene_;
    PlayerControlsHud::Widgets controls_;
    SessionUpgrades* upgrades_ = nullptr;
    std::array<Button*, 3> levelUpCards_{};
    PlacementLog placements_;
};

}  // namespace ab
