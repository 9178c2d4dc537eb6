#pragma once

namespace ab {

class AdsLoader;
class Engine;
class MenuController;
class NotEnoughCoins;
class RateUsController;
class Transform;
struct MenuSceneParts;

// The menu's own dialogs, on the dialog canvas (under `root`), hidden until opened:
//   "ModeSelection"  the mode panel: a Death-match card (its button starts the battle) and a
//                    League card (its button opens the league map; locked below shown rank 5,
//                    with the note saying so), and a close button
//   "ExitDialog"     "Do you really want to quit the game?" with Yes (quits) and No
//   "NotEnoughCoins" the coin-shortage dialog: a video for 300 coins, or no thanks
//   "RateUs"         the rating dialog: five stars, the rate button, the warning when no star
//                    was picked, later and close
class MenuDialogs {
public:
    static void BuildModeSelection(Engine& engine, Transform* root, MenuController& menu,
                                   MenuSceneParts& parts);
    static void BuildExitDialog(Engine& engine, Transform* root, MenuController& menu,
                                MenuSceneParts& parts);
    static NotEnoughCoins* BuildNotEnoughCoins(Engine& engine, Transform* root, AdsLoader* ads,
                                               MenuSceneParts& parts);
    static RateUsController* BuildRateUs(Engine& engine, Transform* root, MenuSceneParts& parts);
};

}  // namespace ab
