#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

// Shows what is under its object through whatever hides it: the opaque renderers among the
// object's descendants are drawn a second time, as a flat silhouette in `color` (its alpha
// blends it over what is in front), only where something opaque covers them. Where they are in
// view nothing changes, and a silhouette covers each hidden pixel once, however many of its
// parts overlap there. Put it on the user's combatant's model and weapon holders so the player
// finds their fighter behind a wall or a snowdrift.
class SeenThrough : public Component {
public:
    Color color{1.f, 0.66f, 0.1f, 0.7f};
};

}  // namespace ab
