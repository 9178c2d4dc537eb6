/*
 * Builds the profile and menu events, each in one chained expression: Named makes the event, Add
 * appends the parameters in sending order and Analytics::Report takes the result. Nothing is
 * stored here, and numbers are not range-checked. They go out as the caller gave them, apart from
 * the negated upgrade price.
 */
#include "ads_analytics/ProfileEvents.h"

#include "ads_analytics/Analytics.h"
#include "ads_analytics/EventKeys.h"

namespace ab {
namespace {

using namespace event_keys;

constexpr std::int32_t kDailyCycleDays = 5;  // the daily reward cycle's length

AnalyticsEvent Named(std::string_view name) {
    return AnalyticsEvent{std::string(name)};
}

}  // namespace

std::string ProfileEvents::DailyLoginItemId(std::int32_t rewardDay) {
    // The remainder makes the ids repeat while the counter keeps growing: day 4 gives
    // "daily_login/4", day 5 "daily_login/0" and day 7 "daily_login/2".
    return TextFormat::F("daily_login/{0}", rewardDay % kDailyCycleDays);
}

void ProfileEvents::SoftCurrency(std::string_view category, std::string_view itemId,
                                 std::int32_t value, std::int32_t accountLevel) {
    // The value's sign is passed through, unlike the price in ItemUpgrade, so a caller reporting
    // spending must hand in a negative number.
    Analytics::Report(Named("soft_currency")
                          .Add("category", category)
                          .Add("item_id", itemId)
                          .Add("value", value)
                          .Add(kAccountLevel, accountLevel));
}

void ProfileEvents::ItemUpgrade(ItemType type, std::string_view itemName, std::int32_t shownLevel,
                                std::int32_t price, std::int32_t accountLevel) {
    // Expects a positive price: 300 goes out as -300. A price negated beforehand would be reported
    // as income.
    Analytics::Report(Named("item_upgrade")
                          .Add("type", TypeName(type))
                          .Add("name", itemName)
                          .Add("level", shownLevel)
                          .Add("currency", "soft")
                          .Add("value", -price)
                          .Add(kAccountLevel, accountLevel));
}

void ProfileEvents::DailyLoginItem(std::string_view dailyItemName, std::int32_t number,
                                   std::int32_t accountLevel) {
    // Shares its event name with DailyLoginCoins. "name" tells the two apart, and "value" is a
    // count of one here but an amount of coins there.
    Analytics::Report(Named("daily_login")
                          .Add("name", dailyItemName)
                          .Add("value", 1)
                          .Add("number", number)
                          .Add(kAccountLevel, accountLevel));
}

void ProfileEvents::DailyLoginCoins(std::int32_t coins, std::int32_t number,
                                    std::int32_t accountLevel) {
    // The day counter is sent whole, not reduced to the cycle as in DailyLoginItemId: day 7 sends
    // 7.
    Analytics::Report(Named("daily_login")
                          .Add("name", "soft_currency")
                          .Add("value", coins)
                          .Add("number", number)
                          .Add(kAccountLevel, accountLevel));
}

void ProfileEvents::RewardNotification(std::int32_t daysSpan, std::int32_t accountLevel) {
    Analytics::Report(
        Named("reward_notification").Add("days_span", daysSpan).Add(kAccountLevel, accountLevel));
}

void ProfileEvents::RateUs(std::int32_t rateResult, std::int32_t accountLevel) {
    // The rating is not clamped, so keeping it within 0 to 5 is up to the caller.
    Analytics::Report(Named("rate_us")
                          .Add("show_reason", "new_player")
                          .Add("rate_result", rateResult)
                          .Add(kAccountLevel, accountLevel));
}

void ProfileEvents::SoundsToggled(bool on, std::int32_t accountLevel) {
    Analytics::Report(Named("settings").Add("sounds", on ? 1 : 0).Add(kAccountLevel, accountLevel));
}

void ProfileEvents::VibroToggled(bool on, std::int32_t accountLevel) {
    // Uses the same event name as SoundsToggled with another key, so one event tells only of the
    // toggle that was pressed.
    Analytics::Report(Named("settings").Add("vibro", on ? 1 : 0).Add(kAccountLevel, accountLevel));
}

}  // namespace ab
