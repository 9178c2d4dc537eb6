#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;
class Transform;

// One rank-up window: the new rank as shown (Rank + 1) and, when it has `rewards`, a cell for
// every character and weapon of the armory that this rank unlocks. The reward cells are
// children of `rewards` named exactly like the records, each with a RankRewardCell; only the
// cells of this rank are shown (a cell shown for an earlier rank is hidden again).
// The window is this component's object: Setup fills it and shows it.
class RankUpWindow : public Component {
public:
    Ref<Text> rankValue;
    Ref<Transform> rewards;  // may be absent

    void Setup();
    bool isShowing() const;
};

}  // namespace ab
