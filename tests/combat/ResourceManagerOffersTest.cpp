#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "CombatFixture.h"
#include "combat/ResourceManager.h"
#include "combat/SessionPerk.h"
#include "platform/core/Log.h"

namespace ab::test {
namespace {

using ResourceManagerOffersTest = CombatTest;

std::shared_ptr<const Template> KeyedAbility(const std::string& key) {
    return std::make_shared<RecipeTemplate>(key, [key](Engine& e, Transform* parent) {
        GameObject* o = e.CreateObject(key, parent);
        o->AddComponent<Ability>()->descriptionKey = key;
        return o;
    });
}

std::vector<std::string> Names(const std::vector<const Template*>& offer) {
    std::vector<std::string> names;
    for (const Template* t : offer)
        names.push_back(t->name());
    return names;
}

// Two of five owned: every offer holds the other three, and all their orders turn up.
TEST_F(ResourceManagerOffersTest, AnAbilityOfferLeavesOutWhatIsOwnedInRandomOrder) {
    registry->abilities.clear();
    for (const char* key : {"a", "b", "c", "d", "e"})
        registry->abilities.push_back(KeyedAbility(key));
    std::vector<Ref<Ability>> owned;
    for (const char* key : {"b", "d"}) {
        Ability* a = MakeAbility(1, {});
        a->descriptionKey = key;
        owned.push_back(a);
    }
    std::set<std::vector<std::string>> orders;
    for (int i = 0; i < 300; ++i) {
        std::vector<std::string> offer = Names(registry->GetRandomAbilities(owned));
        orders.insert(offer);
        std::sort(offer.begin(), offer.end());
        ASSERT_EQ(offer, (std::vector<std::string>{"a", "c", "e"}));
    }
    EXPECT_EQ(orders.size(), 6u);                          // 3! orders
    EXPECT_EQ(registry->GetRandomAbilities().size(), 3u);  // no exclusion: 3 of the 5
}

// Content that leaves too few to offer is a fault told in the log, not a crash.
TEST_F(ResourceManagerOffersTest, TooFewLeftGivesWhatRemainsAndLogs) {
    registry->abilities.clear();
    for (const char* key : {"a", "b", "c"})
        registry->abilities.push_back(KeyedAbility(key));
    Ability* owned = MakeAbility(1, {});
    owned->descriptionKey = "a";
    LogCapture log;
    const auto offer = registry->GetRandomAbilities({owned});
    EXPECT_EQ(offer.size(), 2u);
    EXPECT_EQ(log.Count(LogLevel::Error), 1);
}

// Three different perks each time, from the whole registry, read from the shelved copies.
TEST_F(ResourceManagerOffersTest, APerkOfferIsThreeDifferentPerks) {
    ASSERT_EQ(registry->perks.size(), 7u);
    std::set<std::string> seen;
    for (int i = 0; i < 200; ++i) {
        const std::vector<SessionPerk*> offer = registry->GetRandomSessionPerks();
        ASSERT_EQ(offer.size(), 3u);
        std::set<const SessionPerk*> distinct(offer.begin(), offer.end());
        EXPECT_EQ(distinct.size(), 3u);
        for (const SessionPerk* p : offer)
            seen.insert(p->descriptionKey);
    }
    EXPECT_EQ(seen.size(), 7u);
    // The same copies every time: a perk offer builds nothing new once shelved.
    const size_t objects = engine.objectCount();
    registry->GetRandomSessionPerks();
    EXPECT_EQ(engine.objectCount(), objects);
}

}  // namespace
}  // namespace ab::test
