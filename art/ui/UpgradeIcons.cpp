/*
 * Paints the upgrade pictures from plain shapes and registers each painter under its sprite name.
 * A painter receives the target rectangle and the image's tint, wraps the rectangle in an
 * IconSquare, and from then on works in unit coordinates with y down: s(x, y) places a point and
 * s.len scales a length. Colours pass through Hex so that the tint reaches them. Shapes are laid
 * from back to front, so the order of calls within a painter is its layering. Nothing is kept
 * between calls, and the small helpers at the top are shared by abilities and perks.
 */
#include "art/ui/UpgradeIcons.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <initializer_list>
#include <numbers>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/ui/IconSquare.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

using Square = IconSquare;
constexpr float kPi = std::numbers::pi_v<float>;

// A colour of the picture (0xRRGGBB) under the image's tint.
Color Hex(std::uint32_t rgb, const Color& tint, float alpha = 1.f) {
    // Each byte becomes 0 to 1 and is multiplied by the tint's channel: 0xFF9A22 under white gives
    // 1, 154 / 255 = 0.604 and 34 / 255 = 0.133. Opacity comes only from the tint and `alpha`, so
    // 0.85 under a half-transparent tint ends at 0.425.
    return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.f * tint.r,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.f * tint.g,
                 static_cast<float>(rgb & 0xFF) / 255.f * tint.b, tint.a * alpha};
}

// Maps unit points to the canvas and fills them as one piece. The points must go round a convex
// outline in order; a shape with a notch has to be split into several calls, as Spear does for its
// tassel.
void Poly(UiPainter& p, const Square& s, std::initializer_list<Vec2> unit, const Color& c) {
    std::vector<Vec2> pts;
    pts.reserve(unit.size());
    for (Vec2 u : unit)
        pts.push_back(s(u.x, u.y));
    p.FillConvex(pts, c);
}

// As y grows downwards, a growing angle turns clockwise: 0 points right, pi / 2 down and 1.5 pi
// up.
Vec2 Polar(Vec2 centre, float radius, float angle) {
    return centre + Vec2{Mathf::Cos(angle), Mathf::Sin(angle)} * radius;
}

// An arc of a circle round `centre` (unit coordinates, y down, angles in radians clockwise
// from the right), its width running from `w0` to `w1` and its radius from `r0` to `r1`, so
// it can taper and curl inwards.
void Arc(UiPainter& p, const Square& s, Vec2 centre, float r0, float r1, float a0, float a1,
         float w0, float w1, const Color& c) {
    // The curve is drawn as 14 straight pieces, so a longer sweep gets longer pieces rather than
    // more of them.
    constexpr int kSteps = 14;
    Vec2 prev = Polar(centre, r0, a0);
    for (int i = 1; i <= kSteps; ++i) {
        const float t = static_cast<float>(i) / kSteps;
        const Vec2 next = Polar(centre, r0 + (r1 - r0) * t, a0 + (a1 - a0) * t);
        // The width is taken at the middle of the piece, half a step before its end. For a taper
        // from 0.11 to 0.02 the first piece is 0.107 wide and the last 0.023.
        const float w = w0 + (w1 - w0) * (t - 0.5f / kSteps);
        p.StrokeLine(s(prev.x, prev.y), s(next.x, next.y), s.len(w), c);
        p.FillCircle(s(next.x, next.y), s.len(w * 0.5f), c);  // round joints
        prev = next;
    }
}

// A drop of liquid with its point up: a disc of `r` at (x, y) under a point 2.2 r above.
void Drop(UiPainter& p, const Square& s, float x, float y, float r, const Color& c,
          const Color& shine) {
    // The triangle's lower corners sit 0.995 r from the centre, practically on the disc's rim and
    // close to where lines from the point would touch it, so the sides run into the round part
    // without a visible corner.
    p.FillCircle(s(x, y), s.len(r), c);
    Poly(p, s, {{x - r * 0.92f, y - r * 0.38f}, {x, y - r * 2.2f}, {x + r * 0.92f, y - r * 0.38f}},
         c);
    p.FillCircle(s(x - r * 0.38f, y - r * 0.1f), s.len(r * 0.26f), shine);
}

