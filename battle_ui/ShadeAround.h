#pragma once

#include "platform/scene/Ref.h"
#include "platform/ui/Graphic.h"

namespace ab {

class RectTransform;

// A dimming shade over its rectangle that leaves a hole where `hole` lies on the screen, so
// something drawn in the 3D scene behind the UI (a character on show) stays bright while the
// rest of the screen darkens. Without a hole it shades everything. Lets the pointer pass.
class ShadeAround : public Graphic {
public:
    Ref<RectTransform> hole;

    ShadeAround() : Graphic(false) {}

    void Paint(UiPainter& painter, const UiRect& rect, float scale,
               const SpriteRegistry& sprites) const override;
};

}  // namespace ab
