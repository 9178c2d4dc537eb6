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
    painter.DrawText(rect, text, style);
}

}  // namespace ab
