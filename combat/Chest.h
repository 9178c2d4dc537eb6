#pragma once

#include <memory>

#include "platform/animation/Animator.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class ChestIndicator;
class GameObject;
class Player;
class Transform;

// A chest lying on an arena, broken open by two melee hits of anyone; whoever lands the second
// hit gets its experience and coins (Player::PickUpChest). An opened chest ignores further hits,
// disappears 1 s later and takes its indicator with it at once.
//
// Needs the object tagged "WorldSpaceCanvas": its child 0 holds the chest bars. The chest's own
// Animator (if any) gets the triggers "Hit" and "Open".
class Chest : public Component {
public:
    static constexpr int HitChest = Animator::StringToHash("Hit");
    static constexpr int OpenChest = Animator::StringToHash("Open");
    static constexpr int MaxHits = 2;
    static constexpr float kOpenedSeconds = 1.f;  // the opened chest stays this long

    // ---- set by the scene builder ----------------------------------------------------------
    std::shared_ptr<const Template> indicatorTemplate;  // a ChestIndicator object
    Transform* target = nullptr;  // the point the indicator follows (this object without it)

    // ---- set by code -----------------------------------------------------------------------
    int hits = MaxHits;
    ChestIndicator* indicator() const { return indicator_.get(); }

    // A melee hit by `player` (DealDamage of a combatant whose attack sphere reaches the chest).
    void Hit(Player* player);

    void Awake() override;
    void LateUpdate() override;

private:
    Ref<Transform> cam_;
    Ref<GameObject> canvas_;
    Ref<ChestIndicator> indicator_;
    Animator* animator_ = nullptr;
};

}  // namespace ab
