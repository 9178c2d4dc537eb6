#pragma once

namespace ab {

class Button;
class Engine;
class QuestsController;
class Transform;

// Builds the quests window under a screen-space canvas object, hidden: the shade and panel
// with the title and the "new quests every day" note, the coin balance, a close button
// (hides the window; the menu may bind its own), and five quest rows. Call it while a scene is
// being built; QuestsController::Show opens it.
class QuestsPanel {
public:
    static constexpr int kRows = 5;

    struct Parts {
        QuestsController* controller = nullptr;
        Button* close = nullptr;
    };
    static Parts Build(Engine& e, Transform* canvas);
};

}  // namespace ab
