#pragma once

#include <functional>

namespace ab {

class Button;
class Engine;
class GameObject;

// The in-battle menu, a screen-space canvas "BattleMenu" whose child "Menu" (hidden) is the
// menu itself: the battle dimmed behind a card with the title, Resume and Leave battle (with the
// note that leaving gives up this battle's reward). Keyboard and controller drive it too; Esc
// or B resumes. The battle goes on while it is open.
class BattleMenuScreen {
public:
    struct Widgets {
        GameObject* menu = nullptr;
        Button* resume = nullptr;
        Button* leave = nullptr;
    };

    static Widgets Build(Engine& engine, std::function<void()> resume, std::function<void()> leave);
};

}  // namespace ab
