#pragma once

#include <span>

namespace ab {

// Lays out the floating name labels of the combatants so that they stay readable when
// combatants stand close: on screen, each label keeps clear of the ones placed before it by
// rising above them (or dropping below them at the top of the screen); the user's own label is
// placed first and never moves; the others follow nearest to the camera first. A label that would
// have to rise more than kMaxLift stays where it is, faded and without its health number (crowded);
// one that ends up under a HUD panel is faded further, so the panel reads over it.
//
// Canvas units of the world-space canvas, y up; a box is relative to its label's anchor point.
class LabelStacking {
public:
    struct Box {
        float left = 0, right = 0, bottom = 0, top = 0;
        bool Overlaps(const Box& o, float gap = 0.f) const {
            return left < o.right + gap && o.left < right + gap && bottom < o.top + gap &&
                   o.bottom < top + gap;
        }
        Box Moved(float x, float y) const { return {left + x, right + x, bottom + y, top + y}; }
    };
    struct Label {
        float x = 0, y = 0;  // the anchor on the canvas
        Box box;             // around the anchor
        float depth = 0;     // distance from the camera: nearer labels are placed first
        bool user = false;
        int id = 0;  // the caller's, carried through
        // ---- results ----
        float lift = 0;  // canvas units up from the anchor
        float alpha = 1;
        bool crowded = false;

        Box Placed() const { return box.Moved(x, y + lift); }
    };

    static constexpr float kGap = 4.f;        // between two stacked labels
    static constexpr float kMaxLift = 200.f;  // about three labels' height
    static constexpr float kCrowdedAlpha = 0.4f;
    static constexpr float kUnderHudAlpha = 0.15f;

    // Orders `labels` (user first, then by depth) and fills their results; `hud` are the
    // panels' boxes in absolute canvas units, `ceiling` the canvas's top (a label that would
    // rise past it drops below the one in its way instead). Allocates nothing.
    static void Solve(std::span<Label> labels, std::span<const Box> hud, float ceiling = 1e9f);
};

}  // namespace ab
