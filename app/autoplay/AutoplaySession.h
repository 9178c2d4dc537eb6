#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "app/autoplay/AutoplayChecks.h"
#include "app/autoplay/AutoplayOptions.h"
#include "app/autoplay/UiTap.h"

namespace ab {

class Button;
class GameWorld;

// What the screens of one autoplay run share: the world and the finger (UiTap), the checks
// and the coin ledger, the battle under way and those played, and the first failure, which
// ends the run. The screens' players (AdPlayer, MenuPlayer, BattlePlayer …) act through it.
//
// Coin bookkeeping: a screen that says it pays or charges coins calls Expect with the amount
// it shows, right when its button is tapped; the stored coins are compared with the ledger
// after the frame that carried the tap (and at every battle's end).
class AutoplaySession {
public:
    AutoplaySession(GameWorld& world, AutoplayOptions options);

    GameWorld& world;
    const AutoplayOptions options;
    UiTap finger;
    AutoplayChecks checks;
    std::function<void(const BattleRecord&)> onBattle;  // each finished battle

    // ---- acting ----------------------------------------------------------------------------
    // Taps `button` (null: not built); false when it cannot be tapped now, remembering why.
    bool Tap(const Button* button);
    void Back();
    // Waiting for `why` (no progress): the watchdog names it if the wait never ends.
    void Wait(std::string why) { lastObstacle_ = std::move(why); }
    // Something moved on (a tap landed, a screen opened, the fight goes on): the watchdog's
    // idle time starts again.
    void Progressed();
    double idleSeconds() const;
    const std::string& lastObstacle() const { return lastObstacle_; }
    // Game time now (seconds).
    static double Now();

    // ---- failure ---------------------------------------------------------------------------
    // Ends the run with `message`, prefixed with the battle under way or the last one played.
    void Fail(const std::string& message);
    bool failed() const { return error_.has_value(); }
    const std::string& error() const { return *error_; }

    // ---- coins -----------------------------------------------------------------------------
    // `amount` coins came in (negative: spent) through the screen `what`, checked after the
    // next frame.
    void Expect(std::int64_t amount, std::string what);
    // Counts the coins the screens of the menu paid or charged into the next battle's record.
    void CountMenuCoins(std::int64_t amount, MenuCoins source);
    // An item bought in the menu, for the next battle's record.
    void CountPurchase(std::string name) { bought_.push_back(std::move(name)); }
    // Called after every frame: the deferred coin check.
    void AfterFrame();
    // Compares the stored coins with the ledger now; false (and failed) when they differ.
    bool VerifyCoins(const std::string& after);
    static std::int32_t StoredCoins();
    static std::int64_t StoredExperience();

    // ---- battles ---------------------------------------------------------------------------
    // The mode the next battle should be, by the run's options.
    Mode NextMode() const;
    int battlesStarted() const { return static_cast<int>(battles_.size()) + (battle_ ? 1 : 0); }
    int battlesDone() const { return static_cast<int>(battles_.size()); }
    bool done() const { return battlesDone() >= options.battles && !battle_; }
    // The last battle of the run is under way.
    bool lastBattle() const { return battlesStarted() >= options.battles; }
    void BeginBattle(Mode mode, std::string note = {});
    BattleRecord* battle() { return battle_ ? &*battle_ : nullptr; }
    // The result screen paid `kills` kills and `coins` coins (the first payment, `times` 1, or
    // with the double reward 2): checks the ledger and the rank experience.
    bool CheckPayment(int kills, std::int64_t coins, int times);
    void EndBattle();
    const std::vector<BattleRecord>& battles() const { return battles_; }

private:
    std::string Where() const;
    // The shop as the battle left it: items owned and unlocked, the next item and what the
    // balance affords.
    static void NoteShop(BattleRecord& r, int rank);

    double lastProgress_ = 0;
    std::string lastObstacle_;
    std::optional<std::string> error_;
    std::optional<std::string> pendingCheck_;
    std::optional<BattleRecord> battle_;
    std::vector<BattleRecord> battles_;
    double battleStart_ = 0;
    std::int64_t experienceBefore_ = 0;
    std::array<long long, 5> menuCoins_{};  // by MenuCoins, spending as positive amounts
    std::vector<std::string> bought_;
    double runStart_ = 0;
};

}  // namespace ab