// Two discs make the lobes and a triangle the lower part. The heart reaches 0.51 of `size` to
// either side, 0.43 above (x, y) and 0.52 below, so (x, y) is near its middle.
void Heart(UiPainter& p, const Square& s, float x, float y, float size, const Color& c) {
    p.FillCircle(s(x - size * 0.24f, y - size * 0.16f), s.len(size * 0.27f), c);
    p.FillCircle(s(x + size * 0.24f, y - size * 0.16f), s.len(size * 0.27f), c);
    Poly(p, s,
         {{x - size * 0.5f, y - size * 0.06f},
          {x + size * 0.5f, y - size * 0.06f},
          {x, y + size * 0.52f}},
         c);
}

// A sword from its pommel at `grip` to its point at `tip`.
void Sword(UiPainter& p, const Square& s, Vec2 grip, Vec2 tip, const Color& tint) {
    const Vec2 d = tip - grip;
    const float length = std::sqrt(d.x * d.x + d.y * d.y);
    // The division needs `grip` and `tip` to be different points.
    const Vec2 along = d / length, across{-along.y, along.x};
    // `t` is a fraction of the sword's length, while `side` is in unit coordinates. A shorter
    // sword therefore keeps the same blade width, 0.11, and only its lengthwise parts shrink.
    const auto at = [&](float t, float side) { return grip + d * t + across * side; };
    const Vec2 guardL = at(0.26f, 0.13f), guardR = at(0.26f, -0.13f);
    p.StrokeLine(s(grip.x, grip.y), s(at(0.26f, 0).x, at(0.26f, 0).y), s.len(0.07f),
                 Hex(0x6A4020, tint));
    p.FillCircle(s(grip.x, grip.y), s.len(0.055f), Hex(0xE0B030, tint));
    const Vec2 b0 = at(0.27f, 0.055f), b1 = at(0.86f, 0.055f), b2 = at(1.f, 0.f),
               b3 = at(0.86f, -0.055f), b4 = at(0.27f, -0.055f);
    Poly(p, s, {b0, b1, b2, b3, b4}, Hex(0xE2E8F0, tint));
    p.StrokeLine(s(at(0.3f, 0).x, at(0.3f, 0).y), s(at(0.84f, 0).x, at(0.84f, 0).y), s.len(0.018f),
                 Hex(0x9AA4B0, tint));
    // The guard goes on last to cover the seam where the handle ends at 0.26 and the blade starts
    // at 0.27.
    p.StrokeLine(s(guardL.x, guardL.y), s(guardR.x, guardR.y), s.len(0.06f), Hex(0xE0B030, tint));
}

// The perks' mark: a green disc in the lower right corner with a white arrow pointing up.
void RaiseBadge(UiPainter& p, const Square& s, const Color& tint) {
    // The larger dark disc stays visible as a rim 0.025 wide round the green one. Perk painters
    // call this after everything else, so the badge lies over the picture; it covers 0.63 to 0.97
    // in both directions.
    p.FillCircle(s(0.8f, 0.8f), s.len(0.17f), Hex(0x0E2A14, tint));
    p.FillCircle(s(0.8f, 0.8f), s.len(0.145f), Hex(0x32B450, tint));
    Poly(p, s, {{0.8f, 0.68f}, {0.9f, 0.8f}, {0.7f, 0.8f}}, Hex(0xFFFFFF, tint));
    p.FillRect(s.rect(0.77f, 0.79f, 0.83f, 0.91f), Hex(0xFFFFFF, tint));
}

// ---- abilities --------------------------------------------------------------------------

