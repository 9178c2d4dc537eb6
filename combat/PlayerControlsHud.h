#pragma once

#include <array>

namespace ab {

class Button;
class ControlsRouter;
class Engine;
class GameObject;
class Image;
class PlayerController;
class Transform;
class VirtualJoystick;

// Builds the user's on-screen controls of an arena scene: a screen-space canvas "Controls" with
// the movement joystick (bottom left, and under the left thumb wherever it lands on the lower
// left of the screen: JoystickArea), the attack button (bottom right) and three ability
// buttons around it, each with its icon and a radial cooldown fill. The canvas carries the
// PlayerController, wired to the widgets, and a ControlsRouter, so keyboard and controller
// input drive the same joystick and buttons as a finger does. Ability buttons start hidden;
// PlayerController::NewAbilityNotify shows them as abilities are gained.
//
// Call it while the scene is being built (inside an Engine::BuildScope), before anything wakes.
class PlayerControlsHud {
public:
    // Canvas units at the 1920 x 1080 reference resolution.
    static constexpr float kJoystickSize = 360.f;
    static constexpr float kAttackSize = 220.f;
    static constexpr float kAbilitySize = 150.f;
    static constexpr int kSortingOrder = 10;  // above the floating HUD, below panels

    struct Widgets {
        GameObject* canvas = nullptr;
        PlayerController* controller = nullptr;
        ControlsRouter* router = nullptr;
        VirtualJoystick* joystick = nullptr;
        Button* attack = nullptr;
        std::array<Button*, 3> abilities{};
        std::array<Image*, 3> icons{};
        std::array<Image*, 3> cooldowns{};
    };

    static Widgets Build(Engine& engine, Transform* parent = nullptr);
};

}  // namespace ab
