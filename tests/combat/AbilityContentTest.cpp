/*
 * Checks the shipped abilities and perks from two sides. The fixture tests instantiate each loaded
 * template in the engine and compare its component with the tables here, then look up its icon and
 * texts. The fault tests read the same JSON from the data directory, break one thing in memory and
 * expect the parser to throw a ContentError naming the file and the place. Many faults address
 * entries by index, so reordering the JSON can break them even when the content is still valid.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "CombatFixture.h"
#include "art/ui/UpgradeIcons.h"
#include "combat/AbilityDefinition.h"
#include "combat/AbilityKeys.h"
#include "combat/PerkTemplates.h"
#include "combat/ResourceManager.h"
#include "combat/SessionPerk.h"
#include "combat/UpgradePlacement.h"
#include "platform/core/JsonNode.h"
#include "services/Localization.h"

namespace ab::test {
namespace {

using AbilityContentTest = CombatTest;
const std::filesystem::path kData = AB_DATA_DIR;

Localization Texts() {
    return Localization::Load(kData / "localization.json");
}

struct Intended {
    const char* key;
    Mechanics mechanic;
    // Compared as a whole list with the ability's Modificator components, so a reordered effect
    // fails as surely as a missing one.
    std::vector<Modification> effects;  // in order
};

// What the description keys promise (the game's texts say so), ability by ability.
const std::vector<Intended> kIntended = {
    {"ability_fireball", Mechanics::Range, {Modification::DamageOverTime}},
    {"ability_spear", Mechanics::Range, {Modification::MoveSpeed}},
    {"ability_ground_slam", Mechanics::Melee, {Modification::Stun}},
    {"ability_whirlwind", Mechanics::Aura, {Modification::DamageTaken}},
    {"ability_charge", Mechanics::Dash, {Modification::Stun}},
    {"ability_battle_cry",
     Mechanics::Buff,
     {Modification::AttackSpeed, Modification::DamageDone, Modification::CriticalChance}},
    {"ability_blood_pact", Mechanics::Buff, {Modification::Vampirism, Modification::Heal}},
    {"ability_bear_trap", Mechanics::Trap, {Modification::Stun}},
    {"ability_life_drain", Mechanics::Melee, {Modification::Vampirism}},
};

// Looks abilities up by name, so their order in the content is free. Equal counts and distinct
// keys in the table make the match one to one: an ability added to the content fails here until it
// gets a row.
TEST_F(AbilityContentTest, EveryAbilityLoadsAsItsKeyPromises) {
    const Localization texts = Texts();
    ASSERT_EQ(Content().abilities.size(), kIntended.size());
    // These sets gather what the abilities cover between them; the counts after the loop check
    // that variety.
    std::set<Mechanics> mechanics;
    std::set<Modification> modifications;
    std::set<bool> piercing;
    for (const Intended& want : kIntended) {
        SCOPED_TRACE(want.key);
        auto it = std::find_if(Content().abilities.begin(), Content().abilities.end(),
                               [&](const auto& t) { return t->name() == want.key; });
        ASSERT_NE(it, Content().abilities.end());
        const Ability* a = (*it)->Instantiate(engine)->GetComponent<Ability>();
        ASSERT_TRUE(a);
        EXPECT_EQ(a->descriptionKey, want.key);
        EXPECT_EQ(a->animationTrigger, want.key);
        EXPECT_TRUE(texts.HasKey(a->descriptionKey));
        EXPECT_EQ(a->mechanic, want.mechanic);
        ASSERT_TRUE(a->mainFx);
        // The effect object must start switched off, or it would show as soon as the ability is
        // created.
        EXPECT_FALSE(a->mainFx->activeSelf());
        EXPECT_GE(a->cooldown, 4.f);
        EXPECT_LE(a->cooldown, 15.f);
        // Zero damage means the ability deals none directly, so the range applies only to the
        // others.
        if (a->damage > 0) {
            EXPECT_GE(a->damage, 0.4f);
            EXPECT_LE(a->damage, 2.f);
        }
        std::vector<Modification> effects;
        for (const Modificator* m : a->gameObject().GetComponents<Modificator>())
            effects.push_back(m->modification);
        EXPECT_EQ(effects, want.effects);
        mechanics.insert(a->mechanic);
        modifications.insert(effects.begin(), effects.end());
        // Only the two Range abilities, fireball and spear, count here, so they must differ for
        // the set to reach two.
        if (a->mechanic == Mechanics::Range) piercing.insert(a->passThroughPlayers);
    }
    // Both totals follow from the table. Its nine rows use six mechanics, and its twelve effects
    // include Stun three times and Vampirism twice, which leaves nine distinct modifications.
    EXPECT_EQ(mechanics.size(), 6u);
    EXPECT_EQ(modifications.size(), 9u);
    EXPECT_EQ(piercing.size(), 2u);  // one projectile stops at its first victim, one pierces
    // The fixture's own registry must offer the full set too, not just the loaded content.
    EXPECT_EQ(registry->abilities.size(), kIntended.size());
}

// The perks of the shared table: one per kind, with its value, each with its card text.
TEST_F(AbilityContentTest, EveryPerkLoadsWithItsValueAndText) {
    using M = SessionPerk::Modificator;
    // Unlike the abilities, perks are matched by position, so this order must be the content's
    // order.
    const std::vector<std::tuple<const char*, M, float>> want = {
        {"perk_health", M::Health, 0.1f},
        {"perk_damage", M::Damage, 0.1f},
        {"perk_attack_speed", M::AttackSpeed, 0.1f},
        {"perk_crit_chance", M::CritChance, 0.05f},
        {"perk_bleed", M::Bleed, 0.1f},
        {"perk_vampirism", M::Vampirism, 0.05f},
        {"perk_move_speed", M::MoveSpeed, 0.08f}};
    const Localization texts = Texts();
    ASSERT_EQ(Content().perks.size(), want.size());
    for (size_t i = 0; i < want.size(); ++i) {
        const auto& [key, kind, value] = want[i];
        const SessionPerk* p = Content().perks[i]->Instantiate(engine)->GetComponent<SessionPerk>();
        ASSERT_TRUE(p) << key;
        EXPECT_EQ(Content().perks[i]->name(), key);
        EXPECT_EQ(p->descriptionKey, key);
        EXPECT_EQ(p->modificator, kind) << key;
        // Compared with a few units of rounding slack, since decimals such as 0.1 have no exact
        // float form.
        EXPECT_FLOAT_EQ(p->value, value) << key;
        EXPECT_FALSE(p->icon.empty());
        EXPECT_TRUE(texts.HasKey(key));
    }
}

// Every upgrade a card or an ability button shows has a drawn picture no other upgrade shares,
// and a title and a text in every language the game speaks.
TEST_F(AbilityContentTest, EveryUpgradeHasItsOwnPictureAndATitleInEveryLanguage) {
    const Localization texts = Texts();
    std::set<std::string> pictures;
    // Takes one upgrade's key and icon. The shared set spans abilities and perks, so a perk
    // reusing an ability's icon fails on the insert.
    const auto check = [&](const std::string& key, const std::string& icon) {
        SCOPED_TRACE(key);
        EXPECT_TRUE(UpgradeIcons::Contains(icon)) << icon;
        EXPECT_TRUE(pictures.insert(icon).second) << icon << " is shared";
        // The bare key holds the text and the suffixed key the title: two keys in ten languages
        // make twenty lookups per upgrade.
        for (const std::string& k : {key, key + std::string(UpgradePlacement::kTitleSuffix)})
            for (std::string_view language :
                 {"EN", "RU", "DE", "ES", "FR", "PT", "TH", "JA", "KO", "CH-s"}) {
                // Asks for one language at a time and rejects both a missing entry and an empty
                // one.
                const std::string* text = texts.RawText(k, language);
                EXPECT_TRUE(text && !text->empty()) << k << " in " << language;
            }
    };
    for (const auto& t : Content().abilities)
        if (const Ability* a = t->Instantiate(engine)->GetComponent<Ability>())
            check(a->descriptionKey, a->icon);
    for (const auto& t : Content().perks)
        if (const SessionPerk* p = t->Instantiate(engine)->GetComponent<SessionPerk>())
            check(p->descriptionKey, p->icon);
    // Catches templates the loops passed over for lacking the component, as well as shared icons:
    // nine abilities and seven perks must give sixteen pictures.
    EXPECT_EQ(pictures.size(), Content().abilities.size() + Content().perks.size());
}

// One way to break valid content. The spoil function edits the parsed document in place, and place
// is the path the error must report, written as a JSON pointer.
struct Fault {
    const char* name;
    const char* file;  // "abilities" or "perks"
    std::function<void(nlohmann::json&)> spoil;
    const char* place;
    // Makes failure messages show the fault's name, as the function member has no readable form.
    friend void PrintTo(const Fault& f, std::ostream* os) { *os << f.name; }
};

class ContentFaultTest : public ::testing::TestWithParam<Fault> {};

// Broken content is refused with the file and the place of the fault.
TEST_P(ContentFaultTest, IsRefusedAtItsPlace) {
    const Fault& f = GetParam();
    const bool abilities = std::string(f.file) == "abilities";
    const auto path = kData / (abilities ? AbilityDefinition::kFileName : PerkTemplates::kFileName);
    // Loaded anew for each case, so one fault never carries over into the next.
    nlohmann::json doc = JsonNode::LoadFile(path);
    f.spoil(doc);
    try {
        if (abilities)
            AbilityDefinition::Parse(doc, "abilities.json");
        else
            PerkTemplates::Parse(doc, "perks.json");
        // Reached only when the parser returns normally. An exception of another type isn't caught
        // below and fails the test as well.
        FAIL() << "accepted";
    } catch (const ContentError& e) {
        // The exact place matters: a refusal for some other reason, at another spot, doesn't pass.
        EXPECT_EQ(e.place(), f.place) << e.what();
        EXPECT_EQ(e.file(), std::string(f.file) + ".json");
    }
}

using J = nlohmann::json;
// Each row makes a single edit, so the reported place can only come from it. Where the faulty
// thing is absent or involves two entries, the place follows a convention: a repeated key is
// reported at the later entry, and a trap stripped of its snare at its damage.
INSTANTIATE_TEST_SUITE_P(
    Faults, ContentFaultTest,
    ::testing::Values(
        Fault{"Misspelt", "abilities", [](J& d) { d["abilities"][0]["cooldwn"] = 3; },
              "/abilities/0/cooldwn"},
        Fault{"UnknownMechanic", "abilities", [](J& d) { d["abilities"][0]["mechanic"] = "Laser"; },
              "/abilities/0/mechanic"},
        Fault{"TriggerNoWeaponAnswers", "abilities",
              [](J& d) { d["abilities"][0]["animationTrigger"] = "ability_laser"; },
              "/abilities/0/animationTrigger"},
        Fault{"EffectShorterThanTheAbility", "abilities",
              [](J& d) { d["abilities"][3]["mainFxDuration"] = 1; }, "/abilities/3/mainFxDuration"},
        Fault{
            "StunningOneself", "abilities",
            [](J& d) {
                // The new effect is expected at index 3, so this entry must already hold exactly
                // three effects.
                d["abilities"][5]["effects"].push_back({{"modification", "Stun"}, {"duration", 1}});
            },
            "/abilities/5/effects/3/modification"},
        Fault{"CritBuffOnATarget", "abilities",
              [](J& d) {
                  // Lands at index 1 because the first ability has a single effect; giving it
                  // another would shift the expected place.
                  d["abilities"][0]["effects"].push_back(
                      {{"modification", "CriticalChance"}, {"value", 0.1}, {"duration", 1}});
              },
              "/abilities/0/effects/1/modification"},
        Fault{"KeyTwice", "abilities",
              [](J& d) { d["abilities"][1]["descriptionKey"] = "ability_fireball"; },
              "/abilities/1/descriptionKey"},
        Fault{"TooFew", "abilities",
              [](J& d) {
                  // Both remaining entries are valid, so the error points at the list itself
                  // rather than at an entry.
                  d["abilities"] = J::array({d["abilities"][0], d["abilities"][1]});
              },
              "/abilities"},
        Fault{"UnknownIcon", "abilities", [](J& d) { d["abilities"][0]["icon"] = "Icons/Nope"; },
              "/abilities/0/icon"},
        Fault{"ATrapWithoutSnareDoesNothing", "abilities",
              [](J& d) { d["abilities"][7].erase("snare"); }, "/abilities/7/damage"},
        Fault{"PerkWorthNothing", "perks", [](J& d) { d["perks"][0]["value"] = 0; },
              "/perks/0/value"},
        Fault{"UnknownPerkKind", "perks", [](J& d) { d["perks"][0]["modificator"] = "Armor"; },
              "/perks/0/modificator"},
        Fault{"TooFewPerks", "perks",
              [](J& d) {
                  // Cuts seven perks to two valid ones, again blaming the whole list.
                  d["perks"] = J::array({d["perks"][0], d["perks"][1]});
              },
              "/perks"}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ab::test
