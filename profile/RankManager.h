#pragma once

#include <cstdint>

namespace ab {

// The account rank: the player's long-term level, raised by experience from kills. Rank is
// 0-based (shown as Rank + 1); Progress is the experience inside the current rank, kept below
// Threshold = BaseXp + ConstXp × Rank after every accumulation. The rank never falls.
//
// A lazily created singleton reading "rank" and "rank_progress" once; ResetInstance() drops it
// so the next Instance() reads the store again. Main thread only.
class RankManager {
public:
    static constexpr std::int32_t BaseXp = 100;  // experience to leave rank 0
    static constexpr std::int32_t ConstXp = 50;  // added per rank
    static constexpr std::int32_t KillXp = 15;   // per kill in battle

    static RankManager& Instance();
    static void ResetInstance();
    // Reads the store again into the live instance, if there is one (after a change that was
    // not stored); references to it stay valid.
    static void ReloadInstance();

    std::int32_t Rank() const { return rank_; }
    std::int32_t Progress() const { return progress_; }
    std::int32_t Threshold() const { return threshold_; }

    // The battle's account experience for the combatant's kill count.
    static std::int32_t CalculateXp(std::int32_t kills) { return kills * KillXp; }
    // The experience needed to leave `rank`.
    static std::int32_t ThresholdOf(std::int32_t rank);

    // Adds `xp` (>= 0), raising the rank as often as the experience allows (an exact fill
    // counts), stores "rank" and "rank_progress", and tells whether a rank was gained.
    bool AccumulateXp(std::int32_t xp);

private:
    RankManager();
    void ReadStored();

    std::int32_t rank_ = 0;
    std::int32_t progress_ = 0;
    std::int32_t threshold_ = BaseXp;
};

}  // namespace ab
