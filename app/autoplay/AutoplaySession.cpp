/*
 * Keeps the books of a run. The ledger starts at the stored coins; amounts announced through
 * Expect move it, and AfterFrame compares it with the profile once the frame has run. Between
 * battles the menu's coins and purchases gather in menuCoins_ and bought_, which BeginBattle moves
 * into a new record. CheckPayment then checks what the result screen paid, and EndBattle completes
 * the record and hands it to onBattle. A failed comparison goes to Fail, which keeps the first
 * message.
 */
#include "app/autoplay/AutoplaySession.h"

#include "app/GameWorld.h"
#include "menus/ItemCell.h"
#include "platform/core/Time.h"
#include "platform/ui/Button.h"
#include "profile/ArmoryManager.h"
#include "profile/CurrencyManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {

AutoplaySession::AutoplaySession(GameWorld& w, AutoplayOptions o)
    : world(w), options(o), finger(w.engine(), w.input()) {
    checks.StartLedger(StoredCoins());
    lastProgress_ = runStart_ = Now();
}

// Needs r.balance filled in beforehand, and the rank as stored (from 0), not the one shown in the
// record.
void AutoplaySession::NoteShop(BattleRecord& r, int rank) {
    const ArmoryManager& armory = ArmoryManager::Instance();
    const std::int64_t balance = r.balance;
    const ItemRecord* next = nullptr;  // unlocked first, then the lowest unlock rank
    std::vector<ItemRecord> items;
    for (const CharacterData& c : armory.charactersData().data)
        items.push_back(ItemRecord::From(&c, c.name));
    for (const WeaponData& w : armory.weaponsData().data)
        items.push_back(ItemRecord::From(&w, w.name));
    r.itemsOwned = r.itemsUnlocked = 0;
    r.affordable = {};
    for (const ItemRecord& item : items) {
        r.itemsOwned += item.isOpened;
        const bool unlocked = item.rank <= rank;
        r.itemsUnlocked += unlocked;
        // Owned items and those with another source still count in the totals above, but cannot be
        // the next item or affordable.
        if (item.isOpened || item.source != ItemSource::Rank) continue;
        if (unlocked && item.price <= balance)
            r.affordable[static_cast<size_t>(item.quality)] = true;
        // Unlocked items share the key 0 and so compare by price alone; locked ones follow by
        // unlock rank. At rank 3, items of (rank, price) (1, 500), (3, 200) and (5, 100) get the
        // keys (0, 500), (0, 200) and (5, 100), so the second is next although the third is
        // cheaper.
        const auto key = [rank](const ItemRecord& i) {
            return std::pair{i.rank <= rank ? 0 : i.rank, i.price};
        };
        if (!next || key(item) < key(*next)) next = &item;
    }
    r.nextItem = next ? next->name : std::string();
    r.nextItemPrice = next ? next->price : 0;
    r.nextAffordable = next && next->rank <= rank && next->price <= balance;
}

double AutoplaySession::Now() {
    return Time::timeAsDouble();
}

// A refused tap leaves the idle time running and keeps the reason, so a caller can try again next
// frame until the watchdog ends the run.
bool AutoplaySession::Tap(const Button* button) {
    if (!button) {
        lastObstacle_ = "a button the screen should have is missing";
        return false;
    }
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

// Later failures are dropped, since they may just follow from the first.
void AutoplaySession::Fail(const std::string& message) {
    if (!error_) error_ = Where() + ": " + message;
}

std::int32_t AutoplaySession::StoredCoins() {
    return Preferences::Instance().GetCoins();
}

std::int64_t AutoplaySession::StoredExperience() {
    Preferences& prefs = Preferences::Instance();
    return AutoplayChecks::TotalExperience(prefs.GetRank(), prefs.GetRankProgress());
}

// The ledger moves at once but the comparison waits for AfterFrame, because the game handles the
// tap in the frame still to come.
void AutoplaySession::Expect(std::int64_t amount, std::string what) {
    checks.Expect(amount);
    pendingCheck_ = std::move(what);
}

void AutoplaySession::CountMenuCoins(std::int64_t amount, MenuCoins source) {
    menuCoins_[static_cast<size_t>(source)] += amount < 0 ? -amount : amount;
}

void AutoplaySession::AfterFrame() {
    if (!pendingCheck_) {
        // Cheap every frame: what the game holds in memory never goes below zero.
        if (const std::int32_t held = CurrencyManager::Instance().Coins(); held < 0)
            Fail("the coins went negative (" + std::to_string(held) + ")");
        return;
    }
    // Taken out and cleared first, so that one Expect leads to one comparison.
    const std::string after = std::move(*pendingCheck_);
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
    // The battle under way counts too, so this is to be asked before BeginBattle: with none
    // started it gives a deathmatch, with one a league battle.
    return battlesStarted() % 2 == 0 ? Mode::DeathMatch : Mode::League;
}

void AutoplaySession::BeginBattle(Mode mode, std::string note) {
    // On a mismatch no battle is opened, and the menu's totals stay where they are.
    if (!VerifyCoins("before the battle")) return;
    BattleRecord r;
    r.number = battlesDone() + 1;
    r.mode = mode;
    r.note = std::move(note);
    const auto coins = [this](MenuCoins c) { return menuCoins_[static_cast<size_t>(c)]; };
    r.dailyIncome = coins(MenuCoins::DailyReward);
    r.questIncome = coins(MenuCoins::Quest);
    r.videoIncome = coins(MenuCoins::Video);
    r.buySpent = coins(MenuCoins::Buying);
    r.upgradeSpent = coins(MenuCoins::Upgrading);
    r.menuIncome = r.dailyIncome + r.questIncome + r.videoIncome;
    r.menuSpent = r.buySpent + r.upgradeSpent;
    r.bought = std::move(bought_);
    menuCoins_ = {};
    bought_.clear();
    Preferences& prefs = Preferences::Instance();
    r.character = prefs.GetCharacter();
    r.weapon = prefs.GetWeapon();
    // Levels are stored from 0 and reported from 1; an unknown name leaves the record's default.
    if (const CharacterData* c = ArmoryManager::Instance().GetCharacterData(r.character))
        r.characterLevel = c->lvl + 1;
    if (const WeaponData* w = ArmoryManager::Instance().GetWeaponData(r.weapon))
        r.weaponLevel = w->lvl + 1;
    battle_ = std::move(r);
    battleStart_ = Now();
    experienceBefore_ = StoredExperience();
}

// `coins` is the whole amount shown, not the increase. A first payment of 120 expects 120; doubled
// to 240 with `times` 2, it expects 240 - 120 = 120 more. Experience is instead measured from the
// battle's start, so it is checked against the kills' worth times `times`.
bool AutoplaySession::CheckPayment(int kills, std::int64_t coins, int times) {
    if (!battle_) return false;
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
    Preferences& prefs = Preferences::Instance();
    // Set before NoteShop, which judges prices by it.
    battle_->balance = StoredCoins();
    battle_->rank = prefs.GetRank() + 1;
    battle_->rankProgress = prefs.GetRankProgress();
    battle_->leagueAfter = prefs.GetLeague() + 1;
    battle_->zonesPassed = prefs.GetZone();
    battle_->seconds = Now() - battleStart_;
    battle_->runSeconds = Now() - runStart_;
    NoteShop(*battle_, prefs.GetRank());
    battles_.push_back(std::move(*battle_));
    // Moving the record out leaves the optional engaged; without the reset the battle would still
    // count as under way and done() would stay false.
    battle_.reset();
    if (onBattle) onBattle(battles_.back());
}

}  // namespace ab
