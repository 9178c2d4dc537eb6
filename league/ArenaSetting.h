#pragma once

#include "profile/Quality.h"

namespace ab {

// The tuning of one league stage (one arena of one zone of one league), authored in
// data/league.json and validated by LeagueTuning. Plain record; copied freely.
struct ArenaSetting {
    // Combatants in the stage, the user included (>= 7). At most min(16, players - 5) exist at
    // once; the stage is cleared when players minus the deaths so far is at most 1.
    int players = 0;
    // A bot's level is the larger of the user's current level and this (>= 1 in the data).
    int startLevel = 0;
    // Bots' character and weapon records are drawn among qualities in [minQuality, maxQuality].
    Quality minQuality = Quality::Common;
    Quality maxQuality = Quality::Common;
    // Upgrade levels of a bot's gear: the character gets equipPoints / 2, the weapon the rest.
    int equipPoints = 0;
    // Multipliers handed to the user's combatant only (bots always get 1, 1, 1): how much of
    // incoming hit damage, ability damage and stun the user takes. Higher is harder.
    float damageMod = 1.f;
    float abilityDamageMod = 1.f;
    float stunMod = 1.f;

    bool operator==(const ArenaSetting&) const = default;
};

}  // namespace ab
