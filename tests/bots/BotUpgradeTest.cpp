#include "BotFixture.h"
#include "combat/ResourceManager.h"

namespace ab::test {
namespace {

// A duel's bot with a registry of four abilities, spending level-up choices one per frame.
class BotUpgradeTest : public BotTest {
protected:
    void SetUp() override {
        BotTest::SetUp();
        registry->abilities.clear();
        for (const char* key : {"ability_a", "ability_b", "ability_c", "ability_d"})
            registry->abilities.push_back(KeyedAbility(key));
        arena = BuildDuel();
        bot = Bots(*arena).front();
        brain = BrainOf(*bot);
        Place(*arena->Player(), {-20, 0, -20});  // out of the bot's reach: no casts
        Place(*bot, {20, 0, 20});
    }
    std::vector<std::string> Predefined() const {
        std::vector<std::string> keys;
        for (const Template* t : brain->predefineAbilities)
            keys.push_back(t->name());
        return keys;
    }
    // Spends `n` choices, one frame each; returns 'A' for an ability, 'P' for a perk, per frame.
    std::string Spend(int n) {
        bot->Info->AvailableUpgrades = n;
        std::string kinds;
        for (int i = 0; i < n; ++i) {
            const size_t before = bot->Abilities.size();
            Frames(1);
            EXPECT_EQ(bot->Info->AvailableUpgrades, n - i - 1) << "one choice per frame";
            kinds += bot->Abilities.size() > before ? 'A' : 'P';
        }
        return kinds;
    }

    ArenaController* arena = nullptr;
    Player* bot = nullptr;
    BotController* brain = nullptr;
};

TEST_F(BotUpgradeTest, AbilitiesAtTheFirstThirdAndFifthChoicePerksBetween) {
    ASSERT_EQ(Predefined().size(), 3u);
    const float moveSpeed = bot->Info->MoveSpeed;
    const int health = bot->Info->Health;
    const int damage = bot->Info->Damage;
    EXPECT_EQ(Spend(6), "APAPAP");
    EXPECT_EQ(bot->Info->AbilitiesKeys, Predefined()) << "its three, in order";
    EXPECT_EQ(brain->upgrades, 6);
    for (const Ref<Ability>& a : bot->Abilities) {
        ASSERT_TRUE(a);
        EXPECT_EQ(a->caster.get(), bot);
    }
    // Three perks went somewhere: some stat moved.
    EXPECT_TRUE(bot->Info->MoveSpeed != moveSpeed || bot->Info->Health != health ||
                bot->Info->Damage != damage || bot->Info->CritChance > 0 ||
                bot->Info->Vampirism > 0 || bot->Info->BleedChance > 0);
    EXPECT_EQ(Spend(2), "PP") << "with three abilities every choice is a perk";
}

TEST_F(BotUpgradeTest, AReusedBotCountsItsChoicesAfreshKeepingItsScatterAndAbilities) {
    Spend(3);
    ASSERT_EQ(brain->upgrades, 3);
    const std::vector<std::string> predefined = Predefined();
    const int dispersion = brain->dispersion;
    bot->Die(nullptr);
    // The body lies 2 s, sinks 1 s, returns to the pool; the generator places it again.
    Run(4.0);
    ASSERT_EQ(Bots(*arena).size(), 1u);
    ASSERT_EQ(Bots(*arena).front(), bot) << "the pooled object came back";
    EXPECT_EQ(bot->gameObject().GetComponents<BotController>().size(), 1u);
    EXPECT_EQ(brain->upgrades, 0);
    EXPECT_EQ(brain->dispersion, dispersion);
    EXPECT_EQ(Predefined(), predefined);
    Place(*bot, {20, 0, 20});
    EXPECT_EQ(Spend(1), "A");
    EXPECT_EQ(bot->Info->AbilitiesKeys, std::vector<std::string>{predefined.front()});
}

TEST_F(BotUpgradeTest, ABotSwingsAtItsFocusInReachAndCastsItsFirstReadyAbility) {
    Spend(1);
    Player* user = arena->Player();
    Tune(*user, 10, 100000);
    Tune(*bot, 10, 100000);
    Place(*user, {0, 0, 0});
    Place(*bot, {0, 0, 1.2f}, Vec3{0, 0, -1});
    brain->dispersion = 0;  // it walks into the user, facing it, rather than around it
    brain->dispersionVector = Vec3{0};
    Run(3.0);
    EXPECT_LT(user->Info->CurrentHealth, 100000.f) << "the bot's swings landed";
    ASSERT_EQ(bot->Abilities.size(), 1u);
    EXPECT_GT(bot->Abilities.front()->cooldownValue, 0.f) << "its ability was used";
}

}  // namespace
}  // namespace ab::test
