#include "app/PlacementLog.h"

#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"

namespace ab {

void PlacementLog::Observe(const ArenaController& arena) {
    auto note = [this](Player* p) {
        if (!p || !p->Info) return;
        if (seen_.insert(p->Info.get()).second) records_.push_back({p->Info, p});
    };
    note(arena.Player());  // the user's row comes first
    for (Player* p : arena.Players())
        note(p);
}

std::vector<PlacementLog::Row> PlacementLog::Rows() const {
    std::vector<Row> rows;
    rows.reserve(records_.size());
    for (const Record& r : records_) {
        const PlayerInfo& i = *r.info;
        const Player* p = r.player.get();
        // The object may wear another bot by now: then this placement is over.
        const bool alive = p && p->Info == r.info && !p->IsDead;
        rows.push_back({i.nick, i.tag, i.Level, i.Kills, i.Coins, i.Chests, i.DamageDone, i.Healed,
                        i.Runes, i.AbilitiesKeys, alive});
    }
    return rows;
}

}  // namespace ab
