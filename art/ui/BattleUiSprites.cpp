/*
 * Draws the battle icons as vector shapes and registers each drawer under its sprite name. A
 * drawer receives the widget's rectangle, wraps it in a Square and places its shapes in fractions
 * of that square, so icons keep their proportions in a rectangle of any shape. Later shapes cover
 * earlier ones, which makes the order of the paint calls part of each design. Concave outlines are
 * put together from several convex pieces.
 */
#include "art/ui/BattleUiSprites.h"

#include <algorithm>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

// The largest centred square of a rectangle, addressed in fractions 0..1 (y down).
struct Square {
    // A 200 by 100 rectangle at the origin gives side 100 and origin (50, 0), so s(0.5, 0.5) is
    // its centre, (100, 50).
    explicit Square(const UiRect& r)
        : side(std::min(r.width(), r.height())), origin(r.center() - Vec2{side * 0.5f}) {}
    Vec2 operator()(float x, float y) const { return origin + Vec2{x, y} * side; }
    float len(float f) const { return f * side; }
    // Has to stay declared before origin: members are initialised in declaration order, and origin
    // is computed from side.
    float side;
    Vec2 origin;
};

// Scales the colour but keeps alpha, so details fade together with the icon. Factors above 1
// brighten, and the result is not clamped here.
Color Shade(const Color& c, float f) {
    return Color{c.r * f, c.g * f, c.b * f, c.a};
}

void Flag(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillRect(UiRect{s(0.2f, 0.08f), s(0.27f, 0.95f)}, Shade(c, 0.55f));
    const Vec2 pennant[] = {s(0.27f, 0.1f), s(0.88f, 0.3f), s(0.27f, 0.52f)};
    p.FillConvex(pennant, c);
}

void Pause(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillRect(UiRect{s(0.26f, 0.2f), s(0.42f, 0.8f)}, c, s.len(0.04f));
    p.FillRect(UiRect{s(0.58f, 0.2f), s(0.74f, 0.8f)}, c, s.len(0.04f));
}

void Cup(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const Color dark = Shade(c, 0.6f);
    // Drawn before the bowl, which then hides the inner part of each ring and leaves only the
    // outer curves showing as handles.
    p.StrokeCircle(s(0.24f, 0.3f), s.len(0.13f), s.len(0.06f), dark);  // handles
    p.StrokeCircle(s(0.76f, 0.3f), s.len(0.13f), s.len(0.06f), dark);
    const Vec2 bowl[] = {s(0.22f, 0.1f),  s(0.78f, 0.1f),  s(0.74f, 0.38f),
                         s(0.62f, 0.55f), s(0.38f, 0.55f), s(0.26f, 0.38f)};
    p.FillConvex(bowl, c);
    p.FillRect(UiRect{s(0.45f, 0.54f), s(0.55f, 0.74f)}, dark);  // stem
    p.FillRect(UiRect{s(0.3f, 0.74f), s(0.7f, 0.84f)}, c, s.len(0.02f));
    p.FillRect(UiRect{s(0.24f, 0.84f), s(0.76f, 0.94f)}, dark, s.len(0.02f));
    const Vec2 star[] = {s(0.5f, 0.18f), s(0.56f, 0.3f), s(0.5f, 0.42f), s(0.44f, 0.3f)};
    p.FillConvex(star, Shade(c, 1.25f));
}

void Person(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillCircle(s(0.5f, 0.3f), s.len(0.19f), c);
    const Vec2 shoulders[] = {s(0.14f, 0.95f), s(0.2f, 0.66f), s(0.36f, 0.54f),
                              s(0.64f, 0.54f), s(0.8f, 0.66f), s(0.86f, 0.95f)};
    p.FillConvex(shoulders, c);
}

void Chest(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const Color dark = Shade(c, 0.55f);
    p.FillRect(UiRect{s(0.1f, 0.22f), s(0.9f, 0.46f)}, c, s.len(0.08f));  // lid
    p.FillRect(UiRect{s(0.1f, 0.48f), s(0.9f, 0.86f)}, c, s.len(0.03f));  // body
    // Covers the gap between lid and body, 0.46 to 0.48, and the top edge of the body; the lock
    // goes on last, across this band.
    p.FillRect(UiRect{s(0.1f, 0.46f), s(0.9f, 0.5f)}, dark);
    p.FillRect(UiRect{s(0.43f, 0.4f), s(0.57f, 0.6f)}, dark, s.len(0.02f));  // lock
}

