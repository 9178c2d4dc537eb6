#pragma once

#include <memory>

#include "battle_ui/BattleFlowBuilder.h"

namespace ab {

class HeadlessArena;
struct BattleFlowHooks;

// What a battle on screen shows beyond the headless world, added to an arena scene while it is
// being built (HeadlessArena::dress): the battle HUD and the battle flow (top HUD, in-battle
// menu, revive and bonus offers, result screen, rank-up window, on the "GameController"), the
// follow camera with see-through walls and obstacles, the vendors' labels, the camera's audio
// listener, and on the level-up panel the title, the card keys and the text font of the
// player's language. `interactive` (the windowed game, not the screenshot's autopilot) adds
// the level-up keys. `hooks` are the flow's videos, scene changes and click (none: see
// BattleFlowHooks).
class BattleDressing {
public:
    static BattleFlowBuilder::Flow Apply(HeadlessArena& world, bool interactive,
                                         std::shared_ptr<const BattleFlowHooks> hooks = nullptr);
};

}  // namespace ab
