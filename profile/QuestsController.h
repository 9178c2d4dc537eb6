#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;
class Transform;

// The quests window: one QuestRow per child of `rows` (five as built), showing the active
// quests in order, and the coin balance, kept current every frame while the window is shown.
// Rows beyond the active quests are hidden. The component sits on the window's root object:
// showing the window is activating that object.
class QuestsController : public Component {
public:
    // Scene data.
    Ref<Transform> rows;
    Ref<Text> coinsValue;

    // Fills every row from QuestManager's active quests, then shows the window.
    void Show();
    void Hide();
    bool isShowing() const;
    // The number of rows (children of `rows`).
    int rowCount() const;

    void Update() override;
};

}  // namespace ab