void Fireball(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Vec2 c{0.62f, 0.38f};
    // `back` points down and to the left, the way the flame trails, and `side` is at right angles
    // to it; both have length 1, so radii and reaches below are plain unit distances.
    const Vec2 back = Vec2{-1.f, 1.f} * (1.f / std::sqrt(2.f)), side{0.7071f, 0.7071f};
    // A tail is a triangle whose base is a diameter of the ball and whose tip lies `reach` behind
    // the centre. The longest one ends at about (0.14, 0.86).
    const auto tail = [&](float radius, float reach, std::uint32_t rgb) {
        const Vec2 a = c + side * radius, b = c - side * radius, tip = c + back * reach;
        Poly(p, s, {a, tip, b}, Hex(rgb, t));
    };
    // Largest first, so each hotter and shorter tongue stays visible on top of the previous one.
    tail(0.25f, 0.68f, 0xC8361A);
    tail(0.2f, 0.56f, 0xF06A1E);
    tail(0.13f, 0.42f, 0xFFA726);
    // Two loose tongues beside the tail.
    Poly(p, s, {{0.36f, 0.36f}, {0.1f, 0.44f}, {0.42f, 0.5f}}, Hex(0xF06A1E, t));
    Poly(p, s, {{0.56f, 0.62f}, {0.48f, 0.9f}, {0.66f, 0.58f}}, Hex(0xF06A1E, t));
    // The discs shrink while their centres move 0.02 up and to the right each time, which puts the
    // bright core at the leading side, away from the tail.
    p.FillCircle(s(c.x, c.y), s.len(0.25f), Hex(0xE2461C, t));
    p.FillCircle(s(c.x + 0.02f, c.y - 0.02f), s.len(0.19f), Hex(0xFF9A22, t));
    p.FillCircle(s(c.x + 0.04f, c.y - 0.04f), s.len(0.12f), Hex(0xFFE066, t));
    p.FillCircle(s(c.x + 0.06f, c.y - 0.06f), s.len(0.05f), Hex(0xFFF8E0, t));
}

void Spear(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // `dir` is not a unit vector: u = 0 is (0.1, 0.9) and u = 1 is (0.9, 0.1), so `u` is a
    // fraction of this diagonal. `across` has length 1, so `side` is a true unit distance.
    const Vec2 from{0.1f, 0.9f}, dir{0.8f, -0.8f}, across{0.7071f, 0.7071f};
    const auto at = [&](float u, float side) { return from + dir * u + across * side; };
    for (float off : {-0.16f, 0.f, 0.16f}) {  // the wind of its flight
        // The middle streak stops at 0.14 because the shaft begins at 0.16 on the same line; the
        // outer two have room to run on to 0.34.
        const Vec2 a = at(0.02f, off), b = at(off == 0.f ? 0.14f : 0.34f, off);
        p.StrokeLine(s(a.x, a.y), s(b.x, b.y), s.len(0.05f), Hex(0xCFEAFF, t));
    }
    const Vec2 butt = at(0.16f, 0), socket = at(0.63f, 0);
    p.StrokeLine(s(butt.x, butt.y), s(socket.x, socket.y), s.len(0.09f), Hex(0x9A6A3A, t));
    Poly(p, s,
         {at(0.58f, 0.03f), at(0.71f, 0.13f), at(0.97f, 0.f), at(0.71f, -0.13f), at(0.58f, -0.03f)},
         Hex(0xDCE2EA, t));
    const Vec2 rib0 = at(0.63f, 0), rib1 = at(0.9f, 0);
    p.StrokeLine(s(rib0.x, rib0.y), s(rib1.x, rib1.y), s.len(0.018f), Hex(0x8A94A0, t));
    const Vec2 band = at(0.6f, 0);
    // Covers the joint between shaft and head, which overlap from 0.58 to 0.63.
    p.FillCircle(s(band.x, band.y), s.len(0.045f), Hex(0x4A5058, t));
    // The tassel is notched at 0.5 on the axis, so it is filled as two mirrored triangles instead
    // of one outline.
    Poly(p, s, {at(0.58f, 0.02f), at(0.46f, 0.09f), at(0.5f, 0.f)}, Hex(0xC02020, t));
    Poly(p, s, {at(0.58f, -0.02f), at(0.46f, -0.09f), at(0.5f, 0.f)}, Hex(0xC02020, t));
}

