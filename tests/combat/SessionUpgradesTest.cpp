#include <gtest/gtest.h>

#include <algorithm>

#include "CombatFixture.h"
#include "combat/PlayerController.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "combat/SessionPerk.h"
#include "combat/SessionUpgrades.h"
#include "combat/UpgradePlacement.h"
#include "platform/core/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Language.h"
#include "services/Localization.h"

namespace ab::test {
namespace {

// The user, its controls (one ability button to see NewAbilityNotify), and the hidden panel
// with its three cards.
class SessionUpgradesTest : public CombatTest {
public:
    void SetUp() override {
        CombatTest::SetUp();
        Language::SetOverride("EN");
        Localization::ResetInstance();
        user = Spawn({0, 0, 0}, "Player");
        Tune(*user, 100, 1000);
        user->Info->AvailableUpgrades = 20;

        Engine::BuildScope scope(engine);
        GameObject* controls = engine.CreateObject("Controls");
        controller = controls->AddComponent<PlayerController>();
        GameObject* button = engine.CreateObject("ability1", &controls->transform());
        controller->abilityBtn1 = button->AddComponent<Button>();
        button->SetActive(false);

        GameObject* panel = engine.CreateObject("LevelUp");
        upgrades = panel->AddComponent<SessionUpgrades>();
        upgrades->playerController = controller;
        for (int k = 0; k < SessionUpgrades::kCards; ++k) {
            GameObject* card = engine.CreateObject("card" + std::to_string(k), &panel->transform());
            auto* placement = card->AddComponent<UpgradePlacement>();
            placement->image = card->AddComponent<Image>();
            placement->description = card->AddComponent<Text>();
            placement->title =
                engine.CreateObject("title", &card->transform())->AddComponent<Text>();
            cards.push_back(placement);
        }
        upgrades->upgrade1 = cards[0];
        upgrades->upgrade2 = cards[1];
        upgrades->upgrade3 = cards[2];
        panel->SetActive(false);
    }
    void TearDown() override {
        Language::ClearOverride();
        Localization::ResetInstance();
        CombatTest::TearDown();
    }
    void Begin() {
        Frames(1);
        controller->SetPlayer(user);
    }
    // One offer, answered with card `btn`: 'A' for an ability offer, 'P' for perks.
    char OfferAndTake(bool bonus = false, int btn = 0) {
        bonus ? upgrades->GeneratePerks() : upgrades->GenerateUpgrades();
        EXPECT_TRUE(upgrades->IsShown());
        const char kind = upgrades->isAbility ? 'A' : 'P';
        for (const Template* t : upgrades->abilities)  // never one the user owns
            for (const Ref<Ability>& owned : user->Abilities)
                EXPECT_NE(owned->descriptionKey, t->name());
        upgrades->Submit(btn);
        EXPECT_FALSE(upgrades->IsShown());
        return kind;
    }
    void Hold(int abilities) {
        const auto keys = registry->GetRandomAbilities();
        for (int i = 0; i < abilities; ++i) {
            Ability* a = keys[static_cast<size_t>(i)]
                             ->Instantiate(engine, &user->transform())
                             ->GetComponent<Ability>();
            user->AddAbility(a->Init(user));
        }
    }

