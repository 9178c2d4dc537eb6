#pragma once

namespace ab {

class Engine;
class MenuController;
class Transform;
struct MenuSceneParts;

// The menu's own widgets on its canvas (under `root`, the safe area), wired to `menu`:
//   top left      the rank star with the shown rank, the nickname field, the rank bar with
//                 "progress / threshold"
//   top middle    the game's title
//   top right     skulls and coins (with the more-coins button), the stat list toggle and the
//                 stat list sliding in below it
//   left          Characters, Weapons and Quests (with the finished-quest badge)
//   bottom right  PLAY, which opens the mode panel
//   bottom left   quit, the sound and vibration switches and the privacy-policy link
//   middle        the drag area that turns the character (CharacterRotation)
class MenuHud {
public:
    static void Build(Engine& engine, Transform* root, MenuController& menu, MenuSceneParts& parts);
};

}  // namespace ab
