#include "battle_ui/LabelStacking.h"

#include <algorithm>
#include <cmath>

namespace ab {
namespace {

using Label = LabelStacking::Label;

// Moves labels[i] in `direction` (+1 up, -1 down) past the placed labels before it; true when
// it ends clear of them within kMaxLift and below `ceiling`.
bool Settle(std::span<Label> labels, size_t i, float direction, float ceiling) {
    Label& l = labels[i];
    l.lift = 0;
    for (size_t step = 0; step <= i; ++step) {
        const LabelStacking::Box mine = l.Placed();
        bool moved = false;
        for (size_t j = 0; j < i; ++j) {
            const Label& other = labels[j];
            const LabelStacking::Box theirs = other.Placed();
            if (other.crowded || !mine.Overlaps(theirs, LabelStacking::kGap)) continue;
            l.lift = direction > 0 ? theirs.top + LabelStacking::kGap - (l.y + l.box.bottom)
                                   : theirs.bottom - LabelStacking::kGap - (l.y + l.box.top);
            moved = true;
            break;
        }
        if (!moved) break;
    }
    if (std::abs(l.lift) > LabelStacking::kMaxLift || (l.lift > 0 && l.Placed().top > ceiling))
        return false;
    for (size_t j = 0; j < i; ++j)
        if (!labels[j].crowded && l.Placed().Overlaps(labels[j].Placed())) return false;
    return true;
}

}  // namespace

void LabelStacking::Solve(std::span<Label> labels, std::span<const Box> hud, float ceiling) {
    std::sort(labels.begin(), labels.end(), [](const Label& a, const Label& b) {
        if (a.user != b.user) return a.user;
        if (a.depth != b.depth) return a.depth < b.depth;
        return a.id < b.id;
    });
    for (size_t i = 0; i < labels.size(); ++i) {
        Label& l = labels[i];
        l.lift = 0, l.alpha = 1, l.crowded = false;
        if (l.user) continue;
        // Rise above whatever placed label is in the way (or, where that leaves the screen,
        // drop below it) until nothing is; each step clears one label, so as many steps as
        // labels placed settle it.
        bool settled = Settle(labels, i, +1.f, ceiling);
        if (!settled && l.lift > 0 && l.Placed().top > ceiling)
            settled = Settle(labels, i, -1.f, ceiling);
        if (!settled) l.lift = 0, l.alpha = kCrowdedAlpha, l.crowded = true;
        for (const Box& panel : hud)
            if (l.Placed().Overlaps(panel)) l.alpha = std::min(l.alpha, kUnderHudAlpha);
    }
}

}  // namespace ab
