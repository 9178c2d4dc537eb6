#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/ImageFill.h"

namespace ab {

// A coloured rectangle or icon. As a filled image it shows `fillAmount` (0..1, clamped when
// drawn) of itself: health and rank bars fill horizontally, cooldowns and countdowns radially.
// A registered icon (`sprite`, see SpriteRegistry) is drawn whole, or cut to the filled part
// of a bar. A pie over an icon is drawn in the image colour within the icon's outline (a
// round icon's pie stays round); a plain image with rounded corners keeps them in every fill.
class Image : public Graphic {
public:
    enum class Type { Simple, Filled };

    std::string sprite;  // icon name; empty = plain colour
    Type type = Type::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    FillOrigin fillOrigin = FillOrigin::Left;
    bool fillClockwise = true;
    float fillAmount = 1.f;    // 0..1
    float cornerRadius = 0.f;  // canvas units, plain colour only

    Image() = default;
    explicit Image(const Color& c, std::string spriteName = {}) : sprite(std::move(spriteName)) {
        color = c;
    }
    // Turns `image` into a filled image (a bar or a pie).
    static void MakeFilled(Image& image, FillMethod method, FillOrigin origin);

    void Paint(UiPainter& painter, const UiRect& rect, float scale,
               const SpriteRegistry& sprites) const override;
};

}  // namespace ab
