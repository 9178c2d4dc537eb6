#pragma once

#include <functional>

#include "league/VendorType.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Transform;

// The island the user is moved to between two stages of a zone run: two vendors and a portal.
// It only reports what the user touches; the battle flow (which assigns both callbacks when the
// scene starts) decides what happens. It lies apart from the arena, out of reach of anyone on
// the arena's floor.
class BonusIsland : public Component {
public:
    Ref<Transform> spawn;  // where the user arrives (scene data)

    // The portal was entered by the user: load the next arena of the zone.
    std::function<void()> NextStageAction;
    // The user walked into a vendor: open that vendor's offer.
    std::function<void(VendorType)> VendorOfferAction;

    // The arrival point's world position; the island's own position without `spawn`.
    Vec3 Spawn() const;
};

}  // namespace ab
