/*
 * Multiplies the authored colour by the tint per channel, alpha included.
 */
#include "platform/ui/Graphic.h"

namespace ab {

Color Graphic::drawColor() const {
    return Color{color.r * tint_.r, color.g * tint_.g, color.b * tint_.b, color.a * tint_.a};
}

}  // namespace ab
