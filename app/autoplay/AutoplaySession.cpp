/*
 * Holds the state that the screen players of one run act through and keeps two accounts of it. The
 * first is time: a landed tap or other progress restarts the idle clock that the frame loop
 * watches. The second is money: Expect books an amount in the ledger, and AfterFrame compares
 * ledger, stored coins and coins in memory once the frame has run. A battle is opened by
 * BeginBattle, paid through CheckPayment and closed by EndBattle, in that order, since each relies
 * on values the one before stored.
 */
#include "app/autoplay/AutoplaySession.h"

#include "app/GameWorld.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "profile/CurrencyManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {

AutoplaySession::AutoplaySession(GameWorld& w, AutoplayOptions o)
    : world(w), options(o), finger(w.engine(), w.input()) {
    checks.StartLedger(StoredCoins());
    lastProgress_ = Now();
}

double AutoplaySession::Now() {
    return Time::timeAsDouble();
}

bool AutoplaySession::Tap(const Button* button) {
    if (!button) {
        lastObstacle_ = "a button the screen should have is missing";
        return false;
    }
    // The finger answers with an empty string when the tap landed, otherwise with the reason,
    // which is kept for the watchdog's message.
    std::string why = finger.Tap(*button);
    if (!why.empty()) {
        lastObstacle_ = std::move(why);
        return false;
    }
    Progressed();
    return true;
}

void AutoplaySession::Back() {
    finger.Back();
    Progressed();
}

void AutoplaySession::Progressed() {
    lastProgress_ = Now();
    lastObstacle_.clear();
}

double AutoplaySession::idleSeconds() const {
    return Now() - lastProgress_;
}

std::string AutoplaySession::Where() const {
    if (battle_)
        return "battle " + std::to_string(battle_->number) +
               (battle_->arenas.empty() ? std::string() : " (" + battle_->arenas.back() + ")");
    if (battles_.empty()) return "before the first battle";
    return "after battle " + std::to_string(battles_.back().number);
}

void AutoplaySession::Fail(const std::string& message) {
    // Only the first failure is kept, because later ones may just follow from it.
    if (!error_) error_ = Where() + ": " + message;
}

std::int32_t AutoplaySession::StoredCoins() {
    return Preferences::Instance().GetCoins();
}

std::int64_t AutoplaySession::StoredExperience() {
    Preferences& prefs = Preferences::Instance();
    return AutoplayChecks::TotalExperience(prefs.GetRank(), prefs.GetRankProgress());
}

// The ledger changes at once, but the comparison waits for AfterFrame, so the game has a frame to
// handle the tap.
void AutoplaySession::Expect(std::int64_t amount, std::string what) {
    checks.Expect(amount);
    pendingCheck_ = std::move(what);
}

// Spending is stored as a positive sum: an amount of -50 raises menuSpent_ by 50.
void AutoplaySession::CountMenuCoins(std::int64_t amount) {
    if (amount >= 0)
        menuIncome_ += amount;
    else
        menuSpent_ -= amount;
}

void AutoplaySession::AfterFrame() {
    if (!pendingCheck_) {
        // Cheap every frame: what the game holds in memory never goes below zero.
        if (const std::int32_t held = CurrencyManager::Instance().Coins(); held < 0)
            Fail("the coins went negative (" + std::to_string(held) + ")");
        return;
    }
    const std::string after = std::move(*pendingCheck_);
    // A moved-from optional still holds a value, so without the reset the check would run again on
    // every later frame.
    pendingCheck_.reset();
    VerifyCoins(after);
}

bool AutoplaySession::VerifyCoins(const std::string& after) {
    const std::string broken =
        checks.CheckCoins(StoredCoins(), CurrencyManager::Instance().Coins());
    if (broken.empty()) return true;
    Fail(after + ": " + broken);
    return false;
}

Mode AutoplaySession::NextMode() const {
    switch (options.mode) {
        case AutoplayMode::DeathMatch:
            return Mode::DeathMatch;
        case AutoplayMode::League:
            return Mode::League;
        case AutoplayMode::Mixed:
            break;
    }
    // Mixed runs alternate, starting with a death match: 0 battles started gives DeathMatch, 1
    // gives League.
    return battlesStarted() % 2 == 0 ? Mode::DeathMatch : Mode::League;
}

void AutoplaySession::BeginBattle(Mode mode, std::string note) {
    // On a mismatch no record is opened, so battle() stays null.
    if (!VerifyCoins("before the battle")) return;
    BattleRecord r;
    r.number = battlesDone() + 1;
    r.mode = mode;
    r.note = std::move(note);
    r.menuIncome = menuIncome_;
    r.menuSpent = menuSpent_;
    menuIncome_ = menuSpent_ = 0;
    battle_ = std::move(r);
    battleStart_ = Now();
    experienceBefore_ = StoredExperience();
}

bool AutoplaySession::CheckPayment(int kills, std::int64_t coins, int times) {
    if (!battle_) return false;
    // The second call passes the total, not the extra: 40 coins first and then 80 with `times` 2
    // books 40 more.
    const std::int64_t paidNow = times == 1 ? coins : coins - battle_->coinsPaid;
    checks.Expect(paidNow);
    battle_->coinsPaid = coins;
    battle_->kills = kills;
    battle_->experiencePaid = std::int64_t{RankManager::CalculateXp(kills)} * times;
    if (!VerifyCoins(times == 1 ? "the result screen's payment" : "the double reward"))
        return false;
    const std::string broken =
        AutoplayChecks::CheckExperience(experienceBefore_, StoredExperience(), kills, times);
    if (!broken.empty()) {
        Fail(broken);
        return false;
    }
    return true;
}

void AutoplaySession::EndBattle() {
    if (!battle_) return;
    if (!VerifyCoins("at the end of the battle")) return;
    battle_->balance = StoredCoins();
    battle_->rank = Preferences::Instance().GetRank() + 1;
    battle_->seconds = Now() - battleStart_;
    battles_.push_back(std::move(*battle_));
    // Cleared before the callback, so a listener already finds the battle in battles() and none
    // under way.
    battle_.reset();
    if (onBattle) onBattle(battles_.back());
}

}  // namespace ab