void GroundSlam(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // The shock arcs and the cracks share this point. The arcs run from 1.08 pi to 1.92 pi, the
    // upper half of a circle, so they stay above the ground.
    const Vec2 hit{0.5f, 0.8f};
    for (float radius : {0.3f, 0.42f})  // the shock running out over the ground
        Arc(p, s, hit, radius, radius, kPi * 1.08f, kPi * 1.92f, 0.05f, 0.05f,
            Hex(radius > 0.4f ? 0xE0B84A : 0xFFE27A, t));
    p.FillRect(s.rect(0.06f, 0.79f, 0.94f, 0.92f), Hex(0x7A5A3A, t), s.len(0.03f));
    const Color crack = Hex(0x2A1C10, t);
    const Vec2 cracks[] = {{0.28f, 0.92f}, {0.44f, 0.92f}, {0.62f, 0.92f}, {0.8f, 0.9f}};
    for (const Vec2 end : cracks)
        p.StrokeLine(s(hit.x, hit.y), s(end.x, end.y), s.len(0.025f), crack);
    p.FillRect(s.rect(0.14f, 0.58f, 0.2f, 0.64f), Hex(0x9A7A5A, t));  // flying chips
    p.FillRect(s.rect(0.8f, 0.6f, 0.86f, 0.66f), Hex(0x9A7A5A, t));
    p.StrokeLine(s(0.5f, 0.5f), s(0.5f, 0.05f), s.len(0.07f), Hex(0x8A5A30, t));  // handle
    // The maul's head begins where the handle ends, at 0.5, and stops at 0.78, just above the
    // ground's top edge at 0.79.
    p.FillRect(s.rect(0.32f, 0.5f, 0.68f, 0.78f), Hex(0x9AA4B0, t), s.len(0.03f));
    p.FillRect(s.rect(0.32f, 0.6f, 0.68f, 0.66f), Hex(0x5A626C, t));
}

void Whirlwind(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Vec2 c{0.5f, 0.5f};
    // Three gusts start 120 degrees apart. Each sweeps 2.3 radians, about 132 degrees, while its
    // radius falls from 0.43 to 0.14, so a gust's thin end passes inside the wide start of the
    // next.
    for (int k = 0; k < 3; ++k) {
        const float a = static_cast<float>(k) * 2.f * kPi / 3.f;
        Arc(p, s, c, 0.43f, 0.14f, a, a + 2.3f, 0.11f, 0.02f, Hex(k == 0 ? 0xE6F6FF : 0x86CCF2, t));
        // A blade's edge riding the outside of each gust.
        const Vec2 tip = Polar(c, 0.46f, a - 0.35f), base0 = Polar(c, 0.38f, a - 0.05f),
                   base1 = Polar(c, 0.48f, a + 0.1f);
        Poly(p, s, {tip, base1, base0}, Hex(0xCBD3DD, t));
    }
    p.FillCircle(s(c.x, c.y), s.len(0.08f), Hex(0x5A6878, t));
}

void Charge(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // Staggered starts with a common end at 0.38. They are drawn before the shield, whose left
    // edge is at 0.34, so the middle line disappears under it.
    const Vec2 lineStarts[] = {{0.14f, 0.3f}, {0.04f, 0.5f}, {0.16f, 0.7f}};
    for (const Vec2 from : lineStarts)
        p.StrokeLine(s(from.x, from.y), s(0.38f, from.y), s.len(0.055f), Hex(0xFFFFFF, t, 0.85f));
    const Vec2 c{0.64f, 0.5f};
    // The face drawn next has a radius of 0.25, leaving 0.05 of this disc as the steel rim.
    p.FillCircle(s(c.x, c.y), s.len(0.3f), Hex(0xD0D6DE, t));
    p.FillCircle(s(c.x, c.y), s.len(0.25f), Hex(0xB0342A, t));
    Poly(p, s,
         {{c.x - 0.04f, c.y - 0.25f},
          {c.x + 0.04f, c.y - 0.25f},
          {c.x + 0.04f, c.y + 0.25f},
          {c.x - 0.04f, c.y + 0.25f}},
         Hex(0xE8C050, t));
    p.FillCircle(s(c.x, c.y), s.len(0.08f), Hex(0xF2D070, t));
    p.FillCircle(s(c.x, c.y), s.len(0.04f), Hex(0x8A6A20, t));
}

