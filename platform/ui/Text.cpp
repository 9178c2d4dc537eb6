/*
 * Draws a label: Paint fits the text to its rectangle through Fit, lays outline copies underneath,
 * then draws the text on top. Fit keeps its last result in mutable members, so repeated draws with
 * unchanged inputs skip the measuring. With no measurer the text goes out as set, with its own
 * wrap flag.
 */
#include "platform/ui/Text.h"

#include "platform/ui/UiPainter.h"

namespace ab {

const FittedText& Text::Fit(const TextMeasurer& measurer, Vec2 box, float scale) const {
    const float size = fontSize * scale;
    // The measurer is compared by address. The returned reference is to the cached object, which
    // the next call with other inputs overwrites.
    if (fitKey_.measurer == &measurer && fitKey_.size == size && fitKey_.box == box &&
        fitKey_.wrap == wrap && fitKey_.minScale == minFontScale && fitKey_.text == text &&
        fitKey_.font == font)
        return fitted_;
    fitKey_.measurer = &measurer;
    fitKey_.text = text;
    fitKey_.font = font;
    fitKey_.size = size;
    fitKey_.minScale = minFontScale;
    fitKey_.box = box;
    fitKey_.wrap = wrap;
    fitted_ = TextFit::Fit(measurer, font, text, box, {size, minFontScale, wrap});
    return fitted_;
}

void Text::Paint(UiPainter& painter, const UiRect& rect, float scale, const SpriteRegistry&) const {
    const Color c = drawColor();
    if (text.empty() || c.a <= 0.f || fontSize * scale <= 0.f) return;
    TextStyle style;
    style.font = font;
    style.size = fontSize * scale;
    style.color = c;
    style.alignment = alignment;
    style.wrap = wrap;
    std::string_view shown = text;
    if (const TextMeasurer* measurer = painter.textMeasurer()) {
        const FittedText& f = Fit(*measurer, rect.size(), scale);
        shown = f.text;
        style.size = f.size;
        style.wrap = false;  // the lines are broken already
    }
    // The outline shrinks with the fitted text: fontSize 36, scale 2 and a fitted size of 54 give
    // a ratio of 0.75, so outlineWidth 2 becomes 3 points. The early return keeps the divisor
    // above zero.
    const float outline = outlineWidth * scale * (style.size / (fontSize * scale));
    if (outline > 0.f && outlineColor.a > 0.f) {
        TextStyle under = style;
        under.color = outlineColor;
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
        for (Vec2 o : offsets)
            painter.DrawText(UiRect{rect.min + o * outline, rect.max + o * outline}, shown, under);
    }
    painter.DrawText(rect, shown, style);
}

}  // namespace ab
