#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "app/BattleContent.h"
#include "app/GameWorld.h"
#include "app/autoplay/AutoplayClock.h"
#include "app/autoplay/AutoplayFixture.h"
#include "app/autoplay/AutoplayPolicy.h"
#include "app/autoplay/Autoplayer.h"
#include "app/autoplay/LoadoutScore.h"
#include "combat/ArenaController.h"
#include "league/LeagueManager.h"
#include "platform/core/JsonNode.h"
#include "profile/Stats.h"
#include "services/LanguageScope.h"

namespace ab {
namespace {

TEST(AutoplayPolicyTest, AFileSetsWhatItNamesAndKeepsTheSensibleDefaultsForTheRest) {
    const AutoplayPolicy defaults;
    EXPECT_TRUE(defaults.watchVideos && defaults.buy && defaults.upgrade);
    EXPECT_EQ(defaults.shopping, AutoplayPolicy::Shopping::Value);
    EXPECT_EQ(defaults.loadout, AutoplayPolicy::Loadout::Best);

    const AutoplayPolicy p = AutoplayPolicy::Parse(
        R"({"watch_videos": false, "upgrade": false, "shopping": "first", "loadout": "newest",
            "upgrades_per_visit": 1})",
        "p.json");
    EXPECT_FALSE(p.watchVideos);
    EXPECT_FALSE(p.upgrade);
    EXPECT_TRUE(p.buy);
    EXPECT_EQ(p.shopping, AutoplayPolicy::Shopping::FirstAffordable);
    EXPECT_EQ(p.loadout, AutoplayPolicy::Loadout::Newest);
    EXPECT_EQ(p.upgradesPerVisit, 1);
}

TEST(AutoplayPolicyTest, AFaultyFileIsRefusedNamingTheFileAndThePlace) {
    const std::pair<const char*, const char*> cases[] = {
        {R"({"watch_video": false})", "/watch_video"},  // a misspelt key
        {R"({"buy": "yes"})", "/buy"},                  // not a bool
        {R"({"shopping": "cheapest"})", "/shopping"},   // not one of the choices
        {R"({"upgrades_per_visit": 31})", "/upgrades_per_visit"},
        {R"([true])", "an object of policy keys"},
        {R"({"buy": true,})", "p.json"},  // not JSON
    };
    for (const auto& [text, place] : cases) {
        SCOPED_TRACE(text);
        try {
            AutoplayPolicy::Parse(text, "p.json");
            ADD_FAILURE() << "accepted";
        } catch (const ContentError& e) {
            const std::string what = e.what();
            EXPECT_NE(what.find("p.json"), std::string::npos) << what;
            EXPECT_NE(what.find(place), std::string::npos) << what;
        }
    }
}

// The numbers the shopping and the loadout follow, on the built-in catalogue.
class LoadoutScoreTest : public test::ProfileTest {};

TEST_F(LoadoutScoreTest, PowerGrowsWithEveryStatThatWinsFights) {
    Stats base;
    base.Health = 100;
    base.Damage = 50;
    base.AttackSpeed = 1.f;
    base.MoveSpeed = 5.f;
    base.Regeneration = 0.f;
    const double p = LoadoutScore::Power(base);
    EXPECT_DOUBLE_EQ(p, 50.0 * 100.0);
    const std::vector<std::pair<const char*, void (*)(Stats&)>> better{
        {"health", [](Stats& s) { s.Health += 10; }},
        {"damage", [](Stats& s) { s.Damage += 5; }},
        {"attack speed", [](Stats& s) { s.AttackSpeed += 0.1f; }},
        {"crits", [](Stats& s) { s.CritChance = 0.1f; }},
        {"bleed", [](Stats& s) { s.BleedChance = 0.1f; }},
        {"evasion", [](Stats& s) { s.EvadeChance = 0.1f; }},
        {"vampirism", [](Stats& s) { s.Vampirism = 0.1f; }},
        {"speed", [](Stats& s) { s.MoveSpeed = 6.f; }},
    };
    for (const auto& [name, change] : better) {
        Stats s = base;
        change(s);
        EXPECT_GT(LoadoutScore::Power(s), p) << name;
    }
}

