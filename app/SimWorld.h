#pragma once

#include <memory>
#include <string>
#include <vector>

#include "app/Autopilot.h"
#include "app/HeadlessArena.h"

namespace ab {

class ArenaContent;

// A seeded death-match arena on a fresh in-memory profile, with the user on autopilot. When the
// user dies it is revived two seconds later, as an accepted revive offer does, so a run keeps
// its full field for as long as it is stepped.
class SimWorld {
public:
    // `crowdCapacity`: navigation agents the crowd holds (at least the field's size).
    SimWorld(std::shared_ptr<const ArenaContent> content, const std::string& scene,
             int crowdCapacity = 64, std::uint64_t seed = 1);
    ~SimWorld();

    // Grows the field to `combatants` (above the match's 16) with extra pooled combatant
    // objects placed as bots at scattered spawn points: a benchmark-only field size. A grown
    // field is kept full: every bot back in the pool is placed again in the same frame.
    void Grow(int combatants);
    // One frame: the autopilot's input, the frame, and the revive when it is due.
    void Frame();
    int Combatants() const;       // combatant objects of the field, placed or pooled
    int AliveCombatants() const;  // placed and not dead, the user included
    HeadlessArena& arena() { return *world_; }

private:
    void TopUp();

    std::unique_ptr<HeadlessArena> world_;
    std::unique_ptr<Autopilot> pilot_;
    double diedAt_ = -1;
    int extra_ = 0;                   // combatant objects beyond the match's own pool
    std::vector<std::string> nicks_;  // scratch of TopUp: the field's nicknames
};

}  // namespace ab
