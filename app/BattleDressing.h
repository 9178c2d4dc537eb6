#pragma once

#include "battle_ui/BattleHudBuilder.h"

namespace ab {

class HeadlessArena;

// What a battle on screen shows beyond the headless world, added to a freshly loaded arena
// scene: the battle HUD (kill feed, stage flags, zone notice, the "GameController" object),
// the follow camera with see-through walls and obstacles, the vendors' labels, the camera's
// audio listener, and on the level-up panel the title, the card keys and the text font of the
// player's language. `interactive` (the windowed game, not the screenshot's autopilot) adds
// the level-up keys. With `battleFlow` the battle flow (BattleFlowWiring) comes next: the
// "GameController" object is left to its GameController, which opens the level-up offers;
// without it a KillFeedListener there feeds the kill feed and the level-up keys open the offers.
class BattleDressing {
public:
    static BattleHudBuilder::Hud Apply(HeadlessArena& world, bool interactive,
                                       bool battleFlow = false);
};

}  // namespace ab
