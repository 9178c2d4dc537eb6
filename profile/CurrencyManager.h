#pragma once

#include <cstdint>
#include <string_view>

namespace ab {

// The player's two balances. Every change is stored before the call returns; every coin
// movement is reported as the analytics event "soft_currency" ("category", "item_id", "value"
// — the signed change — and "account_level" = rank + 1). Skull changes are not reported.
// Balances are not bounded below: callers check before spending. Sums saturate at the 32-bit
// limits instead of wrapping.
//
// A lazily created singleton reading "coins" and "skulls" once; ResetInstance() drops it so the
// next Instance() reads the store again. Main thread only.
class CurrencyManager {
public:
    static constexpr std::int32_t KillCoins = 25;     // per kill in battle
    static constexpr std::int32_t ChestCoins = 40;    // per chest broken
    static constexpr std::int32_t QuestReward = 250;  // per quest collected
    static constexpr std::int32_t RewardedADs = 300;  // per rewarded video watched for coins

    static CurrencyManager& Instance();
    static void ResetInstance();
    // Reads the store again into the live instance, if there is one (after a change that was
    // not stored); references to it stay valid.
    static void ReloadInstance();

    std::int32_t Coins() const { return coins_; }
    std::int32_t Skulls() const { return skulls_; }

    void AddCoins(std::int32_t value, std::string_view category, std::string_view itemId);
    // `value` is the positive price; the report carries its negation.
    void SpendCoins(std::int32_t value, std::string_view category, std::string_view itemId);
    void AddSkulls(std::int32_t value);
    void SpendSkulls(std::int32_t value);

private:
    CurrencyManager();
    void ReadStored();
    void ChangeCoins(std::int64_t delta, std::string_view category, std::string_view itemId);

    std::int32_t coins_ = 0;
    std::int32_t skulls_ = 0;
};

}  // namespace ab
