#pragma once

#include <functional>

namespace ab {

class Button;
class Engine;
class GameObject;
class Slider;
class Text;

// The battle's top HUD, a screen-space canvas "TopHud": top left the menu button and the
// user's level with the experience bar under it; top centre (league only) the combatants
// still alive; top right the kills and coins of this battle; and in the upper middle the
// kill-streak banner, hidden until a streak shows it. The GameController fills it every frame.
// Build it while the scene is being built (inside an Engine::BuildScope).
class TopHudScreen {
public:
    struct Widgets {
        GameObject* canvas = nullptr;
        Button* menuButton = nullptr;
        Text* level = nullptr;
        Slider* xpBar = nullptr;
        GameObject* alive = nullptr;  // the group of `players`
        Text* players = nullptr;
        Text* kills = nullptr;
        Text* coins = nullptr;
        Text* streak = nullptr;
    };

    static Widgets Build(Engine& engine, std::function<void()> openMenu);
};

}  // namespace ab
