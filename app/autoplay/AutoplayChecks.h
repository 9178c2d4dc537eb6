#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "platform/core/Mathf.h"

namespace ab {

class ArenaController;
class NavMesh;
class Player;

// The game's own rules, checked while autoplay plays. Each check returns an empty string while
// the rule holds, else what broke (the autoplay stops there and names the battle):
//   coins        never negative; the coins stored always equal the coins the run started with
//                plus what the screens said they paid (result screen, quests, daily reward,
//                videos) minus what they said was spent (prices of items bought, upgrades)
//   experience   the rank experience stored rises by 15 per kill a battle paid for, twice with
//                the double reward
//   combatants   no position is NaN or more than kOffMeshMetres from the navigation mesh; no
//                living bot with a living opponent stays within kStillMetres of one spot for
//                kStillSeconds
class AutoplayChecks {
public:
    static constexpr double kStillSeconds = 10.0;  // game time
    static constexpr float kStillMetres = 0.25f;
    static constexpr float kOffMeshMetres = 1.f;

    // ---- coins ---------------------------------------------------------------------------
    // The run's ledger starts from the coins stored now.
    void StartLedger(std::int32_t storedCoins);
    // A screen said `amount` coins came in (spent ones are negative).
    void Expect(std::int64_t amount);
    std::int64_t expectedCoins() const { return expected_; }
    // The coins stored and held in memory against the ledger.
    std::string CheckCoins(std::int32_t storedCoins, std::int32_t shownCoins) const;

    // ---- rank experience -----------------------------------------------------------------
    // All the experience a rank and its progress stand for (every threshold below, plus the
    // progress).
    static std::int64_t TotalExperience(std::int32_t rank, std::int32_t progress);
    // `before` and `after` are totals; `kills` the kills paid for, `times` 1 or 2.
    static std::string CheckExperience(std::int64_t before, std::int64_t after, int kills,
                                       int times);

    // ---- combatants ----------------------------------------------------------------------
    // Every placed combatant of the match at game time `now`; `mesh` may be null (no check).
    std::string CheckCombatants(const ArenaController& match, const NavMesh* mesh, double now);
    // A new scene: the positions watched so far mean nothing there.
    void ForgetCombatants() { watched_.clear(); }

private:
    struct Watch {
        const Player* player = nullptr;
        Vec3 anchor{0};
        double since = 0;
        bool tracking = false;  // anchor and since are set
        bool seen = false;      // placed and alive in this check
    };
    Watch& WatchOf(const Player* player);

    std::int64_t expected_ = 0;
    std::vector<Watch> watched_;
};

}  // namespace ab
