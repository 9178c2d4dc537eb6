/*
 * Paints the shade as a single rectangle, or as four strips framing the hole.
 */
#include "battle_ui/ShadeAround.h"

#include "platform/ui/RectTransform.h"
#include "platform/ui/UiPainter.h"

namespace ab {

void ShadeAround::Paint(UiPainter& painter, const UiRect& rect, float,
                        const SpriteRegistry&) const {
    const Color c = drawColor();
    if (c.a <= 0.f || rect.empty()) return;
    const RectTransform* h = hole.get();
    // A hole that is inactive or disabled counts as no hole.
    const std::optional<UiRect> cut = h && h->isActiveAndEnabled() ? h->ScreenRect() : std::nullopt;
    if (!cut || cut->empty()) {
        painter.FillRect(rect, c);
        return;
    }
    // Clipping keeps the strips inside the shade: with a shade 0..100 wide and a hole at 80..120,
    // the cut is 80..100 and the right strip has no width.
    const UiRect in = cut->Intersect(rect);
    // Above, below, then the two sides between them.
    painter.FillRect(UiRect{rect.min, {rect.max.x, in.min.y}}, c);
    painter.FillRect(UiRect{{rect.min.x, in.max.y}, rect.max}, c);
    painter.FillRect(UiRect{{rect.min.x, in.min.y}, {in.min.x, in.max.y}}, c);
    painter.FillRect(UiRect{{in.max.x, in.min.y}, {rect.max.x, in.max.y}}, c);
}

}  // namespace ab
