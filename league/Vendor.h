#pragma once

#include "league/VendorType.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Animator;
class BonusIsland;

// A vendor on the bonus island. Needs a trigger collider on its object. When the user's
// combatant (a collider on an object tagged "Player") enters the trigger, the island's
// VendorOfferAction is invoked with `type` — every time, so a declined offer opens again on the
// next visit. Bots and anything else are ignored.
//
// While it lives it keeps chatting: the animator's int parameter "Talk" is set to a random
// value 0..8, then again after a random 0..1 s, and so on.
class Vendor : public Component {
public:
    static constexpr const char* kTalkParameter = "Talk";
    static constexpr int kTalkVariants = 9;        // "Talk" values 0..8
    static constexpr float kMaxTalkSeconds = 1.f;  // longest pause between two changes

    VendorType type = VendorType::Perk;
    Ref<BonusIsland> bonusIsland;  // the island it belongs to (scene data)

    // The animation state machine it drives (on its object or a child; taken at Start).
    Animator* animator() const { return animator_.get(); }

    void Start() override;
    void OnTriggerEnter(ab::Collider& other) override;

private:
    Routine Talk();

    Ref<Animator> animator_;
};

}  // namespace ab
