#pragma once

#include "platform/ui/Image.h"

namespace ab {

// A round countdown: a ring in the largest centred circle of its rectangle, `thickness`
// canvas units wide, drawn as a faint track with the filled part (fillAmount, 0..1) in the
// image colour, sweeping clockwise from twelve o'clock. An Image, so whoever drives a radial
// fill drives it the same way.
class RingFill : public Image {
public:
    static constexpr int kSegments = 72;  // around the full circle

    float thickness = 14.f;  // canvas units
    Color trackColor{1.f, 1.f, 1.f, 0.15f};

    RingFill() { type = Type::Filled; }

    void Paint(UiPainter& painter, const UiRect& rect, float scale,
               const SpriteRegistry& sprites) const override;
};

}  // namespace ab
