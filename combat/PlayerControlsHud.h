#pragma once

#include <array>

#include "platform/core/Mathf.h"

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
// buttons around it, each with its icon and a radial cooldown fill. Every control stands on a
// dark backing inside a light rim (Look), so it reads on the snow arena's bright floor as on the
// dungeon's dark one, and whatever the 3D scene behind it. The canvas carries the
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

    // The controls' colours: a dark backing seen through a little, a light rim, a light knob
    // with a dark rim, and the ability cooldown's dark pie over the icon.
    struct Look {
        static constexpr Color kBacking{0.04f, 0.05f, 0.09f, 0.62f};
        static constexpr Color kRim{0.93f, 0.95f, 1.f, 0.92f};
        static constexpr Color kKnob{0.93f, 0.95f, 1.f, 0.88f};
        static constexpr Color kKnobRim{0.04f, 0.05f, 0.09f, 0.85f};
        static constexpr Color kIcon{0.96f, 0.97f, 1.f, 1.f};
        static constexpr Color kCooldown{0.02f, 0.02f, 0.04f, 0.7f};
    };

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
