/*
 * Paints an image through the painter by the simplest route that fits: the whole image, an icon
 * clipped to a bar, a plain sub-rectangle or pie, or triangles cut to an outline. ImageFill works
 * out the geometry, and a sprite name without a registered drawer is painted as plain colour.
 */
#include "platform/ui/Image.h"

#include <optional>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {

void Image::MakeFilled(Image& image, FillMethod method, FillOrigin origin) {
    image.type = Type::Filled;
    image.fillMethod = method;
    image.fillOrigin = origin;
}

void Image::Paint(UiPainter& painter, const UiRect& rect, float scale,
                  const SpriteRegistry& sprites) const {
    const Color c = drawColor();
    if (c.a <= 0.f || rect.empty()) return;
    const SpriteRegistry::Drawer* icon = sprite.empty() ? nullptr : sprites.Find(sprite);
    const auto drawWhole = [&](const UiRect& r) {
        if (icon)
            (*icon)(painter, r, c);
        else
            painter.FillRect(r, c, cornerRadius * scale);
    };
    // A full image takes this route too, so it is drawn by the icon's own drawer or as a rounded
    // rectangle and not from triangles.
    if (type == Type::Simple || fillAmount >= 1.f) {
        drawWhole(rect);
        return;
    }
    if (fillAmount <= 0.f) return;
    const bool bar = fillMethod != FillMethod::Radial360;
    if (bar && icon) {
        // Cut the whole icon to the filled part: it keeps its own shape and does not squash.
        const FillShape shape = ImageFill::Compute(rect, fillMethod, fillOrigin, true, fillAmount);
        if (shape.rect.empty()) return;
        // The drawer still gets the full rectangle; only the clip narrows. At 0.25 from the left,
        // a 100 wide icon shows its first 25.
        painter.PushClip(shape.rect);
        (*icon)(painter, rect, c);
        painter.PopClip();
        return;
    }
    // Stays empty for an icon without a registered outline and for square corners; both are then
    // filled within the rectangle itself.
    std::optional<FillOutline> outline;
    if (icon) {
        if (const SpriteRegistry::Outline* shape = sprites.FindOutline(sprite))
            outline = (*shape)(rect);
    } else if (cornerRadius > 0.f) {
        outline = FillOutline::Rounded(rect, cornerRadius * scale);
    }
    if (!outline) {
        const FillShape shape =
            ImageFill::Compute(rect, fillMethod, fillOrigin, fillClockwise, fillAmount);
        if (shape.isRect) {
            if (!shape.rect.empty()) painter.FillRect(shape.rect, c);
        } else if (!shape.triangles.empty()) {
            painter.FillTriangles(shape.triangles, c);
        }
        return;
    }
    const FillShape shape =
        ImageFill::Compute(*outline, rect, fillMethod, fillOrigin, fillClockwise, fillAmount);
    if (!shape.triangles.empty()) painter.FillTriangles(shape.triangles, c);
}

}  // namespace ab
