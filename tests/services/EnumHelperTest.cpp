/*
 * Checks how an enumeration value is turned into the text attached to it, and that a value with no
 * row in the table gives nullopt. An enumeration offers its table through a StringValues overload
 * whose unnamed parameter only selects the overload. One table here stands at namespace scope and
 * the other belongs to a class, so both ways of supplying one are covered.
 */
#include "services/EnumHelper.h"

#include <gtest/gtest.h>

namespace ab {
namespace {

enum class Weather { Sunny, Rainy, Foggy };
constexpr StringValueAttribute<Weather> kWeatherTexts[] = {
    {Weather::Sunny, "sunny"}, {Weather::Rainy, "rainy"}, {Weather::Rainy, "wet"}};
constexpr std::span<const StringValueAttribute<Weather>> StringValues(Weather) {
    return kWeatherTexts;
}

// The shape of an enumeration nested in a class, like a perk's modifier.
struct Perk {
    enum class Modificator { Health, AttackSpeed, Bleed };
    // A friend defined inside the class is found only through its argument's type. Modificator is
    // nested in Perk, so a call with a Modificator finds it.
    friend constexpr std::span<const StringValueAttribute<Modificator>> StringValues(Modificator) {
        return kTexts;
    }
    static constexpr StringValueAttribute<Modificator> kTexts[] = {
        {Modificator::AttackSpeed, "attack_speed"}, {Modificator::Bleed, "bleed_chance"}};
};

TEST(EnumHelper, GivesTheAttachedTextOrNone) {
    EXPECT_EQ(EnumHelper::GetStringValue(Weather::Sunny), "sunny");
    EXPECT_EQ(EnumHelper::GetStringValue(Weather::Rainy), "rainy");  // the first text wins
    EXPECT_EQ(EnumHelper::GetStringValue(Weather::Foggy), std::nullopt);
    EXPECT_EQ(EnumHelper::GetStringValue(static_cast<Weather>(7)), std::nullopt);

    EXPECT_EQ(EnumHelper::GetStringValue(Perk::Modificator::Bleed), "bleed_chance");
    EXPECT_EQ(EnumHelper::GetStringValue(Perk::Modificator::Health), std::nullopt);
    // Being a static_assert, this also requires the lookup to work at compile time.
    static_assert(EnumHelper::GetStringValue(Perk::Modificator::AttackSpeed) == "attack_speed");
}

enum class Unregistered { A };
static_assert(!HasStringValues<Unregistered>, "an enumeration without a table is refused");

}  // namespace
}  // namespace ab
