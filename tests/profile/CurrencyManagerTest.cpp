/*
 * Drives the currency singleton against an in-memory profile and checks a change in three places:
 * the balance it reports, the stored balance and the recorded analytics events. Stored coins and
 * rank are set before Instance() is first called, so the manager starts from them.
 */
#include <gtest/gtest.h>

#include "ProfileFixture.h"
#include "platform/core/TextFormat.h"

namespace ab {
namespace {

using CurrencyManagerTest = test::ProfileTest;

// Builds the event that a coin movement should produce; value is signed, so spending 800 is passed
// as -800.
AnalyticsEvent SoftCurrency(const char* category, const std::string& item, int value, int level) {
    return AnalyticsEvent("soft_currency")
        .Add("category", category)
        .Add("item_id", item)
        .Add("value", value)
        .Add("account_level", level);
}

TEST_F(CurrencyManagerTest, CoinMovementsAreStoredAndReportedWithTheSignedChange) {
    prefs().SetCoins(1000);
    // A stored rank of 2 is reported as account level 3, one higher.
    prefs().SetRank(2);
    CurrencyManager& money = CurrencyManager::Instance();
    EXPECT_EQ(money.Coins(), 1000);

    money.SpendCoins(800, "buy", TextFormat::F("skin/{0:G}_{1}", Quality::Common, "Sheriff"));
    EXPECT_EQ(money.Coins(), 200);
    EXPECT_EQ(prefs().GetCoins(), 200);
    money.AddCoins(750, "reward", TextFormat::F("daily_login/{0}", 2));
    EXPECT_EQ(prefs().GetCoins(), 950);
    // The balance was 950, so taking 2000 leaves -1050: SpendCoins neither refuses nor stops at
    // zero.
    money.SpendCoins(2000, "upgrade", "weapon/Rare_Axe/3");  // the callers check balances
    EXPECT_EQ(prefs().GetCoins(), -1050);

    ASSERT_EQ(analytics->events().size(), 3u);
    EXPECT_EQ(analytics->events()[0], SoftCurrency("buy", "skin/Common_Sheriff", -800, 3));
    EXPECT_EQ(analytics->events()[1], SoftCurrency("reward", "daily_login/2", 750, 3));
    EXPECT_EQ(analytics->events()[2], SoftCurrency("upgrade", "weapon/Rare_Axe/3", -2000, 3));
    EXPECT_EQ(analytics->flushCount(), 0) << "soft_currency waits for the next flush";
}

TEST_F(CurrencyManagerTest, SkullsAreStoredButNotReported) {
    CurrencyManager& money = CurrencyManager::Instance();
    money.AddSkulls(5);
    money.SpendSkulls(2);
    EXPECT_EQ(money.Skulls(), 3);
    EXPECT_EQ(prefs().GetSkulls(), 3);
    EXPECT_TRUE(analytics->events().empty());
}

TEST_F(CurrencyManagerTest, BalancesSaturateInsteadOfWrapping) {
    prefs().SetCoins(2147483000);
    CurrencyManager& money = CurrencyManager::Instance();
    // Just 647 more coins fit below the int limit, so this reward has to end exactly at 2147483647
    // instead of turning negative.
    money.AddCoins(CurrencyManager::RewardedADs * 10, "reward", "ads_watch");
    EXPECT_EQ(money.Coins(), 2147483647);
    EXPECT_EQ(prefs().GetCoins(), 2147483647);
}

}  // namespace
}  // namespace ab
