/*
 * Draws a label by scaling its size and outline to the painter's units, painting shifted copies in
 * the outline colour and then the text itself on top.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiPainter.h"

namespace ab {

void Text::Paint(UiPainter& painter, const UiRect& rect, float scale, const SpriteRegistry&) const {
    const Color c = drawColor();
    if (text.empty() || c.a <= 0.f || fontSize * scale <= 0.f) return;
    TextStyle style;
    style.font = font;
    style.size = fontSize * scale;
    style.color = c;
    style.alignment = alignment;
    style.wrap = wrap;
    const float outline = outlineWidth * scale;
    if (outline > 0.f && outlineColor.a > 0.f) {
        TextStyle under = style;
        under.color = outlineColor;
        // Fading the text fades its outline too: 0.8 with a text alpha of 0.5 gives 0.4 per copy.
        under.color.a *= c.a;
        // Eight copies around the text, on a circle of the outline's width.
        constexpr float kDiagonal = 0.7071f;
        const Vec2 offsets[] = {{1, 0},
                                {-1, 0},
                                {0, 1},
                                {0, -1},
                                {kDiagonal, kDiagonal},
                                {-kDiagonal, kDiagonal},
                                {kDiagonal, -kDiagonal},
                                {-kDiagonal, -kDiagonal}};
        // Both corners move by the same offset, so the width stays and wrapped copies get the same
        // room for their lines.
        for (Vec2 o : offsets)
            painter.DrawText(UiRect{rect.min + o * outline, rect.max + o * outline}, text, under);
    }
    painter.DrawText(rect, text, style);
}

}  // namespace ab
