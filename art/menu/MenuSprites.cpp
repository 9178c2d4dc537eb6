/*
 * Paints the menus' backgrounds and highlights (panels, buttons, cards, frames) at whatever size
 * is asked for. Most of them stack layers from back to front: a shadow or rim, a smaller face in
 * the given colour, then a pale sheen. Sizes of rims and corners are shares of the rectangle with
 * limits in points, so small and large shapes both keep sensible edges. Opacities are multiplied
 * by the colour's alpha, which lets a sprite fade as a whole.
 */
#include "art/menu/MenuSprites.h"

#include <algorithm>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

// Towards white (k > 0) or black (k < 0), alpha kept.
Color Lighten(const Color& c, float k) {
    // Expects k between -1 and 1. A channel of 0.2 becomes 0.6 for k = 0.5, covering half the way
    // to 1, and 0.1 for k = -0.5.
    if (k >= 0.f)
        return Color{c.r + (1.f - c.r) * k, c.g + (1.f - c.g) * k, c.b + (1.f - c.b) * k, c.a};
    const float m = 1.f + k;
    return Color{c.r * m, c.g * m, c.b * m, c.a};
}

// Takes the colour by value, so the caller's copy is unchanged.
Color WithAlpha(Color c, float a) {
    c.a = a;
    return c;
}

// Moves all four sides inwards by d. Keep d below half of the smaller side, or the minimum passes
// the maximum.
UiRect Inset(const UiRect& r, float d) {
    return UiRect{r.min + Vec2{d}, r.max - Vec2{d}};
}

// Corner rounding in points for a shape of this size: a share of its smaller side, capped so
// big panels keep modest corners.
float Rounding(const UiRect& r, float share, float cap) {
    // With a share of 0.08 and a cap of 26, a 400 by 200 panel gets 16, while an 1000 by 800 one
    // would get 64 and is held at 26.
    return std::min(std::min(r.width(), r.height()) * share, cap);
}

void Panel(UiPainter& p, const UiRect& r, const Color& c) {
    const float round = Rounding(r, 0.08f, 26.f);
    const float rim = std::max(2.f, std::min(r.width(), r.height()) * 0.012f);
    const Vec2 drop{0.f, std::max(4.f, r.height() * 0.012f)};
    // The shadow is the same shape moved down by at least 4 points, so it is painted beyond the
    // lower edge of the rectangle.
    p.FillRect(UiRect{r.min + drop, r.max + drop}, Color{0.f, 0.f, 0.f, 0.35f * c.a}, round);
    p.FillRect(r, Lighten(c, 0.28f), round);
    const UiRect face = Inset(r, rim);
    // Taking the rim off the radius keeps inner and outer corners concentric, so the rim has an
    // even width round the bend.
    p.FillRect(face, c, round - rim);
    // A faint sheen along the top edge only.
    UiRect sheen = Inset(face, rim);
    sheen.max.y = sheen.min.y + std::min(face.height() * 0.12f, 28.f);
    p.FillRect(sheen, WithAlpha(Color{1.f, 1.f, 1.f, 1.f}, 0.06f * c.a), round - rim);
}

void Button(UiPainter& p, const UiRect& r, const Color& c) {
    const float round = Rounding(r, 0.22f, 30.f);
    const float lip = std::max(3.f, r.height() * 0.09f);
    const float rim = std::max(2.f, r.height() * 0.035f);
    UiRect body = r;
    // The face ends above the rectangle's foot so that the dark lip shows below it. At a height of
    // 100 the lip is 9 and the rim 3.5: the face stops at 87.5 and the lip layer at 96.5.
    body.max.y -= lip;
    p.FillRect(r, Color{0.f, 0.f, 0.f, 0.55f * c.a}, round);  // outline and the lip's shadow
    UiRect lipRect = Inset(r, rim);
    p.FillRect(lipRect, Lighten(c, -0.42f), round - rim);
    const UiRect face = Inset(body, rim);
    p.FillRect(face, c, round - rim);
    UiRect gloss = Inset(face, rim * 1.2f);
    gloss.max.y = face.min.y + face.height() * 0.48f;
    p.FillRect(gloss, WithAlpha(Lighten(c, 0.45f), 0.55f * c.a), round * 0.7f);
}

