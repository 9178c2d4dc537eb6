/*
 * Draws icons from filled circles, rectangles, polygons and strokes placed in fractions of the
 * icon's square, and registers the draw functions by name. An IconSquare built from the target
 * rectangle turns those fractions into positions and lengths, so the same numbers serve any size
 * and nothing is kept between calls. Shapes are painted in call order, so details such as eyes and
 * keyholes must come after the body they sit on. Some icons also register an outline function,
 * which has to describe the same shape as the drawing.
 */
#include "platform/ui/BuiltinSprites.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/ui/IconSquare.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

// Scales only the colour channels and keeps alpha, so a darker detail fades together with the rest
// of its icon.
Color Shade(const Color& c, float k) {
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

// A star or any polygon that is convex as seen from its centre, as a triangle fan.
void FillFan(UiPainter& p, Vec2 center, const std::vector<Vec2>& rim, const Color& c) {
    std::vector<Vec2> tris;
    for (size_t i = 0; i < rim.size(); ++i) {
        tris.push_back(center);
        // Each rim point makes one triangle with its successor; the modulo joins the last point to
        // the first, so the star's 10 points give 10 triangles (30 vertices). An empty rim adds
        // none.
        tris.push_back(rim[i]);
        tris.push_back(rim[(i + 1) % rim.size()]);
    }
    p.FillTriangles(tris, c);
}

// The star's five points and five inner corners round its centre.
FillOutline StarOutline(const UiRect& r) {
    // The centre sits at 0.53 because the star reaches 0.5 up but only about 0.4 down: it spans
    // roughly 0.03 to 0.93 in height.
    const IconSquare s(r);
    FillOutline o{s(0.5f, 0.53f), {}};
    for (int i = 0; i < 10; ++i) {
        // Steps of 36 degrees starting at -90, so point 0 is the tip at (0.5, 0.03); even points
        // lie on the outer radius, odd ones on the inner.
        const float a = std::numbers::pi_v<float> * (static_cast<float>(i) / 5.f - 0.5f);
        const float radius = i % 2 == 0 ? 0.5f : 0.2f;
        o.rim.push_back(s(0.5f + radius * Mathf::Cos(a), 0.53f + radius * Mathf::Sin(a)));
    }
    return o;
}

void Star(UiPainter& p, const UiRect& r, const Color& c) {
    const FillOutline o = StarOutline(r);
    FillFan(p, o.center, o.rim, c);
}

// A disc of `radius` (a share of the icon's square) in the square's middle.
FillOutline Disc(const UiRect& r, float radius) {
    const IconSquare s(r);
    // The circle is given by its bounding square: radius 0.45 yields corners at 0.05 and 0.95.
    return FillOutline::Circle(
        UiRect{s(0.5f - radius, 0.5f - radius), s(0.5f + radius, 0.5f + radius)});
}

// The rim must stay convex, because Shield passes it straight to FillConvex.
FillOutline ShieldOutline(const UiRect& r) {
    const IconSquare s(r);
    return FillOutline{
        s(0.5f, 0.5f),
        {s(0.15f, 0.1f), s(0.85f, 0.1f), s(0.85f, 0.5f), s(0.5f, 0.95f), s(0.15f, 0.5f)}};
}

FillOutline PlayOutline(const UiRect& r) {
    const IconSquare s(r);
    return FillOutline{s(0.45f, 0.5f), {s(0.2f, 0.1f), s(0.9f, 0.5f), s(0.2f, 0.9f)}};
}

void Heart(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    // The lobes span 0.08 to 0.52 and 0.48 to 0.92, overlapping in the middle; the triangle's
    // upper corners lie almost on their outer edges, so the sides run on without a step.
    p.FillCircle(s(0.3f, 0.35f), s.len(0.22f), c);
    p.FillCircle(s(0.7f, 0.35f), s.len(0.22f), c);
    const Vec2 tri[] = {s(0.1f, 0.45f), s(0.9f, 0.45f), s(0.5f, 0.9f)};
    p.FillConvex(tri, c);
}

void Skull(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    p.FillCircle(s(0.5f, 0.42f), s.len(0.34f), c);
    // The jaw starts at 0.6, above the head circle's lower edge at 0.76, so the two join without a
    // gap.
    p.FillRect(UiRect{s(0.3f, 0.6f), s(0.7f, 0.88f)}, c, s.len(0.05f));
    const Color hole = Shade(c, 0.15f);
    p.FillCircle(s(0.37f, 0.45f), s.len(0.09f), hole);
    p.FillCircle(s(0.63f, 0.45f), s.len(0.09f), hole);
    p.StrokeLine(s(0.43f, 0.88f), s(0.43f, 0.74f), s.len(0.03f), hole);
    p.StrokeLine(s(0.57f, 0.88f), s(0.57f, 0.74f), s.len(0.03f), hole);
}

void Coin(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    p.FillCircle(s(0.5f, 0.5f), s.len(0.45f), c);
    p.StrokeCircle(s(0.5f, 0.5f), s.len(0.32f), s.len(0.06f), Shade(c, 0.7f));
}

void Lock(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    // Drawn first so that the body, starting at 0.45, covers the lower part of the ring and leaves
    // only an arch showing.
    p.StrokeCircle(s(0.5f, 0.4f), s.len(0.2f), s.len(0.08f), c);
    p.FillRect(UiRect{s(0.2f, 0.45f), s(0.8f, 0.92f)}, c, s.len(0.06f));
    p.FillCircle(s(0.5f, 0.65f), s.len(0.07f), Shade(c, 0.2f));
}

void Bolt(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    const Vec2 upper[] = {s(0.6f, 0.02f), s(0.2f, 0.55f), s(0.5f, 0.55f)};
    const Vec2 lower[] = {s(0.5f, 0.45f), s(0.8f, 0.45f), s(0.4f, 0.98f)};
    // The whole bolt is not convex, so it is filled in convex pieces; this one bridges the two
    // triangles across the band from 0.45 to 0.55 where they overlap in height.
    const Vec2 middle[] = {s(0.5f, 0.45f), s(0.56f, 0.45f), s(0.5f, 0.55f), s(0.44f, 0.55f)};
    p.FillConvex(upper, c);
    p.FillConvex(lower, c);
    p.FillConvex(middle, c);
}

void Flame(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    p.FillCircle(s(0.5f, 0.65f), s.len(0.3f), c);
    // The base corners lie about 0.29 from the circle's centre, just inside its radius of 0.3, so
    // the tip grows out of the disc without notches.
    const Vec2 tip[] = {s(0.22f, 0.58f), s(0.5f, 0.02f), s(0.78f, 0.58f)};
    p.FillConvex(tip, c);
    // The core has a fixed pale yellow and takes only its alpha from the tint.
    p.FillCircle(s(0.5f, 0.72f), s.len(0.14f), Color{1.f, 0.95f, 0.6f, c.a});
}

void Sword(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    p.StrokeLine(s(0.3f, 0.7f), s(0.88f, 0.12f), s.len(0.1f), c);
    // The guard runs at right angles to the blade and is centred on its lower end (0.3, 0.7),
    // where the grip also starts.
    p.StrokeLine(s(0.18f, 0.58f), s(0.42f, 0.82f), s.len(0.08f), Shade(c, 0.6f));
    p.StrokeLine(s(0.1f, 0.9f), s(0.3f, 0.7f), s.len(0.08f), Shade(c, 0.6f));
}

void Shield(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare s(r);
    p.FillConvex(ShieldOutline(r).rim, c);
    p.StrokeLine(s(0.5f, 0.18f), s(0.5f, 0.82f), s.len(0.06f), Shade(c, 0.7f));
}

}  // namespace

