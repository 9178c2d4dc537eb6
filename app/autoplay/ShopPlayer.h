#pragma once

#include <string>
#include <vector>

#include "app/autoplay/AutoplayPolicy.h"
#include "platform/scene/Ref.h"

namespace ab {

class AutoplaySession;
class Button;
class ItemCell;
class ItemSelection;
struct MenuSceneParts;

// The shopping of an autoplay run, played once per menu visit on the weapon screen and then
// the character screen, through their cards and buttons, by the run's policy:
//   shopping "value" (the default): while the purchase or upgrade that adds the most fighting
//      power per coin (LoadoutScore::Purchases, over both screens) is one of this screen's and
//      its price is within the coins shown, select its card and tap buy or upgrade; once the
//      best value costs more than the coins, the player saves up for it and spends nothing
//      more this visit;
//   shopping "first": buy the first card in the screen's order that is unlocked, not owned,
//      sold for coins and priced within the coins; then upgrade the item fought with, one
//      level per tap, while its upgrade price is within the coins;
//   then pick the item to fight with: loadout "best" (the default), the owned item of the
//      owned pair with the highest LoadoutScore; loadout "newest", the item bought this visit
//      when its quality is at least that of the one fought with so far;
//   Back, which stores the pick.
// Upgrades stop after the policy's upgrades_per_visit levels per screen. Every price comes
// from the screen (the buy and upgrade buttons' texts) and goes to the coin ledger as it is
// tapped, and what was spent is counted by kind (buying, upgrading) into the next battle.
class ShopPlayer {
public:
    explicit ShopPlayer(const AutoplayPolicy& policy) : policy_(policy) {}

    // A new menu visit: shop again.
    void Reset();
    // One step; true while shopping (the menu waits), false once both screens are done.
    bool Act(AutoplaySession& session, const MenuSceneParts& menu);

private:
    enum class Step { Open, Value, Buy, Pick, Upgrade, Close };
    struct Screen {
        bool weapons = false;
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
    long long CoinsShown(const Screen& screen) const;
    // After a buy tap: the card must be owned now.
    bool CheckBought(AutoplaySession& s);
    void StepValue(AutoplaySession& s, const Screen& screen);
    void StepBuy(AutoplaySession& s, const Screen& screen);
    void StepPick(AutoplaySession& s, const Screen& screen);
    void StepUpgrade(AutoplaySession& s, const Screen& screen);
    bool TapBuy(AutoplaySession& s, const Screen& screen, Button* card);
    bool TapUpgrade(AutoplaySession& s, const Screen& screen, long long price);

    const AutoplayPolicy& policy_;
    int screen_ = 0;  // 0 weapons, 1 characters, 2 done
    Step step_ = Step::Open;
    Ref<Button> fighter_;  // the card of the item to fight with
    Ref<Button> bought_;   // the card whose buy button was tapped last, until checked
    int upgrades_ = 0;
    bool saving_ = false;  // the best value is beyond the coins: nothing more this visit
};

}  // namespace ab
