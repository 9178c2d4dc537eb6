#pragma once

namespace ab {

class Button;
class Engine;
class GameObject;
class RankUpController;
class RankUpWindow;

// The rank-up window, a screen-space canvas "RankUp" over the result screen with the hidden
// "RankUp" overlay carrying the RankUpController and its two windows: without rewards (the
// title and the new rank on its badge) and with rewards (also "new items available" and one
// reward cell per catalogue character and weapon, named like the record, of which only those
// of the new rank show, side by side). OK closes it; so do Esc and B.
class RankUpScreen {
public:
    struct Widgets {
        RankUpController* controller = nullptr;
        RankUpWindow* noRewards = nullptr;
        RankUpWindow* withRewards = nullptr;
        Button* close = nullptr;
    };

    static Widgets Build(Engine& engine);
};

}  // namespace ab
