/*
 * Positions a tooltip by trying four sides of its owner, then of the owner's ancestors in turn,
 * until a spot covers nothing or the ancestors run out. Candidates are pushed into the safe area
 * first, then costed by the area they cover, and the cheapest wins. The search runs in window
 * points; only the result is converted to the tooltip's units.
 */
#include "platform/ui/TooltipPlacement.h"

#include <algorithm>
#include <array>
#include <limits>
#include <optional>
#include <vector>

#include "platform/device/Display.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/LayoutAudit.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"

namespace ab {
namespace {

float Area(const UiRect& r) {
    return r.empty() ? 0.f : r.width() * r.height();
}

// `r` moved (not resized) into `bounds` as far as it fits.
UiRect Inside(UiRect r, const UiRect& bounds) {
    const Vec2 size = r.size();
    const Vec2 lo = bounds.min, hi = bounds.max - size;
    // std::clamp needs its low bound at or below its high one, so an axis on which r is larger
    // than bounds is centred instead. With bounds 0..300 and size 100, a start at 250 becomes 200.
    const Vec2 at{hi.x >= lo.x ? std::clamp(r.min.x, lo.x, hi.x) : bounds.center().x - size.x / 2,
                  hi.y >= lo.y ? std::clamp(r.min.y, lo.y, hi.y) : bounds.center().y - size.y / 2};
    return UiRect{at, at + size};
}

}  // namespace

bool TooltipPlacement::Place(RectTransform& tip, const RectTransform& owner, Prefer prefer,
                             const UiSystem& ui) {
    // Set before tip is measured: k below divides by sizeDelta, which is the full size only while
    // both anchors coincide.
    tip.anchorMin = tip.anchorMax = Vec2{0.5f};
    tip.pivot = Vec2{0.5f};
    const std::optional<UiRect> ownerRect = owner.ScreenRect();
    const std::optional<UiRect> tipRect = tip.ScreenRect();
    if (!ownerRect || !tipRect || tip.sizeDelta.x <= 0.f) return false;
    const float k = tipRect->width() / tip.sizeDelta.x;  // points per unit of the tooltip
    const Vec2 size = tipRect->size();
    const float gap = kGap * k;
    const Vec2 screen = ui.screenSize();
    const Display::SafeRect s = Display::SafeArea(screen);
    // SafeArea counts y upwards, so yMax becomes the top edge: on a height of 1000, yMax 960 gives
    // min.y 40.
    const UiRect safe{{s.xMin, screen.y - s.yMax}, {s.xMax, screen.y - s.yMin}};

    // What it must keep clear of: the controls a finger reaches now, but the owner.
    std::vector<UiRect> controls;
    for (const LayoutAudit::Control& c : LayoutAudit::Controls(ui.CollectScreenNodes()))
        if (c.reachable && c.object != &owner.gameObject()) controls.push_back(c.rect);

    const Vec2 o = ownerRect->center();
    UiRect best = Inside(UiRect{o - size / 2.f, o + size / 2.f}, safe);
    float bestCost = std::numeric_limits<float>::max();
    for (const Transform* t = &owner.transform(); t; t = t->parent()) {
        const RectTransform* around = t->gameObject().GetComponent<RectTransform>();
        const std::optional<UiRect> a = around ? around->ScreenRect() : std::nullopt;
        if (!a) break;
        const Vec2 above{o.x, a->min.y - gap - size.y / 2}, below{o.x, a->max.y + gap + size.y / 2};
        const Vec2 left{a->min.x - gap - size.x / 2, o.y}, right{a->max.x + gap + size.x / 2, o.y};
        const std::array<Vec2, 4> sides = prefer == Prefer::Above
                                              ? std::array<Vec2, 4>{above, below, left, right}
                                              : std::array<Vec2, 4>{left, right, above, below};
        for (const Vec2 c : sides) {
            const UiRect r = Inside(UiRect{c - size / 2.f, c + size / 2.f}, safe);
            // Covering the owner costs four times as much as covering another control: 100 square
            // points of it weigh 400.
            float cost = Area(r.Intersect(*ownerRect)) * 4.f;
            for (const UiRect& control : controls)
                cost += Area(r.Intersect(control));
            // Strictly less, so on a tie the earlier side, or the nearer ancestor, is kept.
            if (cost < bestCost) {
                best = r;
                bestCost = cost;
            }
            if (cost <= 0.f) break;
        }
        if (bestCost <= 0.f) break;
    }
    // Screen points (y down) to the owner's units (y up) from its middle.
    const Vec2 d = best.center() - o;
    // With k 2, a centre 90 points above the owner's gives y 45.
    tip.anchoredPosition = Vec2{d.x, -d.y} / k;
    return true;
}

}  // namespace ab
