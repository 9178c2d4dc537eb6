#pragma once

#include <string>
#include <vector>

#include "platform/scene/Ref.h"

namespace ab {

class AutoplaySession;
class Button;
class ItemCell;
class ItemSelection;
struct MenuSceneParts;

// The shopping policy of an autoplay run, played once per menu visit on the weapon screen and
// then the character screen, through their cards and buttons:
//   1. buy the first card in the screen's order that is unlocked, not owned, sold for coins
//      and priced within the coins the screen shows; fight with it when its quality is at least
//      that of the item fought with so far (else pick that one's card again);
//   2. upgrade the item fought with, one level per tap, while its upgrade button shows a price
//      within the coins, at most kUpgradesPerVisit levels;
//   3. Back, which stores the pick.
// Every price comes from the screen (the buy and upgrade buttons' texts) and goes to the
// coin ledger as it is tapped.
class ShopPlayer {
public:
    static constexpr int kUpgradesPerVisit = 3;

    // A new menu visit: shop again.
    void Reset();
    // One step; true while shopping (the menu waits), false once both screens are done.
    bool Act(AutoplaySession& session, const MenuSceneParts& menu);

private:
    enum class Step { Open, Buy, Pick, Upgrade, Close, Done };
    struct Screen {
        ItemSelection* selection = nullptr;
        Button* open = nullptr;
        Button* back = nullptr;
        Button* buy = nullptr;
        Button* upgrade = nullptr;
        std::vector<Button*> cells;
        std::string stored;  // the item fought with, as stored
    };
    Screen ScreenOf(const MenuSceneParts& menu) const;
    bool Select(AutoplaySession& s, const Screen& screen, Button* cell);
    Button* CellNamed(const Screen& screen, const std::string& name) const;
    void StepBuy(AutoplaySession& s, const Screen& screen);
    void StepUpgrade(AutoplaySession& s, const Screen& screen);

    int screen_ = 0;  // 0 weapons, 1 characters, 2 done
    Step step_ = Step::Open;
    Ref<Button> fighter_;  // the card of the item to fight with
    Ref<Button> bought_;   // the card bought this visit, if any
    int upgrades_ = 0;
};

}  // namespace ab
