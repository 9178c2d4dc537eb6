#pragma once

#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "platform/scene/Ref.h"

namespace ab {

class ArenaController;
class Player;
class PlayerInfo;

// One record per combatant placement of a run, the user's and every bot's, kept also after
// the combatant died and its pooled object was reused for another bot: a placement is known by
// the PlayerInfo it was given, so its counters outlive the object's next life.
class PlacementLog {
public:
    struct Row {
        std::string nick, tag;
        int level = 0, kills = 0, coins = 0, chests = 0, damageDone = 0, healed = 0, runes = 0;
        std::vector<std::string> abilities;  // keys, in the order gained
        bool alive = false;
    };

    // Notes every combatant on the field not seen before (call after every frame).
    void Observe(const ArenaController& arena);
    // Every placement in the order first seen (the user first).
    std::vector<Row> Rows() const;
    size_t size() const { return records_.size(); }

private:
    struct Record {
        std::shared_ptr<PlayerInfo> info;
        Ref<Player> player;
    };
    std::vector<Record> records_;                 // the output order
    std::unordered_set<const PlayerInfo*> seen_;  // lookups only, never iterated
};

}  // namespace ab
