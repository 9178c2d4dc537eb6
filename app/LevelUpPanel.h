#pragma once

#include <array>

namespace ab {

class Button;
class Engine;
class PlayerController;
class SessionUpgrades;
class Transform;

// The level-up panel of an arena scene as the headless runs need it: a screen-space canvas
// "LevelUp" whose hidden child "Panel" carries SessionUpgrades and three cards, each in a gold
// rim: the upgrade's title, its picture (UpgradeIcons) and its localized description, and a
// button that taps the card: Submit(0..2). The panel reaches the user through the controls'
// PlayerController.
//
// Call it while the scene is being built (inside an Engine::BuildScope).
class LevelUpPanel {
public:
    static constexpr int kSortingOrder = 20;  // above the controls

    struct Widgets {
        SessionUpgrades* upgrades = nullptr;
        std::array<Button*, 3> cards{};
    };

    static Widgets Build(Engine& engine, PlayerController& controls, Transform* parent = nullptr);
};

}  // namespace ab