TEST_F(LoadoutScoreTest, ANewProfileIsBestWithWhatItIsGivenAndOnlyItsUpgradesAddPower) {
    const CharactersData& characters = CharactersData::BuiltIn();
    const WeaponsData& weapons = WeaponsData::BuiltIn();
    const LoadoutScore::Loadout best = LoadoutScore::Best(characters, weapons);
    ASSERT_TRUE(best.character && best.weapon);
    EXPECT_EQ(best.character->name, "Admiral");
    EXPECT_EQ(best.weapon->name, "Spear5");

    // At rank 6 the shop sells the Hammer and a dozen more, none a match for that pair: what
    // adds power is levelling the pair, and an Admiral level costs what a Spear5 level does.
    const auto options = LoadoutScore::Purchases(characters, weapons, 6, true, true);
    ASSERT_EQ(options.size(), 2u);
    for (const LoadoutScore::Purchase& p : options) {
        EXPECT_TRUE(p.upgrade) << p.name;
        EXPECT_EQ(p.price, 3000) << p.name;
        EXPECT_GT(p.gain, 0.0) << p.name;
    }
    EXPECT_GE(options[0].PerCoin(), options[1].PerCoin());
    EXPECT_TRUE(LoadoutScore::Purchases(characters, weapons, 6, true, false).empty());

    // Without the given items, a better sword is worth buying and the order is by value.
    CharactersData plain = characters;
    WeaponsData blunt = weapons;
    for (auto& c : plain.data)
        c.isOpened = c.name == "Warrior";
    for (auto& w : blunt.data)
        w.isOpened = w.name == "Sword1";
    const auto fresh = LoadoutScore::Purchases(plain, blunt, 0, true, false);
    ASSERT_FALSE(fresh.empty());
    for (size_t i = 1; i < fresh.size(); ++i)
        EXPECT_GE(fresh[i - 1].PerCoin(), fresh[i].PerCoin());
    bool sword2 = false;
    for (const auto& p : fresh)
        sword2 = sword2 || p.name == "Sword2";
    EXPECT_TRUE(sword2) << "37 damage at 1.6 outdoes 45 at 1.0";
}

// One autoplay battle on a profile made for the case, in memory.
class AutoplayPlayerTest : public test::AutoplayTest {
protected:
    BattleRecord PlayOne(const std::string& policy = "{}") {
        GameWorld world(BattleContent::Load());
        AutoplayOptions options;
        options.battles = 1;
        options.giveUpSeconds = 8;
        options.policy = AutoplayPolicy::Parse(policy, "policy.json");
        Autoplayer player(world, options, autoplayClock.get());
        EXPECT_TRUE(player.Run()) << player.session().error();
        const auto& battles = player.session().battles();
        return battles.empty() ? BattleRecord{} : battles.front();
    }
};

// The menu's badge of finished quests is set by its first update: a player reading it on the
// visit's first frame would never see a quest finished while no daily reward came first.
TEST_F(AutoplayPlayerTest, AQuestFinishedBeforeTheVisitIsCollectedWithoutADailyRewardFirst) {
    std::vector<Quest> quests{{"q_1", 0, 500, 0, false},  // 500 damage of 300: finished
                              {"q_2", 0, 0, 0, false},
                              {"q_3", 0, 0, 0, false},
                              {"q_4", 0, 0, 0, false},
                              {"q_8", 0, 0, 0, false}};
    ASSERT_TRUE(prefs().SetActiveQuests(quests));
    ASSERT_TRUE(prefs().SetUpdateQuestDate(DateTime{2030, 1, 1, 9, 0, 0}));
    const BattleRecord b = PlayOne(R"({"buy": false, "upgrade": false})");
    EXPECT_EQ(b.dailyIncome, 0) << "no death match yet, so no daily reward";
    EXPECT_EQ(b.questIncome, 250);
}

// What the player buys and fights with, by policy, on a profile with coins to spend at rank 6
// (the Hammer and Sword2 on sale, neither a match for the Admiral and Spear5 it owns).
TEST_F(AutoplayPlayerTest, ShoppingAndTheLoadoutFollowThePolicy) {
    struct Case {
        const char* policy;
        std::vector<std::string> bought;
        const char* character;
        const char* weapon;
        long long upgradeSpent;
    };
    const Case cases[] = {
        // Best by stats, value for money: no item adds power, one 3000-coin level does; the
        // 2000 coins left save up for the next.
        {"{}", {}, "Admiral", "Spear5", 3000},
        // The first affordable cards, fought with as the newest, each upgraded while coins last.
        {R"({"shopping": "first", "loadout": "newest", "upgrade": false})",
         {"Sword2", "Sheriff"},
         "Sheriff",
         "Sword2",
         0},
        {R"({"buy": false, "upgrade": false})", {}, "Admiral", "Spear5", 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.policy);
        TearDown();
        SetUp();
        ASSERT_TRUE(prefs().SetRank(6));
        ASSERT_TRUE(prefs().SetCoins(5000));
        const BattleRecord b = PlayOne(c.policy);
        EXPECT_EQ(b.bought, c.bought);
        EXPECT_EQ(b.character, c.character);
        EXPECT_EQ(b.weapon, c.weapon);
        EXPECT_EQ(b.upgradeSpent, c.upgradeSpent);
        EXPECT_EQ(b.buySpent + b.upgradeSpent, b.menuSpent);
    }
}

TEST_F(AutoplayPlayerTest, APlayerWhoNeverWatchesVideosIsNeverRevivedNorDoubled) {
    const BattleRecord b = PlayOne(R"({"watch_videos": false})");
    EXPECT_EQ(b.result, "died");
    EXPECT_FALSE(b.revived);
    EXPECT_FALSE(b.doubled);
    EXPECT_EQ(b.videoIncome, 0);
}

}  // namespace
}  // namespace ab
