/*
 * Collects the active children, then places them row by row, measuring a row before positioning it
 * so that it can be centred.
 */
#include "battle_ui/CenteredRow.h"

#include <algorithm>
#include <vector>

#include "platform/scene/GameObject.h"
#include "platform/ui/RectTransform.h"

namespace ab {

void CenteredRow::Arrange() {
    std::vector<RectTransform*> shown;
    for (Transform* child : transform().children())
        if (child->gameObject().activeSelf())
            if (RectTransform* r = child->gameObject().GetComponent<RectTransform>())
                shown.push_back(r);
    // At least 1, because a step of 0 would never end the loop below.
    const size_t perRowCount = static_cast<size_t>(std::max(perRow, 1));
    float top = 0.f;
    for (size_t first = 0; first < shown.size(); first += perRowCount) {
        const size_t last = std::min(first + perRowCount, shown.size());
        float width = 0.f, height = 0.f;
        for (size_t i = first; i < last; ++i) {
            width += shown[i]->sizeDelta.x;
            height = std::max(height, shown[i]->sizeDelta.y);
        }
        width += spacing * static_cast<float>(last - first - 1);
        // Three 100-wide children 24 apart make 348, so x starts at -174 and the centres land at
        // -124, 0 and 124.
        float x = -width * 0.5f;
        for (size_t i = first; i < last; ++i) {
            RectTransform* r = shown[i];
            r->anchorMin = r->anchorMax = Vec2{0.5f, 1.f};
            r->pivot = Vec2{0.5f};
            // Positions run from the parent's top centre, with y falling; lower children are
            // centred on the row's tallest.
            r->anchoredPosition = Vec2{x + r->sizeDelta.x * 0.5f, top - height * 0.5f};
            x += r->sizeDelta.x + spacing;
        }
        top -= height + rowSpacing;
    }
}

}  // namespace ab
