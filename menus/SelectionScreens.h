#pragma once

#include <vector>

namespace ab {

class Button;
class Engine;
class ItemCell;
class ItemSelection;
class MenuController;
class NotEnoughCoins;
class Transform;

// The character and weapon screens, built under `root` (the screens' safe area), hidden until
// the menu opens them. Each screen: a back button and the screen's title, the coin balance, a
// grid of item cards (one per catalogue record, in catalogue order, named after it), and a
// details panel for the selected item with its name and quality, its perk cells, the level and
// upgrade button (gain and price), the buy button (price), the unlock note and the
// maximum-level note. The character shows on the left of the screen (the menu's rig on its
// showroom stage); dragging there turns it.
//
// A card: the item's portrait (ItemIcons) on a card in its quality's colour, its name and
// quality; a rank lock with the unlock rank over it while locked; a price band (coins, or the
// daily-reward mark) while not owned; a gold frame while selected.
struct SelectionScreenParts {
    ItemSelection* screen = nullptr;
    Button* back = nullptr;
    Button* buy = nullptr;
    Button* upgrade = nullptr;
    std::vector<ItemCell*> cells;  // in display order
    std::vector<Button*> cellButtons;
};

class SelectionScreens {
public:
    static SelectionScreenParts BuildCharacters(Engine& engine, Transform* root,
                                                MenuController& menu, NotEnoughCoins* shortage);
    static SelectionScreenParts BuildWeapons(Engine& engine, Transform* root, MenuController& menu,
                                             NotEnoughCoins* shortage);
};

}  // namespace ab