void Pill(UiPainter& p, const UiRect& r, const Color& c) {
    // Half the height as radius turns the short ends of a wide pill into half circles.
    const float round = r.height() * 0.5f;
    const float rim = std::max(1.5f, r.height() * 0.04f);
    p.FillRect(r, WithAlpha(Lighten(c, 0.35f), 0.55f * c.a), round);
    p.FillRect(Inset(r, rim), c, round - rim);
}

void Card(UiPainter& p, const UiRect& r, const Color& c) {
    const float round = Rounding(r, 0.09f, 18.f);
    const float rim = std::max(3.f, std::min(r.width(), r.height()) * 0.035f);
    const Vec2 drop{0.f, std::max(3.f, r.height() * 0.02f)};
    p.FillRect(UiRect{r.min + drop, r.max + drop}, Color{0.f, 0.f, 0.f, 0.4f * c.a}, round);
    p.FillRect(r, c, round);
    const UiRect face = Inset(r, rim);
    // The face has a fixed dark blue; the given colour appears in the rim and in the glow, and
    // passes on its alpha.
    const Color deep{0.08f, 0.10f, 0.22f, c.a};
    p.FillRect(face, deep, round - rim);
    // The quality's glow, brightest at the foot, in bands.
    constexpr int kBands = 6;
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / kBands;
        UiRect band = face;
        // All six bands reach down to the foot, and their tops step from 62 to about 54 percent of
        // the face's height. The faint layers add up where they overlap, which makes the lower
        // part brightest.
        band.min.y = face.max.y - face.height() * (0.62f - 0.1f * t);
        p.FillRect(band, WithAlpha(c, 0.07f * c.a), round - rim);
    }
    UiRect sheen = Inset(face, rim);
    sheen.max.y = sheen.min.y + std::min(face.height() * 0.06f, 12.f);
    p.FillRect(sheen, Color{1.f, 1.f, 1.f, 0.06f * c.a}, round - rim);
}

void Frame(UiPainter& p, const UiRect& r, const Color& c) {
    const float w = std::max(3.f, std::min(r.width(), r.height()) * 0.04f);
    // Four bars with rounded ends make a rounded rim without covering the middle.
    p.FillRect(UiRect{r.min, Vec2{r.max.x, r.min.y + w}}, c, w * 0.5f);
    p.FillRect(UiRect{Vec2{r.min.x, r.max.y - w}, r.max}, c, w * 0.5f);
    p.FillRect(UiRect{r.min, Vec2{r.min.x + w, r.max.y}}, c, w * 0.5f);
    p.FillRect(UiRect{Vec2{r.max.x - w, r.min.y}, r.max}, c, w * 0.5f);
}

void Glow(UiPainter& p, const UiRect& r, const Color& c) {
    const float radius = std::min(r.width(), r.height()) * 0.5f;
    constexpr int kRings = 8;
    for (int i = 0; i < kRings; ++i) {
        // Radii shrink from full size to one eighth. The layers pile up towards the middle: at
        // full alpha, eight of 0.12 blend to about 0.64 there, against 0.12 at the rim.
        const float t = 1.f - static_cast<float>(i) / kRings;
        p.FillCircle(r.center(), radius * t, WithAlpha(c, c.a * 0.12f));
    }
}

void Tab(UiPainter& p, const UiRect& r, const Color& c) {
    const float round = Rounding(r, 0.3f, 24.f);
    p.FillRect(r, c, round);
    // Square the lower corners with a strip over the rounded ones.
    UiRect lower = r;
    // The strip is as tall as the corner radius, but at most half the tab, so it covers the lower
    // curves and leaves the upper ones round.
    lower.min.y = r.max.y - std::min(round, r.height() * 0.5f);
    p.FillRect(lower, c, 0.f);
    UiRect gloss = Inset(r, 3.f);
    gloss.max.y = r.min.y + r.height() * 0.5f;
    p.FillRect(gloss, WithAlpha(Lighten(c, 0.4f), 0.35f * c.a), round * 0.8f);
}

}  // namespace

// Each name is tied to a painter with the same three parameters; a new sprite needs its name in
// the class as well as an entry here.
void MenuSprites::RegisterAll(SpriteRegistry& registry) {
    registry.RegisterAll({
        {kPanel, Panel},
        {kButton, Button},
        {kPill, Pill},
        {kCard, Card},
        {kFrame, Frame},
        {kGlow, Glow},
        {kTab, Tab},
    });
}

}  // namespace ab
