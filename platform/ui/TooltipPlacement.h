#pragma once

#include "platform/ui/UiRect.h"

namespace ab {

class RectTransform;
class UiSystem;

// Where a tooltip goes when it shows: beside its owner (or, when every side of the owner is
// taken, beside the panel the owner sits in, then that panel's panel), on the first side where
// it lies inside the display's safe area and covers no control a finger can reach; failing
// that, where it covers the least. It never covers its owner. The tooltip is a child of its
// owner with a fixed size; Place moves it (anchored at the owner's middle). Place it while it
// is hidden, so it does not count as covering what lies under it.
class TooltipPlacement {
public:
    static constexpr float kGap = 12.f;  // canvas units between the tooltip and what it is beside

    enum class Prefer { Above, Left };

    // Places `tip` for `owner`; false when either is not laid out on a screen-space canvas.
    static bool Place(RectTransform& tip, const RectTransform& owner, Prefer prefer,
                      const UiSystem& ui);
};

}  // namespace ab
