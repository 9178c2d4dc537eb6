/*
 * Fills one of two lists, abilities or perks, mirrors it onto the cards by position and later
 * applies the entry whose index the tapped card passes in. Building an offer empties the other
 * list and sets `isAbility`, which tells Submit which list to read, so the flag and the lists have
 * to change together. The user is looked up anew through the controller at each step, since time
 * passes between showing an offer and answering it.
 */
#include "combat/SessionUpgrades.h"

#include "combat/Ability.h"
#include "combat/Player.h"
#include "combat/PlayerController.h"
#include "combat/ResourceManager.h"
#include "combat/SessionPerk.h"
#include "combat/UpgradePlacement.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// The 1st, 3rd and 5th offer of a scene (counted from 0).
bool IsAbilityTurn(int offer) {
    return offer == 0 || offer == 2 || offer == 4;
}

}  // namespace

Player* SessionUpgrades::User() const {
    const PlayerController* controls = playerController.get();
    return controls ? controls->Player() : nullptr;
}

bool SessionUpgrades::IsShown() const {
    return gameObject().activeSelf();
}

// The order is the contract with Submit: the card at position k shows entry k of the offer and is
// answered with btn k.
std::array<UpgradePlacement*, SessionUpgrades::kCards> SessionUpgrades::Cards() const {
    return {upgrade1.get(), upgrade2.get(), upgrade3.get()};
}

void SessionUpgrades::GenerateUpgrades() {
    Player* user = User();
    if (!user) {
        Log::Warn("level-up offer asked for without a user");
        return;
    }
    // The turn is counted even when it falls back to perks: a third offer (n = 2) to a user with 3
    // abilities becomes a perk offer, and `upgrades` still goes to 3.
    const int n = upgrades++;
    isAbility = IsAbilityTurn(n) && static_cast<int>(user->Abilities.size()) < kMaxAbilities;
    if (isAbility) {
        OfferAbilities(*user);
    } else {
        OfferPerks();
    }
    Show(true);
}

void SessionUpgrades::GeneratePerks() {
    isAbility = false;
    OfferPerks();
    Show(true);
}

void SessionUpgrades::OfferAbilities(Player& user) {
    perks.clear();
    ResourceManager* registry = ResourceManager::Instance();
    // Without a registry the list is empty, so every card is hidden and the loop never reaches the
    // `registry->AbilityOf` call.
    abilities =
        registry ? registry->GetRandomAbilities(user.Abilities) : std::vector<const Template*>{};
    const auto cards = Cards();
    for (int k = 0; k < kCards; ++k) {
        UpgradePlacement* card = cards[static_cast<size_t>(k)];
        if (!card) continue;
        const bool offered = k < static_cast<int>(abilities.size());
        card->gameObject().SetActive(offered);
        if (!offered) continue;
        const Template& t = *abilities[static_cast<size_t>(k)];
        const Ability* shown = registry->AbilityOf(t);
        card->Display(shown ? shown->icon : std::string{}, t.name());
    }
}

void SessionUpgrades::OfferPerks() {
    abilities.clear();
    ResourceManager* registry = ResourceManager::Instance();
    perks = registry ? registry->GetRandomSessionPerks() : std::vector<SessionPerk*>{};
    const auto cards = Cards();
    for (int k = 0; k < kCards; ++k) {
        UpgradePlacement* card = cards[static_cast<size_t>(k)];
        if (!card) continue;
        const bool offered = k < static_cast<int>(perks.size());
        // Cards beyond the end of a short offer are hidden: with 2 perks the third card goes
        // inactive.
        card->gameObject().SetActive(offered);
        if (offered) {
            const SessionPerk& perk = *perks[static_cast<size_t>(k)];
            card->Display(perk.icon, perk.descriptionKey);
        }
    }
}

void SessionUpgrades::Submit(int btn) {
    Player* user = User();
    if (isAbility) {
        if (user && btn >= 0 && btn < static_cast<int>(abilities.size())) {
            const Template& chosen = *abilities[static_cast<size_t>(btn)];
            // Built directly under the user's transform, so the ability moves with its owner.
            GameObject* copy = chosen.Instantiate(engine(), &user->transform());
            if (Ability* ability = copy->GetComponent<Ability>()) {
                user->AddAbility(ability->Init(user));
                if (PlayerController* controls = playerController.get())
                    controls->NewAbilityNotify();
                // Listeners get the registry's template, not the copy the user now holds.
                if (abilityUpgradeEvent) abilityUpgradeEvent(chosen);
            } else {
                Log::Error("the ability template \"{}\" builds no ability", chosen.name());
                // The copy is already attached to the user, so it is removed rather than left
                // there without a function.
                engine().Destroy(copy);
            }
        }
        abilities.clear();
    } else {
        if (user && btn >= 0 && btn < static_cast<int>(perks.size())) {
            const SessionPerk& chosen = *perks[static_cast<size_t>(btn)];
            user->AddPerk(chosen);
            if (perkUpgradeEvent) perkUpgradeEvent(chosen);
        }
        // With the list empty, a second tap on the same offer fails the range check and applies
        // nothing.
        perks.clear();
    }
    Show(false);
}

void SessionUpgrades::Show(bool shown) {
    gameObject().SetActive(shown);
}

}  // namespace ab
