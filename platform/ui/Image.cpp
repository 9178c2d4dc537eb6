#include "platform/ui/Image.h"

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
    if (type == Type::Simple || fillAmount >= 1.f) {
        drawWhole(rect);
        return;
    }
    const FillShape shape =
        ImageFill::Compute(rect, fillMethod, fillOrigin, fillClockwise, fillAmount);
    if (!shape.isRect) {
        if (!shape.triangles.empty()) painter.FillTriangles(shape.triangles, c);
        return;
    }
    if (shape.rect.empty()) return;
    if (icon) {
        // Cut the whole icon to the filled part so it does not squash.
        painter.PushClip(shape.rect);
        (*icon)(painter, rect, c);
        painter.PopClip();
    } else {
        painter.FillRect(shape.rect, c, cornerRadius * scale);
    }
}

}  // namespace ab
