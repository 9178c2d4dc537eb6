#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/core/TextFormat.h"

namespace ab {

// The profile and menu events of the analytics catalogue: coin income and spending, item
// upgrades, daily logins, the reminder that opened the game, the rating dialog and the two
// settings toggles. None is flushed: they wait for the next flush. "account_level" is always
// the caller's Rank + 1 (AnalyticsProfile::AccountLevel() above the profile). Numbers are 32-bit.
// Main thread only.
//
// Item texts: ItemName gives "{0:G}_{1}" (the quality's enumeration name, "_", the record's
// name: "Epic_Katana"), DailyItemName "{0:D}_{1}" (the quality's number: "2_Katana"). They take
// any enumeration TextFormat can name, so this class needs nothing of the catalogue.
class ProfileEvents {
public:
    // What an upgrade or a purchase is about; its text is "skin" or "weapon".
    enum class ItemType { Skin, Weapon };
    static std::string_view TypeName(ItemType type) {
        return type == ItemType::Skin ? "skin" : "weapon";
    }

    // "soft_currency" categories and fixed item ids.
    static constexpr std::string_view kReward = "reward";
    static constexpr std::string_view kBuy = "buy";
    static constexpr std::string_view kUpgrade = "upgrade";
    static constexpr std::string_view kBattleFinish = "battle_finish";  // coins of a battle
    static constexpr std::string_view kAdsWatch = "ads_watch";          // 300 for a video
    static constexpr std::string_view kQuest = "quest";                 // 250 for a quest

    template <typename Quality>
    static std::string ItemName(Quality quality, std::string_view name) {
        return TextFormat::F("{0:G}_{1}", quality, name);
    }
    template <typename Quality>
    static std::string DailyItemName(Quality quality, std::string_view name) {
        return TextFormat::F("{0:D}_{1}", quality, name);
    }
    // "skin/{0:G}_{1}" or "weapon/{0:G}_{1}": an item opened for coins (category "buy").
    template <typename Quality>
    static std::string BuyItemId(ItemType type, Quality quality, std::string_view name) {
        return TextFormat::F("{0}/{1:G}_{2}", TypeName(type), quality, name);
    }
    // "skin/{0:G}_{1}/{2}" or "weapon/…/{2}" with {2} the level reached as shown (stored + 1):
    // an item upgraded for coins (category "upgrade").
    template <typename Quality>
    static std::string UpgradeItemId(ItemType type, Quality quality, std::string_view name,
                                     std::int32_t shownLevel) {
        return TextFormat::F("{0}/{1:G}_{2}/{3}", TypeName(type), quality, name, shownLevel);
    }
    // "daily_login/{0}" with {0} = the reward day counter modulo 5 (category "reward").
    static std::string DailyLoginItemId(std::int32_t rewardDay);

    // "soft_currency": "category", "item_id", "value" (positive income, negative spending),
    // "account_level". CurrencyManager sends it for every coin movement.
    static void SoftCurrency(std::string_view category, std::string_view itemId, std::int32_t value,
                             std::int32_t accountLevel);
    // "item_upgrade": "type", "name" ("{0:G}_{1}"), "level" (reached, as shown), "currency"
    // "soft", "value" (minus the coins spent: pass the price, the event carries its negation),
    // "account_level".
    static void ItemUpgrade(ItemType type, std::string_view itemName, std::int32_t shownLevel,
                            std::int32_t price, std::int32_t accountLevel);
    // "daily_login" for an item reward: "name" (DailyItemName), "value" 1, "number" (the reward
    // day counter before it advances), "account_level".
    static void DailyLoginItem(std::string_view dailyItemName, std::int32_t number,
                               std::int32_t accountLevel);
    // "daily_login" for a coin reward: "name" "soft_currency", "value" the coins, "number",
    // "account_level".
    static void DailyLoginCoins(std::int32_t coins, std::int32_t number, std::int32_t accountLevel);
    // "reward_notification": "days_span" (whole days from the stored next-reward date to now,
    // negative before it, truncated toward zero), "account_level".
    static void RewardNotification(std::int32_t daysSpan, std::int32_t accountLevel);
    // "rate_us": "show_reason" "new_player", "rate_result" (1..5 stars, 0 when dismissed),
    // "account_level".
    static void RateUs(std::int32_t rateResult, std::int32_t accountLevel);
    // "settings" when the sound toggle is pressed: "sounds" (the new state, 1 on, 0 off),
    // "account_level".
    static void SoundsToggled(bool on, std::int32_t accountLevel);
    // "settings" when the vibration toggle is pressed: "vibro", "account_level".
    static void VibroToggled(bool on, std::int32_t accountLevel);
};

}  // namespace ab
