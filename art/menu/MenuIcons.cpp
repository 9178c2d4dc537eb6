/*
 * Draws the menu icons from filled and stroked shapes and registers each drawing function under
 * its name. The functions wrap the target rectangle in an IconSquare and give positions and
 * lengths as fractions of it, with y growing downwards, so the shapes scale together. Later shapes
 * cover earlier ones, so drawing order matters. Details are darker shades of the given colour, so
 * one tint recolours the whole icon.
 */
#include "art/menu/MenuIcons.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

#include "platform/ui/IconSquare.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

using Square = IconSquare;

// Scales the three colour channels and keeps alpha, so a shaded detail is as opaque as the rest:
// at k = 0.6, a red of 0.5 becomes 0.3.
Color Dim(const Color& c, float k) {
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

void Person(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillCircle(s(0.5f, 0.3f), s.len(0.2f), c);
    p.FillRect(s.rect(0.14f, 0.56f, 0.86f, 0.98f), c, s.len(0.2f));
}

void Scroll(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillRect(s.rect(0.2f, 0.12f, 0.8f, 0.88f), c, s.len(0.04f));
    p.FillCircle(s(0.2f, 0.16f), s.len(0.08f), Dim(c, 0.75f));
    p.FillCircle(s(0.8f, 0.84f), s.len(0.08f), Dim(c, 0.75f));
    const Color ink = Dim(c, 0.45f);
    // Rows fall at y = 0.30, 0.44, 0.58 and 0.72, inside the sheet's 0.12 to 0.88; the last stops
    // at x = 0.55, like the end of a paragraph.
    for (int i = 0; i < 4; ++i) {
        const float y = 0.3f + 0.14f * static_cast<float>(i);
        p.StrokeLine(s(0.32f, y), s(i == 3 ? 0.55f : 0.68f, y), s.len(0.05f), ink);
    }
}

void Plus(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillRect(s.rect(0.4f, 0.12f, 0.6f, 0.88f), c, s.len(0.05f));
    p.FillRect(s.rect(0.12f, 0.4f, 0.88f, 0.6f), c, s.len(0.05f));
}

// Quitting: a door frame with the door swung open into the room and an arrow leaving through
// the doorway (a ring with a bar read as "refresh").
void Exit(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const float w = s.len(0.09f);
    // The frame: left post, lintel and sill, and the right post cut where the arrow passes.
    p.FillRect(s.rect(0.1f, 0.08f, 0.19f, 0.92f), c);
    p.FillRect(s.rect(0.1f, 0.08f, 0.62f, 0.17f), c);
    p.FillRect(s.rect(0.1f, 0.83f, 0.62f, 0.92f), c);
    p.FillRect(s.rect(0.53f, 0.08f, 0.62f, 0.3f), c);
    p.FillRect(s.rect(0.53f, 0.7f, 0.62f, 0.92f), c);
    // The open door, seen edge-on as a slanted leaf hinged on the left post.
    const Vec2 leaf[] = {s(0.19f, 0.17f), s(0.42f, 0.26f), s(0.42f, 0.92f), s(0.19f, 0.83f)};
    p.FillConvex(leaf, Dim(c, 0.6f));
    // The arrow walking out to the right.
    p.StrokeLine(s(0.36f, 0.5f), s(0.78f, 0.5f), w * 1.3f, c);
    // The head's base at x = 0.72 lies behind the shaft's end at 0.78, so the two overlap and
    // leave no seam.
    const Vec2 head[] = {s(0.95f, 0.5f), s(0.72f, 0.3f), s(0.72f, 0.7f)};
    p.FillConvex(head, c);
}

void Chart(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillRect(s.rect(0.12f, 0.55f, 0.32f, 0.9f), c, s.len(0.03f));
    p.FillRect(s.rect(0.4f, 0.35f, 0.6f, 0.9f), c, s.len(0.03f));
    p.FillRect(s.rect(0.68f, 0.12f, 0.88f, 0.9f), c, s.len(0.03f));
}

void Trophy(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const Vec2 cup[] = {s(0.22f, 0.1f), s(0.78f, 0.1f), s(0.7f, 0.45f), s(0.5f, 0.58f),
                        s(0.3f, 0.45f)};
    p.FillConvex(cup, c);
    // Each handle is a full ring whose inner side merges with the cup in the same colour, leaving
    // the outer arc visible.
    p.StrokeCircle(s(0.2f, 0.26f), s.len(0.11f), s.len(0.05f), c);
    p.StrokeCircle(s(0.8f, 0.26f), s.len(0.11f), s.len(0.05f), c);
    p.FillRect(s.rect(0.44f, 0.55f, 0.56f, 0.76f), c);
    p.FillRect(s.rect(0.26f, 0.76f, 0.74f, 0.9f), c, s.len(0.03f));
}

void Pencil(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.StrokeLine(s(0.3f, 0.7f), s(0.82f, 0.18f), s.len(0.2f), c);
    // Drawn after the shaft to cover its lower end; the base is about 0.25 wide against the
    // shaft's 0.2.
    const Vec2 tip[] = {s(0.14f, 0.86f), s(0.22f, 0.6f), s(0.4f, 0.78f)};
    p.FillConvex(tip, Dim(c, 0.7f));
}

void Crown(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const Vec2 body[] = {s(0.12f, 0.78f), s(0.12f, 0.3f), s(0.32f, 0.52f), s(0.5f, 0.2f),
                         s(0.68f, 0.52f), s(0.88f, 0.3f), s(0.88f, 0.78f)};
    // Not convex as a whole: three triangles over a band.
    p.FillRect(s.rect(0.12f, 0.52f, 0.88f, 0.8f), c, s.len(0.03f));
    // Splitting the outline at the notches, x = 0.32 and 0.68, keeps each piece convex for
    // FillConvex; the middle piece reaches 0.02 further on both sides so that no gap shows.
    const Vec2 left[] = {body[0], body[1], body[2], s(0.32f, 0.78f)};
    const Vec2 mid[] = {s(0.3f, 0.78f), s(0.5f, 0.2f), s(0.7f, 0.78f)};
    const Vec2 right[] = {s(0.68f, 0.78f), body[4], body[5], body[6]};
    p.FillConvex(left, c);
    p.FillConvex(mid, c);
    p.FillConvex(right, c);
    // The exact comparison works because x is copied from the same 0.5f literal; the balls sit
    // 0.02 above their points.
    for (float x : {0.12f, 0.5f, 0.88f})
        p.FillCircle(s(x, x == 0.5f ? 0.18f : 0.28f), s.len(0.07f), c);
}

void Gift(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.FillRect(s.rect(0.14f, 0.42f, 0.86f, 0.92f), c, s.len(0.04f));
    p.FillRect(s.rect(0.08f, 0.3f, 0.92f, 0.46f), c, s.len(0.04f));
    const Color ribbon = Dim(c, 0.6f);
    // Painted after the box and the lid so that it crosses both.
    p.FillRect(s.rect(0.44f, 0.3f, 0.56f, 0.92f), ribbon);
    p.StrokeCircle(s(0.38f, 0.2f), s.len(0.1f), s.len(0.05f), c);
    p.StrokeCircle(s(0.62f, 0.2f), s.len(0.1f), s.len(0.05f), c);
}

void Info(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.StrokeCircle(s(0.5f, 0.5f), s.len(0.42f), s.len(0.08f), c);
    p.FillCircle(s(0.5f, 0.3f), s.len(0.07f), c);
    p.FillRect(s.rect(0.44f, 0.43f, 0.56f, 0.76f), c, s.len(0.03f));
}

void Back(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    p.StrokeLine(s(0.4f, 0.5f), s(0.88f, 0.5f), s.len(0.16f), c);
    const Vec2 head[] = {s(0.1f, 0.5f), s(0.48f, 0.16f), s(0.48f, 0.84f)};
    p.FillConvex(head, c);
}

void Speed(UiPainter& p, const UiRect& r, const Color& c) {
    const Square s(r);
    const Vec2 shaft[] = {s(0.42f, 0.14f), s(0.66f, 0.14f), s(0.66f, 0.66f), s(0.42f, 0.66f)};
    p.FillConvex(shaft, c);
    p.FillRect(s.rect(0.3f, 0.6f, 0.9f, 0.84f), c, s.len(0.08f));
    // The streaks end at x = 0.3, clear of the shaft at 0.42; the lowest one meets the sole's left
    // edge.
    for (float y : {0.3f, 0.45f, 0.6f})
        p.StrokeLine(s(0.06f, y), s(0.3f, y), s.len(0.06f), c);
}

}  // namespace

// Pairs each name with a drawing function; they all share one signature, which a new icon's
// function has to match.
void MenuIcons::RegisterAll(SpriteRegistry& registry) {
    registry.RegisterAll({
        {kPerson, Person},
        {kScroll, Scroll},
        {kPlus, Plus},
        {kExit, Exit},
        {kChart, Chart},
        {kTrophy, Trophy},
        {kPencil, Pencil},
        {kCrown, Crown},
        {kGift, Gift},
        {kInfo, Info},
        {kBack, Back},
        {kSpeed, Speed},
    });
}

}  // namespace ab