void BattleCry(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // Centre of the sound waves, which open 0.75 radians, about 43 degrees, above and below the
    // direction to the right.
    const Vec2 mouth{0.56f, 0.54f};
    for (float radius : {0.16f, 0.26f, 0.36f})
        Arc(p, s, mouth, radius, radius, -0.75f, 0.75f, 0.05f, 0.05f, Hex(0xFFD24A, t));
    // The horn from its mouthpiece (left) to the bell (right), banded in brass.
    Poly(p, s, {{0.06f, 0.5f}, {0.1f, 0.46f}, {0.52f, 0.3f}, {0.52f, 0.78f}, {0.08f, 0.56f}},
         Hex(0xEDE0C0, t));
    p.FillCircle(s(0.07f, 0.53f), s.len(0.05f), Hex(0xB08850, t));
    for (float x : {0.22f, 0.36f}) {
        // The bands grow with the horn: half is 0.127 at x = 0.22 and 0.186 at x = 0.36. Moving a
        // band along x keeps it fitted to the horn's width.
        const float half = 0.06f + (x - 0.06f) * 0.42f;
        p.StrokeLine(s(x, 0.53f - half), s(x, 0.54f + half), s.len(0.04f), Hex(0xB08850, t));
    }
    p.FillRect(s.rect(0.49f, 0.26f, 0.57f, 0.82f), Hex(0xC89A50, t), s.len(0.04f));
}

void BloodPact(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    Drop(p, s, 0.5f, 0.62f, 0.3f, Hex(0xC0182A, t), Hex(0xFF8A8A, t));
    const Color cross = Hex(0xFFF2F2, t);
    // Both bars are 0.3 long and 0.12 thick and centred on (0.51, 0.65), which makes the arms of
    // the cross equal.
    p.FillRect(s.rect(0.45f, 0.5f, 0.57f, 0.8f), cross, s.len(0.02f));
    p.FillRect(s.rect(0.36f, 0.59f, 0.66f, 0.71f), cross, s.len(0.02f));
}

void BearTrap(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Vec2 c{0.5f, 0.5f};
    p.StrokeLine(s(0.06f, 0.5f), s(0.94f, 0.5f), s.len(0.1f), Hex(0x5A606A, t));  // springs
    p.FillCircle(s(0.06f, 0.5f), s.len(0.06f), Hex(0x5A606A, t));
    p.FillCircle(s(0.94f, 0.5f), s.len(0.06f), Hex(0x5A606A, t));
    p.StrokeCircle(s(c.x, c.y), s.len(0.31f), s.len(0.08f), Hex(0x9AA2AC, t));
    constexpr int kTeeth = 10;
    // Teeth stand 36 degrees apart and each takes about 19 degrees at its base, leaving gaps
    // between them. The bases at 0.29 rest on the ring, and the tips at 0.13 stop short of the
    // plate's 0.075.
    for (int i = 0; i < kTeeth; ++i) {
        const float a = static_cast<float>(i) * 2.f * kPi / kTeeth;
        Poly(p, s, {Polar(c, 0.29f, a - 0.17f), Polar(c, 0.13f, a), Polar(c, 0.29f, a + 0.17f)},
             Hex(0xE2E8F0, t));
    }
    p.FillCircle(s(c.x, c.y), s.len(0.075f), Hex(0x6A7078, t));  // the plate that springs it
    p.StrokeCircle(s(0.76f, 0.86f), s.len(0.05f), s.len(0.025f), Hex(0x7A8088, t));  // chain
    p.StrokeCircle(s(0.86f, 0.92f), s.len(0.05f), s.len(0.025f), Hex(0x7A8088, t));
}

void LifeDrain(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Color bone = Hex(0xD8D2C0, t), hollow = Hex(0x2A2420, t);
    p.FillCircle(s(0.28f, 0.28f), s.len(0.18f), bone);
    p.FillRect(s.rect(0.18f, 0.34f, 0.38f, 0.5f), bone, s.len(0.03f));
    p.FillCircle(s(0.22f, 0.29f), s.len(0.045f), hollow);
    p.FillCircle(s(0.34f, 0.29f), s.len(0.045f), hollow);
    // The drops swell towards the heart, and the last one is partly covered by the heart's left
    // lobe because the heart is painted afterwards.
    const Vec3 stream[] = {{0.4f, 0.42f, 0.03f}, {0.46f, 0.5f, 0.04f}, {0.53f, 0.58f, 0.045f}};
    for (const Vec3 drop : stream)  // x, y, radius
        p.FillCircle(s(drop.x, drop.y), s.len(drop.z), Hex(0xB040E0, t));
    Heart(p, s, 0.72f, 0.74f, 0.42f, Hex(0xE03048, t));
    p.FillCircle(s(0.64f, 0.66f), s.len(0.04f), Hex(0xFF9AA6, t));
}

