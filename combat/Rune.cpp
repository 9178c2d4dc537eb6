#include "combat/Rune.h"

#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "platform/physics/Collider.h"
#include "platform/scene/Engine.h"

namespace ab {

void Rune::OnTriggerEnter(Collider& other) {
    TryTake(other);
}

void Rune::OnTriggerStay(Collider& other) {
    // Only a heal can be left lying under a combatant: one that stepped on it at full health and
    // was hurt while still standing there takes it now (else it would stand on it for ever,
    // waiting for a heal it cannot pick up without stepping off first).
    if (type == Type::MinorHeal || type == Type::MajorHeal) TryTake(other);
}

void Rune::TryTake(Collider& other) {
    // Two combatants may enter in the same physics step: only the first one takes it.
    if (taken_) return;
    Player* player = other.gameObject().GetComponent<Player>();
    if (!player || !player->Info || player->IsDead) return;
    const bool heal = type == Type::MinorHeal || type == Type::MajorHeal;
    const PlayerInfo& info = *player->Info;
    if (heal && info.CurrentHealth / static_cast<float>(info.Health) >= 1.f) return;
    taken_ = true;
    player->ApplyRune(type);
    engine().Destroy(&gameObject());
}

void Rune::OnDestroy() {
    if (pickUp) pickUp(*this);
}

}  // namespace ab
