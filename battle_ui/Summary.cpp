/*
 * Adds feed rows as children and lays them out afresh in LateUpdate, so child order alone decides
 * each row's place.
 */
#include "battle_ui/Summary.h"

#include "battle_ui/SummaryRow.h"
#include "platform/scene/Engine.h"
#include "platform/ui/RectTransform.h"

namespace ab {

SummaryRow* Summary::AddRow(const PlayerInfo& who, const PlayerInfo& whom) {
    if (!rowTemplate) return nullptr;
    GameObject* made = rowTemplate->Instantiate(engine(), &transform());
    SummaryRow* row = made ? made->GetComponent<SummaryRow>() : nullptr;
    if (!row) return nullptr;
    made->transform().SetSiblingIndex(0);
    row->SetData(who, whom);
    return row;
}

void Summary::LateUpdate() {
    float y = 0;
    for (Transform* child : transform().children()) {
        const GameObject& row = child->gameObject();
        // Skipped rows take no space, so those below close up. With three rows left at 52 units,
        // the third sits at -104.
        if (row.destroyRequested() || !row.activeSelf()) continue;
        if (RectTransform* rt = row.GetComponent<RectTransform>()) rt->anchoredPosition.y = -y;
        y += rowSpacing;
    }
}

}  // namespace ab
