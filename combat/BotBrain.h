#pragma once

#include "platform/scene/Component.h"

namespace ab {

// The behaviour that drives a bot combatant, as the match controller knows it. The bots library
// derives its controller from this; the arena's scene builder gives the match controller a
// factory (ArenaController::botBrainFactory) that adds one to a combatant object.
class BotBrain : public Component {
public:
    // How death-match bots grow with the user's kills.
    static constexpr int LevelImprovementBaseOnKills = 5;   // one combatant level per 5 kills
    static constexpr int EquipImprovementBaseOnKills = 10;  // one gear level per 10 kills

    // (Re)starts the bot's behaviour: called when it starts and when a pooled bot object is
    // placed again.
    virtual void Init() = 0;
};

}  // namespace ab
