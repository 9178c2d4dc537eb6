#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class BonusIsland;

// The bonus island's way out. Needs a trigger collider on its object. When the user's combatant
// (a collider on an object tagged "Player") enters it, the island's NextStageAction is invoked,
// once per entry. Bots and anything else are ignored.
class Portal : public Component {
public:
    Ref<BonusIsland> bonusIsland;  // the island it belongs to (scene data)

    void OnTriggerEnter(ab::Collider& other) override;
};

}  // namespace ab
