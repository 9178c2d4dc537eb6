/*
 * Keeps the two balances in memory and writes the changed one to Preferences on every change. Coin
 * changes in either direction meet in ChangeCoins, which also sends the analytics event; skull
 * changes store the new balance and nothing more. Sums are formed in 64 bits and cut back by
 * Saturate, so a balance can stop at a 32-bit limit but not wrap.
 */
#include "profile/CurrencyManager.h"

#include <algorithm>
#include <limits>
#include <memory>

#include "ads_analytics/ProfileEvents.h"
#include "platform/core/Log.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"

namespace ab {
namespace {

std::unique_ptr<CurrencyManager>& Slot() {
    static std::unique_ptr<CurrencyManager> instance;
    return instance;
}

// Expects a sum already formed in 64 bits; a 32-bit addition would overflow before the clamp could
// act. For example, 2147483640 + 25 = 2147483665 comes back as 2147483647.
std::int32_t Saturate(std::int64_t v) {
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        v, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

}  // namespace

CurrencyManager& CurrencyManager::Instance() {
    if (!Slot()) Slot().reset(new CurrencyManager());
    return *Slot();
}

void CurrencyManager::ResetInstance() {
    Slot().reset();
}

void CurrencyManager::ReloadInstance() {
    if (Slot()) Slot()->ReadStored();
}

CurrencyManager::CurrencyManager() {
    ReadStored();
}

void CurrencyManager::ReadStored() {
    coins_ = Preferences::Instance().GetCoins();
    skulls_ = Preferences::Instance().GetSkulls();
    // The game never stores a negative balance (nothing is spent that is not there); one read
    // from a damaged profile counts as none, so no price is ever paid from a debt.
    if (coins_ < 0) {
        Log::Warn("the stored coins {} are negative; reading them as 0", coins_);
        // Only the copy in memory is corrected; the store keeps the negative number until the next
        // coin change writes over it.
        coins_ = 0;
    }
    if (skulls_ < 0) {
        Log::Warn("the stored skulls {} are negative; reading them as 0", skulls_);
        skulls_ = 0;
    }
}

void CurrencyManager::AddCoins(std::int32_t value, std::string_view category,
                               std::string_view itemId) {
    ChangeCoins(value, category, itemId);
}

void CurrencyManager::SpendCoins(std::int32_t value, std::string_view category,
                                 std::string_view itemId) {
    // Widened before the negation, because the lowest 32-bit value has no positive counterpart in
    // 32 bits.
    ChangeCoins(-std::int64_t{value}, category, itemId);
}

void CurrencyManager::ChangeCoins(std::int64_t delta, std::string_view category,
                                  std::string_view itemId) {
    coins_ = Saturate(std::int64_t{coins_} + delta);
    Preferences::Instance().SetCoins(coins_);
    // The event carries the requested change, not what saturation left of it: 25 coins added at
    // 2147483640 raise the balance by 7 but report 25.
    ProfileEvents::SoftCurrency(category, itemId, Saturate(delta),
                                RankManager::Instance().Rank() + 1);
}

void CurrencyManager::AddSkulls(std::int32_t value) {
    skulls_ = Saturate(std::int64_t{skulls_} + value);
    Preferences::Instance().SetSkulls(skulls_);
}

void CurrencyManager::SpendSkulls(std::int32_t value) {
    skulls_ = Saturate(std::int64_t{skulls_} - value);
    Preferences::Instance().SetSkulls(skulls_);
}

}  // namespace ab