void Badge(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const Vec2 rim[] = {s(0.1f, 0.06f), s(0.9f, 0.06f), s(0.9f, 0.56f), s(0.5f, 0.97f),
                        s(0.1f, 0.56f)};
    // The darker shield is painted first and the smaller body over it, leaving a border about 0.07
    // of the side wide.
    p.FillConvex(rim, Shade(c, 0.55f));
    const Vec2 body[] = {s(0.17f, 0.12f), s(0.83f, 0.12f), s(0.83f, 0.53f), s(0.5f, 0.89f),
                         s(0.17f, 0.53f)};
    p.FillConvex(body, c);
}

// An arrow pointing down (or up): a stem and a head, drawn over a dark rim a little larger, so
// it reads on a bright floor as on a dark one.
void Arrow(UiPainter& p, const UiRect& r, const Color& c, bool down) {
    const Square s(r);
    // Mirrors y for the upward arrow, so one set of points serves both: the tip at 0.96 lands at
    // 0.04.
    const auto at = [&](float x, float y) { return s(x, down ? y : 1.f - y); };
    const auto arrow = [&](float grow, const Color& colour) {
        const Vec2 head[] = {at(0.08f - grow, 0.4f - grow * 0.6f),
                             at(0.92f + grow, 0.4f - grow * 0.6f), at(0.5f, 0.96f + grow)};
        // The stem runs on to 0.45, past the head's upper edge at 0.4, so the two pieces overlap
        // and no gap shows between them.
        const Vec2 stem[] = {at(0.33f - grow, 0.04f - grow), at(0.67f + grow, 0.04f - grow),
                             at(0.67f + grow, 0.45f), at(0.33f - grow, 0.45f)};
        p.FillConvex(head, colour);
        p.FillConvex(stem, colour);
    };
    // The larger dark copy goes underneath. Grown by 0.07, its tip reaches 1.03, a little outside
    // the square.
    arrow(0.07f, Color{0.05f, 0.04f, 0.02f, 0.9f * c.a});
    arrow(0.f, c);
}

void Marker(UiPainter& p, const UiRect& r, const Color& c) {
    Arrow(p, r, c, true);
}

void MarkerUp(UiPainter& p, const UiRect& r, const Color& c) {
    Arrow(p, r, c, false);
}

// A ring inside the edge of the circle, so a control's outline never grows past its widget.
void Rim(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    // A side of 100 gives a width of 3.5; a side of 40 would give 1.4 and is raised to 2. The
    // radius is then cut by half the width, so at 100 the stroke is centred on 48.25 and its outer
    // edge lies at 50.
    const float width = std::max(BattleUiSprites::kRimMinPoints, s.len(BattleUiSprites::kRimShare));
    p.StrokeCircle(s(0.5f, 0.5f), s.len(0.5f) - width * 0.5f, width, c);
}

// Uses the same square as Rim, so the cut edge of a fill coincides with the outer edge of the
// ring.
FillOutline RimOutline(const UiRect& r) {
    const Square s(r);
    return FillOutline::Circle(UiRect{s(0, 0), s(1, 1)});
}

// The cup in a metal of its own, faded by the image colour's alpha.
SpriteRegistry::Drawer MetalCup(Color metal) {
    // The metal is captured by value because the drawer outlives this call. Of the image colour
    // only alpha counts: 0.5 draws the cup half faded, whatever its red, green and blue.
    return [metal](UiPainter& p, const UiRect& r, const Color& c) {
        Cup(p, r, Color{metal.r, metal.g, metal.b, metal.a * c.a});
    };
}

constexpr Color kBronze{0.8f, 0.5f, 0.25f, 1.f};
constexpr Color kSilver{0.82f, 0.85f, 0.9f, 1.f};
constexpr Color kGold{1.f, 0.8f, 0.2f, 1.f};

}  // namespace

// Names map to drawers of one shared signature. Only the rim supplies an outline as well, which
// cuts fills showing it to the circle.
void BattleUiSprites::RegisterAll(SpriteRegistry& registry) {
    registry.RegisterAll({
        {kFlag, Flag},
        {kPause, Pause},
        {kCup, Cup},
        {kCupBronze, MetalCup(kBronze)},
        {kCupSilver, MetalCup(kSilver)},
        {kCupGold, MetalCup(kGold)},
        {kPerson, Person},
        {kChest, Chest},
        {kBadge, Badge},
        {kMarker, Marker},
        {kMarkerUp, MarkerUp},
        {kRim, Rim, RimOutline},
    });
}

}  // namespace ab
