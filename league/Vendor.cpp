/*
 * Plays random talk animations for a vendor and reports the player's entry to the island. The talk
 * routine starts only if Start finds an animator.
 */
#include "league/Vendor.h"

#include "league/BonusIsland.h"
#include "platform/animation/Animator.h"
#include "platform/core/Rng.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace ab {

void Vendor::Start() {
    animator_ = gameObject().GetComponentInChildren<Animator>();
    if (animator_) StartRoutine(Talk());
}

Routine Vendor::Talk() {
    for (;;) {
        // The reference is resolved on each pass, so without an animator the loop just keeps
        // waiting.
        if (Animator* a = animator_.get())
            a->SetInteger(kTalkParameter, Rng::Shared().Range(0, kTalkVariants));
        co_await Seconds(Rng::Shared().Range(0.f, kMaxTalkSeconds));
    }
}

void Vendor::OnTriggerEnter(ab::Collider& other) {
    if (!other.gameObject().CompareTag("Player")) return;
    BonusIsland* island = bonusIsland.get();
    if (island && island->VendorOfferAction) island->VendorOfferAction(type);
}

}  // namespace ab
