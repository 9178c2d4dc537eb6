// Using, casting and gaining abilities.
#include "combat/AbilitiesImpact.h"
#include "combat/Ability.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "platform/scene/Engine.h"

namespace ab {

// Starts the animation only; the effect comes later, when the cast event calls CastAbility.
// Emptying the queue first means a newer choice replaces one still waiting.
void Player::UseAbility(int index) {
    if (index < 0 || index >= static_cast<int>(Abilities.size())) return;
    Ability* chosen = Abilities[static_cast<size_t>(index)].get();
    if (!chosen || chosen->CooldownValue() != 0.f) return;
    if (!abilitiesImpact || abilitiesImpact->Stun() != 0.f) return;
    abilityQueue.clear();
    abilityQueue.push_back(chosen);
    // Gcd runs on every owned ability, the chosen one included, before Enqueue runs on the chosen
    // one.
    for (Ref<Ability>& owned : Abilities)
        if (Ability* a = owned.get()) a->Gcd();
    chosen->Enqueue();
    if (Animator* a = animator()) a->SetTrigger(chosen->animationTrigger);
}

void Player::CastAbility() {
    if (abilityQueue.empty()) return;
    // A copy is taken because erasing would invalidate a reference to the front entry. It leaves
    // the queue before the cast, so it can't be cast twice.
    Ref<Ability> next = abilityQueue.front();
    abilityQueue.erase(abilityQueue.begin());
    if (Ability* a = next.get()) a->Cast();
}

// An empty slot reports 1, a full cooldown, which keeps its button disabled in PlayerController.
float Player::AbilityCooldown(int index) const {
    if (index < 0 || index >= static_cast<int>(Abilities.size())) return 1.f;
    const Ability* a = Abilities[static_cast<size_t>(index)].get();
    return a ? a->CooldownValue() : 1.f;
}

void Player::AddAbility(Ability* ability) {
    if (!ability || !Info) return;
    if (static_cast<int>(Abilities.size()) >= kMaxAbilities) {
        // Ignored: the spare copy would otherwise linger on the combatant for nothing.
        engine().Destroy(&ability->gameObject());
        return;
    }
    // Reached just for an accepted ability, so the record never gets the key of a destroyed spare.
    Info->AddAbility(ability->descriptionKey);
    Abilities.push_back(ability);
}

}  // namespace ab
