#pragma once

#include <array>

namespace ab {

class Button;
class Engine;
class LeagueSelection;
class MenuController;
class PagingScrollView;
class Transform;

// The league map (LeagueSelection), built under `root` (the screens' safe area), hidden until
// the menu shows it: a back button, the league's title over a row of the three league badges,
// and the five zone cards on a horizontal paging view (swipe, the arrows, the keyboard's
// left and right keys while it is shown, page dots below). A card shows the zone's number,
// name and picture in its colours, and its state: locked (a lock), active (the best progress
// "best / 3" and "Fight!"), passed (a check). Tapping a card starts that zone's run when it
// can be played.
struct LeagueMapParts {
    LeagueSelection* map = nullptr;
    PagingScrollView* view = nullptr;
    Button* back = nullptr;
    std::array<Button*, 5> zones{};
};

class LeagueMapBuilder {
public:
    static LeagueMapParts Build(Engine& engine, Transform* root, MenuController& menu);
};

}  // namespace ab