// ---- perks ------------------------------------------------------------------------------

void Health(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // The plus below is centred on the same point, (0.45, 0.46); move both together.
    Heart(p, s, 0.45f, 0.46f, 0.72f, Hex(0xE8344A, t));
    p.FillCircle(s(0.3f, 0.3f), s.len(0.06f), Hex(0xFF9AA6, t));
    const Color plus = Hex(0xFFFFFF, t);
    p.FillRect(s.rect(0.4f, 0.32f, 0.5f, 0.6f), plus, s.len(0.02f));
    p.FillRect(s.rect(0.31f, 0.41f, 0.59f, 0.51f), plus, s.len(0.02f));
    RaiseBadge(p, s, t);
}

void Damage(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // A blow landing: a red burst behind an upright sword.
    constexpr int kPoints = 8;
    const Vec2 c{0.46f, 0.34f};
    std::vector<Vec2> burst;
    // Sixteen corners, 22.5 degrees apart, alternate between radius 0.34 and 0.17. They are stored
    // already mapped to the canvas, so they go straight to FillConvex and not through Poly, which
    // would map them again.
    for (int i = 0; i < kPoints * 2; ++i) {
        const float a = kPi * static_cast<float>(i) / kPoints;
        const Vec2 u = Polar(c, i % 2 == 0 ? 0.34f : 0.17f, a);
        burst.push_back(s(u.x, u.y));
    }
    // A star is not convex, so it is filled as sixteen triangles from its centre. The modulo joins
    // corner 15 back to corner 0 to close the last one.
    for (int i = 0; i < kPoints * 2; ++i) {
        const Vec2 tri[] = {s(c.x, c.y), burst[static_cast<size_t>(i)],
                            burst[static_cast<size_t>((i + 1) % (kPoints * 2))]};
        p.FillConvex(tri, Hex(0xE8402E, t));
    }
    p.FillCircle(s(c.x, c.y), s.len(0.12f), Hex(0xFF9A4A, t));
    Sword(p, s, {0.46f, 0.94f}, {0.46f, 0.06f}, t);
    RaiseBadge(p, s, t);
}

void AttackSpeed(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    // Both the arcs and the sword's grip use this point, so the blade reads as swinging round it.
    // The arcs go from nearly straight up (-1.5) to nearly right (-0.2), thinning on the way, with
    // the blade across them at 45 degrees.
    const Vec2 pivot{0.16f, 0.86f};
    // The sweep of quick swings fanning out behind the blade.
    for (float radius : {0.74f, 0.6f, 0.46f})
        Arc(p, s, pivot, radius, radius, -1.5f, -0.2f, 0.09f, 0.02f,
            Hex(radius > 0.7f   ? 0x3A8EC0
                : radius > 0.5f ? 0x5AAED8
                                : 0x8FE0FF,
                t));
    Sword(p, s, pivot, {0.7f, 0.32f}, t);
    RaiseBadge(p, s, t);
}

void CritChance(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Vec2 c{0.44f, 0.5f};
    int ring = 0;
    // Radii must go from large to small, as each disc covers the middle of the one before. `ring`
    // alternates the colours from red at the rim to white at the centre.
    for (float radius : {0.38f, 0.29f, 0.2f, 0.1f})
        p.FillCircle(s(c.x, c.y), s.len(radius), Hex(ring++ % 2 == 0 ? 0xD8283A : 0xF4F4F4, t));
    p.StrokeLine(s(c.x, c.y), s(0.88f, 0.08f), s.len(0.04f), Hex(0x7A5030, t));  // the arrow
    Poly(p, s, {{0.8f, 0.1f}, {0.9f, 0.02f}, {0.96f, 0.08f}, {0.88f, 0.18f}}, Hex(0xF0F0F0, t));
    p.FillCircle(s(c.x, c.y), s.len(0.04f), Hex(0x3A3A3A, t));
    RaiseBadge(p, s, t);
}

