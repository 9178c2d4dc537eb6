#pragma once

#include <array>
#include <string>
#include <vector>

#include "app/autoplay/AutoplayPolicy.h"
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
    AutoplayPolicy policy;
    // The autopilot's stick in one of its directions (Autopilot::coarseStick): a run recorded
    // with --record, whose replays stay small.
    bool coarseStick = false;
};

// Where the menu's coins between two battles came from or went.
enum class MenuCoins { DailyReward, Quest, Video, Buying, Upgrading };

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
    long long dailyIncome = 0, questIncome = 0, videoIncome = 0;
    long long buySpent = 0, upgradeSpent = 0;
    std::vector<std::string> bought;  // items bought, in order
    std::string note;                 // why the battle is not the mode asked for, if it is not

    // What the user fought with (levels shown from 1).
    std::string character, weapon;
    int characterLevel = 0, weaponLevel = 0;
    // The profile after the battle.
    int rankProgress = 0;
    int leagueAfter = 1;    // shown from 1; 4 once every league is passed
    int zonesPassed = 0;    // of that league
    int itemsOwned = 0;     // characters and weapons
    int itemsUnlocked = 0;  // whose unlock rank the account has reached
    // The cheapest item sold for coins that is unlocked and not owned (else the next one a
    // rank unlocks, not affordable then); empty when every such item is owned.
    std::string nextItem;
    int nextItemPrice = 0;
    bool nextAffordable = false;
    // Per quality (Common … Legend): some unlocked item of it sold for coins and not owned
    // costs at most the balance.
    std::array<bool, 4> affordable{};
    double runSeconds = 0;  // game time since the run began, at the battle's end
};

}  // namespace ab
