#pragma once

#include <string>
#include <vector>

#include "combat/Mode.h"

namespace ab {

// Which battles an autoplay run plays: Death matches only, league zone runs only (Death
// matches instead while the League button is still locked), or the two in turn starting with
// a Death match.
enum class AutoplayMode { DeathMatch, League, Mixed };

struct AutoplayOptions {
    int battles = 1;
    AutoplayMode mode = AutoplayMode::DeathMatch;
    int daysPerBattle = 0;  // whole days the clock skips after each battle
    // Game seconds in one arena after which the player stops defending itself, so that every
    // battle ends (a careful autopilot can outlast a Death match for a long time).
    double giveUpSeconds = 180.0;
};

// One battle as autoplay played it: from the tap that started it (the Death-match button, a
// zone card, or Restart) to the result screen's way out. A league battle is one zone run,
// over up to three arenas. Coins and experience are what the result screen paid, the double
// reward included; rank is shown from 1.
struct BattleRecord {
    int number = 0;  // from 1
    Mode mode = Mode::DeathMatch;
    std::vector<std::string> arenas;  // the scenes played, in order
    int league = 0, zone = 0;         // a league run's, from 1
    std::string result;               // "died", "won" or "lost"
    bool revived = false;
    bool doubled = false;
    int kills = 0;
    int level = 0;  // the user's battle level at the end
    long long coinsPaid = 0;
    long long experiencePaid = 0;
    int rank = 0;
    long long balance = 0;  // coins stored after the battle
    double seconds = 0;     // game time
    // In the menu before this battle (since the previous one).
    long long menuIncome = 0;  // daily reward, quests, videos for coins
    long long menuSpent = 0;   // items bought and upgraded
    std::string note;          // why the battle is not the mode asked for, if it is not
};

}  // namespace ab
