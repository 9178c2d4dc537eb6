#pragma once

#include "combat/ArenaController.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

// The windowed game's end of a death match: once the user's combatant has died, this object's
// child "Banner" shows the defeat and the keys that go on ([R] restart, [Esc] quit). A death
// match has no revive offer or result screen in the windowed game.
class DefeatBanner : public Component {
public:
    Ref<ArenaController> arena;
    Ref<GameObject> banner;

    void Update() override;
};

}  // namespace ab
