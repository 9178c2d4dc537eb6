#pragma once

namespace ab {

class Engine;
class MenuController;
class Transform;
struct MenuSceneParts;

// The menu's own dialogs, on the dialog canvas (under `root`), hidden until opened:
//   "ModeSelection"  the mode panel: a Death-match card (its button starts the battle) and a
//                    League card (its button opens the league map; locked below shown rank 5,
//                    with the note saying so), and a close button
//   "ExitDialog"     "Do you really want to quit the game?" with Yes (quits) and No
class MenuDialogs {
public:
    static void BuildModeSelection(Engine& engine, Transform* root, MenuController& menu,
                                   MenuSceneParts& parts);
    static void BuildExitDialog(Engine& engine, Transform* root, MenuController& menu,
                                MenuSceneParts& parts);
};

}  // namespace ab
