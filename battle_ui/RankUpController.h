#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class RankUpWindow;
class RateUsController;

// The rank-up window of the result screen: the window with rewards when the rank now reached
// unlocks an item (ArmoryManager::HasNewItem), else the one without. The controller is this
// component's object; Show sets the chosen window up and shows both. Close (its button) hides
// it and, when the rating dialog wants to be shown now, shows it.
class RankUpController : public Component {
public:
    Ref<RankUpWindow> noRewards;
    Ref<RankUpWindow> withRewards;
    Ref<RateUsController> rateUsController;  // the rating dialog, shown when it wants to be

    void Show();
    void Close();
    bool isShowing() const;
    // The window shown now (none while hidden).
    RankUpWindow* shownWindow() const;
};

}  // namespace ab