// The names have to match BuiltinSprites::kNames. Icons registered without a third argument supply
// no outline.
void BuiltinSprites::RegisterAll(SpriteRegistry& reg) {
    reg.Register(
        "Icons/Circle",
        [](UiPainter& p, const UiRect& r, const Color& c) {
            const IconSquare s(r);
            p.FillCircle(s(0.5f, 0.5f), s.len(0.5f), c);
        },
        [](const UiRect& r) { return Disc(r, 0.5f); });
    reg.Register(
        "Icons/Ring",
        [](UiPainter& p, const UiRect& r, const Color& c) {
            const IconSquare s(r);
            p.StrokeCircle(s(0.5f, 0.5f), s.len(0.44f), s.len(0.1f), c);
        },
        [](const UiRect& r) { return Disc(r, 0.49f); });  // its outer edge
    reg.Register("Icons/Star", Star, StarOutline);
    reg.Register("Icons/Heart", Heart);
    reg.Register("Icons/Skull", Skull);
    reg.Register("Icons/Coin", Coin, [](const UiRect& r) { return Disc(r, 0.45f); });
    reg.Register("Icons/Lock", Lock);
    reg.Register(
        "Icons/Play",
        [](UiPainter& p, const UiRect& r, const Color& c) { p.FillConvex(PlayOutline(r).rim, c); },
        PlayOutline);
    reg.Register("Icons/Cross", [](UiPainter& p, const UiRect& r, const Color& c) {
        const IconSquare s(r);
        p.StrokeLine(s(0.15f, 0.15f), s(0.85f, 0.85f), s.len(0.16f), c);
        p.StrokeLine(s(0.85f, 0.15f), s(0.15f, 0.85f), s.len(0.16f), c);
    });
    reg.Register("Icons/Check", [](UiPainter& p, const UiRect& r, const Color& c) {
        const IconSquare s(r);
        p.StrokeLine(s(0.1f, 0.55f), s(0.4f, 0.85f), s.len(0.16f), c);
        // Starts exactly where the first stroke ends, so the two meet in a corner.
        p.StrokeLine(s(0.4f, 0.85f), s(0.9f, 0.2f), s.len(0.16f), c);
    });
    reg.Register("Icons/Bolt", Bolt);
    reg.Register("Icons/Flame", Flame);
    reg.Register("Icons/Sword", Sword);
    reg.Register("Icons/Shield", Shield, ShieldOutline);
    reg.Register("Icons/Arrow", [](UiPainter& p, const UiRect& r, const Color& c) {
        const IconSquare s(r);
        // The shaft runs to 0.6, slightly past the head's base at 0.55, so no seam shows between
        // them.
        p.StrokeLine(s(0.1f, 0.5f), s(0.6f, 0.5f), s.len(0.14f), c);
        const Vec2 head[] = {s(0.55f, 0.2f), s(0.95f, 0.5f), s(0.55f, 0.8f)};
        p.FillConvex(head, c);
    });
}

}  // namespace ab