    Player* user = nullptr;
    PlayerController* controller = nullptr;
    SessionUpgrades* upgrades = nullptr;
    std::vector<UpgradePlacement*> cards;
};

struct RhythmCase {
    const char* name;
    int held;              // abilities owned before the first offer
    const char* expected;  // the offers in order: 'A', 'P', or 'b' for a bonus perk offer
    friend void PrintTo(const RhythmCase& c, std::ostream* os) { *os << c.name; }
};

class UpgradeRhythmTest : public SessionUpgradesTest,
                          public ::testing::WithParamInterface<RhythmCase> {};

TEST_P(UpgradeRhythmTest, OffersFollowTheRhythm) {
    const RhythmCase& c = GetParam();
    Hold(c.held);
    Begin();
    std::string seen;
    for (const char* step = c.expected; *step; ++step)
        seen += OfferAndTake(*step == 'b');
    std::string want = c.expected;
    std::replace(want.begin(), want.end(), 'b', 'P');
    EXPECT_EQ(seen, want);
    EXPECT_EQ(user->Abilities.size(), 3u);
}

INSTANTIATE_TEST_SUITE_P(
    Offers, UpgradeRhythmTest,
    ::testing::Values(RhythmCase{"AbilitiesAtTheFirstThirdAndFifth", 0, "APAPAPP"},
                      RhythmCase{"ThreeHeldMeansPerksOnly", 3, "PPPPPP"},
                      RhythmCase{"TwoHeldOneMore", 2, "APPPPP"},
                      // a bonus perk offer ('b') between them does not move the rhythm
                      RhythmCase{"BonusPerksDoNotCount", 0, "AbPbAPbA"}),
    [](const auto& info) { return std::string(info.param.name); });

// Taking an ability card gives the user a copy of that template, shows its button and tells the
// battle flow; the cards showed the offer's icons and texts.
TEST_F(SessionUpgradesTest, TakingAnAbilityGivesItAndTells) {
    Begin();
    const Template* told = nullptr;
    upgrades->abilityUpgradeEvent = [&](const Template& t) { told = &t; };
    upgrades->GenerateUpgrades();
    ASSERT_TRUE(upgrades->isAbility);
    ASSERT_EQ(upgrades->abilities.size(), 3u);
    for (int k = 0; k < 3; ++k) {
        const Template& t = *upgrades->abilities[static_cast<size_t>(k)];
        EXPECT_EQ(cards[k]->image->sprite, registry->AbilityOf(t)->icon);
        EXPECT_FALSE(cards[k]->description->text.empty());
        EXPECT_EQ(cards[k]->description->text, Localization::Instance().Translate(t.name()));
    }
    const Template* second = upgrades->abilities[1];
    upgrades->Submit(1);
    EXPECT_EQ(told, second);
    ASSERT_EQ(user->Abilities.size(), 1u);
    EXPECT_EQ(user->Abilities[0]->descriptionKey, second->name());
    EXPECT_EQ(user->Abilities[0]->caster.get(), user);
    EXPECT_EQ(user->Info->AbilitiesKeys, (std::vector<std::string>{second->name()}));
    EXPECT_EQ(user->Info->AvailableUpgrades, 19);
    EXPECT_TRUE(controller->abilityBtn1->gameObject().activeSelf());
    EXPECT_TRUE(upgrades->abilities.empty());
}

// Two Health perks of 0.1 on 1000: 1100, then 1210; the card read "Health", "+10% max health".
TEST_F(SessionUpgradesTest, HealthPerksCompound) {
    Begin();
    std::vector<std::string> told;
    upgrades->perkUpgradeEvent = [&](const SessionPerk& p) { told.push_back(p.descriptionKey); };
    for (int expected : {1100, 1210}) {
        int card = -1;
        for (int tries = 0; tries < 100 && card < 0; ++tries) {
            upgrades->GeneratePerks();
            for (int k = 0; k < 3; ++k)
                if (upgrades->perks[static_cast<size_t>(k)]->descriptionKey == "perk_health")
                    card = k;
            if (card < 0) upgrades->Submit(7);  // no such card: nothing taken
        }
        ASSERT_GE(card, 0);
        EXPECT_EQ(cards[card]->title->text, "Health");
        EXPECT_EQ(cards[card]->description->text, "+10% max health");
        EXPECT_EQ(cards[card]->image->sprite, "Upgrades/Health");
        upgrades->Submit(card);
        EXPECT_EQ(user->Info->Health, expected);
        EXPECT_EQ(user->Info->CurrentHealth, static_cast<float>(expected));
    }
    EXPECT_EQ(told, (std::vector<std::string>{"perk_health", "perk_health"}));
    EXPECT_EQ(user->Info->AvailableUpgrades, 18);
}

// A bonus perk offer over an unanswered ability offer replaces it: nothing of the old offer is
// left to show or take, and the rhythm goes on.
TEST_F(SessionUpgradesTest, ABonusOfferReplacesAnUnansweredOne) {
    Begin();
    upgrades->GenerateUpgrades();
    ASSERT_TRUE(upgrades->isAbility);
    upgrades->GeneratePerks();
    EXPECT_FALSE(upgrades->isAbility);
    EXPECT_TRUE(upgrades->abilities.empty());
    EXPECT_EQ(upgrades->perks.size(), 3u);
    EXPECT_EQ(cards[0]->description->text,
              Localization::Instance().Translate(upgrades->perks[0]->descriptionKey));
    upgrades->Submit(0);
    EXPECT_TRUE(user->Abilities.empty());
    EXPECT_EQ(OfferAndTake(), 'P');  // the 2nd counted offer
    EXPECT_EQ(OfferAndTake(), 'A');
}

// With too few abilities left to fill three cards the empty card is hidden and does nothing.
TEST_F(SessionUpgradesTest, AnEmptyCardIsHiddenAndDoesNothing) {
    registry->abilities.resize(4);
    Hold(2);
    Begin();
    LogCapture log;
    upgrades->GenerateUpgrades();
    EXPECT_EQ(log.Count(LogLevel::Error), 1);  // a content fault, told
    ASSERT_TRUE(upgrades->isAbility);
    ASSERT_EQ(upgrades->abilities.size(), 2u);
    EXPECT_TRUE(cards[1]->gameObject().activeSelf());
    EXPECT_FALSE(cards[2]->gameObject().activeSelf());
    upgrades->Submit(2);
    EXPECT_EQ(user->Abilities.size(), 2u);
    EXPECT_EQ(user->Info->AvailableUpgrades, 18);
    EXPECT_FALSE(upgrades->IsShown());
    upgrades->Submit(0);  // a second tap on a closed panel gives nothing either
    EXPECT_EQ(user->Abilities.size(), 2u);
}

}  // namespace
}  // namespace ab::test
