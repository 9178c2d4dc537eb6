/*
 * Passes the player's entry into the trigger on to the island's callback, if both island and
 * callback are set.
 */
#include "league/Portal.h"

#include "league/BonusIsland.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace ab {

void Portal::OnTriggerEnter(ab::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    BonusIsland* island = bonusIsland.get();
    if (island && island->NextStageAction) island->NextStageAction();
}

}  // namespace ab