void Bleed(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Color blood = Hex(0xC8182C, t), shine = Hex(0xFF7A86, t);
    p.StrokeLine(s(0.48f, 0.08f), s(0.9f, 0.3f), s.len(0.05f), Hex(0x8A1020, t));  // the cut
    p.StrokeLine(s(0.42f, 0.18f), s(0.8f, 0.4f), s.len(0.035f), Hex(0x8A1020, t));
    Drop(p, s, 0.28f, 0.42f, 0.13f, blood, shine);
    // This drop's point is at 0.6 - 2.2 * 0.16 = 0.248, which touches the lower line of the cut,
    // so it seems to run out of it.
    Drop(p, s, 0.56f, 0.6f, 0.16f, blood, shine);
    Drop(p, s, 0.24f, 0.82f, 0.09f, blood, shine);
    RaiseBadge(p, s, t);
}

void Vampirism(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    p.FillRect(s.rect(0.1f, 0.16f, 0.82f, 0.46f), Hex(0x6A0E1A, t), s.len(0.12f));   // the lip
    p.FillRect(s.rect(0.16f, 0.36f, 0.76f, 0.46f), Hex(0xF2EEE4, t), s.len(0.02f));  // teeth
    const Color fang = Hex(0xFAF6EE, t);
    // The fangs begin at 0.42, inside the row of teeth that ends at 0.46, so no gap shows. The
    // drops below use the same x as the tips, 0.29 and 0.59.
    Poly(p, s, {{0.22f, 0.42f}, {0.36f, 0.42f}, {0.29f, 0.74f}}, fang);
    Poly(p, s, {{0.52f, 0.42f}, {0.66f, 0.42f}, {0.59f, 0.74f}}, fang);
    Drop(p, s, 0.29f, 0.86f, 0.05f, Hex(0xD01830, t), Hex(0xFF8A96, t));
    Drop(p, s, 0.59f, 0.88f, 0.05f, Hex(0xD01830, t), Hex(0xFF8A96, t));
    RaiseBadge(p, s, t);
}

void MoveSpeed(UiPainter& p, const UiRect& r, const Color& t) {
    const Square s(r);
    const Color feather = Hex(0xF4F4F4, t);
    const Vec3 feathers[] = {{0.08f, 0.16f, 0.075f}, {0.04f, 0.3f, 0.07f}, {0.08f, 0.44f, 0.06f}};
    for (const Vec3 f : feathers) {  // x, y of its end, width
        // The feathers fan out from one root just inside the boot's back edge at 0.36; the leather
        // is painted later and hides the root.
        p.StrokeLine(s(0.38f, 0.36f), s(f.x, f.y), s.len(f.z), feather);
        p.FillCircle(s(f.x, f.y), s.len(f.z * 0.5f), feather);
    }
    const Color leather = Hex(0x9A6232, t);
    p.FillRect(s.rect(0.36f, 0.14f, 0.6f, 0.66f), leather, s.len(0.04f));
    p.FillRect(s.rect(0.36f, 0.5f, 0.8f, 0.72f), leather, s.len(0.08f));
    p.FillRect(s.rect(0.34f, 0.14f, 0.62f, 0.2f), Hex(0x6A4020, t), s.len(0.02f));  // cuff
    p.FillRect(s.rect(0.34f, 0.7f, 0.84f, 0.77f), Hex(0x3A2A1A, t), s.len(0.02f));  // sole
    RaiseBadge(p, s, t);
}

}  // namespace

// Compares the whole name, case included, so "Upgrades/Spear" is found and "Spear" is not.
bool UpgradeIcons::Contains(std::string_view name) {
    return std::find(kNames.begin(), kNames.end(), name) != kNames.end();
}

void UpgradeIcons::RegisterAll(SpriteRegistry& registry) {
    // Names and painters are paired by position only. The assertion catches a changed count but
    // not a changed order: swapping two entries of kNames would still compile and swap their
    // pictures.
    static_assert(kNames.size() == 16);
    registry.RegisterAll({
        {kNames[0], Fireball},
        {kNames[1], Spear},
        {kNames[2], GroundSlam},
        {kNames[3], Whirlwind},
        {kNames[4], Charge},
        {kNames[5], BattleCry},
        {kNames[6], BloodPact},
        {kNames[7], BearTrap},
        {kNames[8], LifeDrain},
        {kNames[9], Health},
        {kNames[10], Damage},
        {kNames[11], AttackSpeed},
        {kNames[12], CritChance},
        {kNames[13], Bleed},
        {kNames[14], Vampirism},
        {kNames[15], MoveSpeed},
    });
}

}  // namespace ab
