#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/ui/UiRect.h"

namespace ab {

class SpriteRegistry;
class UiPainter;

// Something a widget draws inside its RectTransform: the base of Image and Text.
// `color` is the authored colour (alpha 0..1 fades it); buttons multiply a state tint on top.
class Graphic : public Component {
public:
    Color color{};
    // Whether the pointer stops here (and reaches the buttons above it in the hierarchy).
    // A panel's background blocks the widgets below it; labels usually let the pointer pass.
    bool raycastTarget = true;

    void SetTint(const Color& tint) { tint_ = tint; }
    // color x tint, the colour actually drawn.
    Color drawColor() const;

    // Draws into `rect` (window points); `scale` is the canvas-to-window factor for sizes
    // given in canvas units (font sizes, corner radii).
    virtual void Paint(UiPainter& painter, const UiRect& rect, float scale,
                       const SpriteRegistry& sprites) const = 0;

protected:
    explicit Graphic(bool raycast = true) : raycastTarget(raycast) {}

private:
    Color tint_{};
};

}  // namespace ab
