/*
 * Each update shows the banner exactly while the arena has a user who is dead; a missing arena or
 * user hides it.
 */
#include "app/DefeatBanner.h"

#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "platform/scene/GameObject.h"

namespace ab {

void DefeatBanner::Update() {
    const ArenaController* a = arena.get();
    const Player* user = a ? a->Player() : nullptr;
    if (GameObject* b = banner.get()) b->SetActive(user && user->IsDead);
}

}  // namespace ab
