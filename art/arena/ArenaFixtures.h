#pragma once

#include "art/arena/ArenaTheme.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// The looks of an arena's fixtures: chests, rune pedestals, the bonus island's vendors and
// portal. Each is built under `parent` at its origin (move the root where it belongs), stands on
// y = 0 and faces +Z. Sizes are world units.
class ArenaFixtures {
public:
    enum class VendorLook {
        Healer,  // green-robed herbalist with potions on the counter
        Trader,  // blue-robed merchant with scrolls and a coin chest
    };

    // A treasure chest about 0.9 wide: wooden body, rounded lid on a hinge, metal bands and a
    // lock, gold inside, coins and sparks for the opening. Its ChestMotion plays the chest's
    // animator ("Hit", "Open") when the object above the model has one.
    static GameObject* BuildChest(Engine& engine, Transform* parent, const ArenaTheme& theme);
    // A stone pedestal about 0.8 high with a glowing ring where runes appear.
    static GameObject* BuildRunePedestal(Engine& engine, Transform* parent,
                                         const ArenaTheme& theme);
    // A vendor standing behind a market stall with an awning. The figure's "Head" joint is
    // a good anchor for its name label.
    static GameObject* BuildVendor(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                   VendorLook look);
    // A stone arch about 3 high with a swirling glow inside and rising sparks.
    static GameObject* BuildPortal(Engine& engine, Transform* parent, const ArenaTheme& theme);
};

}  // namespace ab
