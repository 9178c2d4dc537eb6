#pragma once

#include "platform/scene/Component.h"

namespace ab {

// Lays its active children (widgets with a RectTransform) out in centred rows, after movement
// every frame: each child keeps its size, `spacing` canvas units apart, at most `perRow` to a
// row, rows `rowSpacing` apart from the top of this widget downwards. Inactive children take
// no place, so a row of reward cells closes up around the ones shown.
class CenteredRow : public Component {
public:
    float spacing = 24.f;
    float rowSpacing = 24.f;
    int perRow = 4;

    void LateUpdate() override { Arrange(); }
    void Arrange();
};

}  // namespace ab
