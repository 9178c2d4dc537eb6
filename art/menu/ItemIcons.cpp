/*
 * Draws the portraits and weapon icons of the catalogue from filled shapes, with no image files.
 * Registration walks the character looks and the weapon names and stores a painting callback for
 * each under its item name; the drawing happens later, when a callback is run with a painter, a
 * rectangle and a tint. Shapes are given in unit coordinates with y growing downwards, and
 * IconSquare maps them into the rectangle. Later shapes cover earlier ones, so the order of the
 * calls decides what is visible. The tint is multiplied into the colours as they are unpacked.
 */
#include "art/menu/ItemIcons.h"

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <vector>

#include "art/models/CharacterLookTable.h"
#include "art/models/WeaponModels.h"
#include "platform/ui/IconSquare.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

using Square = IconSquare;

// Each channel is its byte over 255 times the matching tint channel, and alpha comes from the tint
// alone. For example 0xFF8000 under a half-grey tint gives about 0.5, 0.25 and 0.
Color Hex(std::uint32_t rgb, const Color& tint) {
    return Color{static_cast<float>((rgb >> 16) & 0xFF) / 255.f * tint.r,
                 static_cast<float>((rgb >> 8) & 0xFF) / 255.f * tint.g,
                 static_cast<float>(rgb & 0xFF) / 255.f * tint.b, tint.a};
}

// Works on colours that are already tinted, so it must not be followed by another tint. Alpha is
// kept, and factors below 1 darken.
Color Shade(const Color& c, float k) {
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

// The points must go round the outline in order and form a convex shape, since they are handed to
// a convex fill; split other shapes into several calls.
void Poly(UiPainter& p, const Square& s, std::initializer_list<Vec2> unit, const Color& c) {
    std::vector<Vec2> pts;
    for (Vec2 u : unit)
        pts.push_back(s(u.x, u.y));
    p.FillConvex(pts, c);
}

// ---- characters -----------------------------------------------------------------------------

constexpr float kHeadX = 0.5f, kHeadY = 0.42f, kHeadR = 0.19f;

// Paints hair or a hat over the head circle. Positions are fixed in the icon and do not follow the
// character's head scale, which is why the portrait keeps that scale in a narrow range.
void Headwear(UiPainter& p, const Square& s, const CharacterLook& l, const Color& tint) {
    const Color hat = Hex(l.hat, tint);
    const Color trim = Hex(l.hatTrim, tint);
    const Color hair = Hex(l.hair, tint);
    // Upper edge of a head of normal size: 0.42 - 0.19 = 0.23. Subtracting from it moves a shape
    // up.
    const float top = kHeadY - kHeadR;
    switch (l.headgear) {
        case Headgear::None:
            p.FillRect(s.rect(0.32f, top - 0.01f, 0.68f, top + 0.08f), hair, s.len(0.05f));
            break;
        case Headgear::LongHair:
            // Reaches 0.02 past a normal head on either side (0.29 to 0.71 against 0.31 to 0.69).
            // It has to be painted before the face, or it would cover it.
            p.FillRect(s.rect(0.29f, top - 0.02f, 0.71f, kHeadY + 0.16f), hair, s.len(0.1f));
            break;
        case Headgear::TopKnot:
            p.FillCircle(s(0.5f, top - 0.03f), s.len(0.07f), hair);
            break;
        case Headgear::NasalHelm:
            Poly(p, s, {{0.3f, top + 0.08f}, {0.5f, top - 0.12f}, {0.7f, top + 0.08f}}, hat);
            p.FillRect(s.rect(0.29f, top + 0.06f, 0.71f, top + 0.12f), trim, s.len(0.02f));
            p.FillRect(s.rect(0.48f, top + 0.1f, 0.52f, kHeadY + 0.04f), trim);
            break;
        case Headgear::RoundHelm:
        case Headgear::HornedHelm:
        case Headgear::SpikedHelm:
        case Headgear::DeathHelm:
        case Headgear::Kabuto: {
            // A dome over the top of the head; the skull plate of the death helm covers all.
            const bool closed = l.headgear == Headgear::DeathHelm;
            // Cuts the dome off at y = 0.37, so of a circle running from 0.19 to 0.61 just the cap
            // remains and the face stays visible. Push and pop share the same condition and must
            // stay paired.
            if (!closed) p.PushClip(s.rect(0.f, 0.f, 1.f, kHeadY - 0.05f));
            p.FillCircle(s(kHeadX, kHeadY - 0.02f), s.len(kHeadR + 0.02f), hat);
            if (!closed) p.PopClip();
            // The band runs from 0.34 to 0.38 and so hides the straight cut of the clipped dome at
            // 0.37.
            p.FillRect(s.rect(0.28f, kHeadY - 0.08f, 0.72f, kHeadY - 0.04f), trim, s.len(0.02f));
            if (l.headgear == Headgear::HornedHelm) {
                // The second horn is the first one mirrored about the middle, x becoming 1 - x
                // (0.14 and 0.86 for the tips), so edit them as a pair.
                Poly(p, s, {{0.32f, top + 0.08f}, {0.14f, top - 0.1f}, {0.26f, top + 0.12f}}, trim);
                Poly(p, s, {{0.68f, top + 0.08f}, {0.86f, top - 0.1f}, {0.74f, top + 0.12f}}, trim);
            } else if (l.headgear == Headgear::SpikedHelm) {
                for (float x : {0.38f, 0.5f, 0.62f})
                    Poly(p, s,
                         {{x - 0.04f, top + 0.02f}, {x, top - 0.09f}, {x + 0.04f, top + 0.02f}},
                         trim);
            } else if (l.headgear == Headgear::Kabuto) {
                Poly(p, s, {{0.36f, top}, {0.26f, top - 0.12f}, {0.5f, top - 0.02f}},
                     Hex(0xE0B040, tint));
                Poly(p, s, {{0.64f, top}, {0.74f, top - 0.12f}, {0.5f, top - 0.02f}},
                     Hex(0xE0B040, tint));
                p.FillRect(s.rect(0.24f, kHeadY, 0.76f, kHeadY + 0.1f), hat, s.len(0.03f));
            } else if (l.headgear == Headgear::DeathHelm) {
                // The unclipped dome has covered the eyes painted earlier, so dark sockets are put
                // on top of it, larger than the eyes (radius 0.04 against 0.025).
                p.FillCircle(s(0.43f, kHeadY + 0.02f), s.len(0.04f), Shade(trim, 0.3f));
                p.FillCircle(s(0.57f, kHeadY + 0.02f), s.len(0.04f), Shade(trim, 0.3f));
            }
            break;
        }
        case Headgear::GreatHelm:
            p.FillRect(s.rect(0.3f, top - 0.03f, 0.7f, kHeadY + 0.17f), hat, s.len(0.06f));
            // A dark slit from y = 0.40 to 0.44, at the height of the eyes that the helmet has
            // just covered.
            p.FillRect(s.rect(0.34f, kHeadY - 0.02f, 0.66f, kHeadY + 0.02f), Shade(hat, 0.25f));
            p.FillRect(s.rect(0.47f, top - 0.1f, 0.53f, top + 0.02f), trim, s.len(0.02f));
            break;
        case Headgear::NinjaHood:
            p.FillCircle(s(kHeadX, kHeadY), s.len(kHeadR + 0.01f), hat);
            // The hood covers a head of normal size completely, so a strip of skin is painted back
            // over it to open the face.
            p.FillRect(s.rect(0.36f, kHeadY - 0.04f, 0.64f, kHeadY + 0.03f), Hex(l.skin, tint),
                       s.len(0.02f));
            p.FillRect(s.rect(0.3f, top + 0.05f, 0.7f, top + 0.09f), trim);
            break;
        case Headgear::CowboyHat:
        case Headgear::RanchHat:
        case Headgear::PlumedHat:
        case Headgear::Tricorn:
        case Headgear::Bicorne: {
            // Five hats share one drawing and differ by two flags: the cowboy hat has a taller
            // crown (0.14 instead of 0.08 above the head's top), and the cornered hats have a
            // narrower brim with turned-up ends.
            const bool tall = l.headgear == Headgear::CowboyHat;
            const bool corners = l.headgear == Headgear::Tricorn || l.headgear == Headgear::Bicorne;
            const float brim = corners ? 0.22f : 0.28f;
            p.FillRect(s.rect(0.5f - brim, top + 0.02f, 0.5f + brim, top + 0.08f), hat,
                       s.len(0.03f));
            p.FillRect(s.rect(0.36f, top - (tall ? 0.14f : 0.08f), 0.64f, top + 0.04f), hat,
                       s.len(0.04f));
            // Has to come after the crown of the hat, which would otherwise hide the band.
            p.FillRect(s.rect(0.36f, top - 0.01f, 0.64f, top + 0.03f), trim);
            if (corners) {
                Poly(p, s, {{0.26f, top + 0.06f}, {0.2f, top - 0.06f}, {0.38f, top}}, hat);
                Poly(p, s, {{0.74f, top + 0.06f}, {0.8f, top - 0.06f}, {0.62f, top}}, hat);
            }
            if (l.headgear == Headgear::PlumedHat)
                p.StrokeLine(s(0.6f, top - 0.04f), s(0.86f, top - 0.2f), s.len(0.05f), trim);
            break;
        }
        case Headgear::Crown: {
            const Color gold = Hex(0xF0C040, tint);
            p.FillRect(s.rect(0.34f, top - 0.02f, 0.66f, top + 0.06f), gold);
            // The points start at the head's top line, which lies inside the band, so no gap shows
            // between band and points.
            for (float x : {0.36f, 0.5f, 0.64f})
                Poly(p, s, {{x - 0.05f, top}, {x, top - 0.1f}, {x + 0.05f, top}}, gold);
            p.FillCircle(s(0.5f, top + 0.02f), s.len(0.025f), Hex(0xD02040, tint));
            break;
        }
        case Headgear::BoneHeaddress: {
            p.FillCircle(s(kHeadX, kHeadY - 0.04f), s.len(kHeadR), Hex(0xEDE6D0, tint));
            // The bones fan out: each upper end moves away from the middle by half of the foot's
            // distance from it. A foot at 0.32 ends at 0.23, one at 0.44 ends at 0.41.
            for (float x : {0.32f, 0.44f, 0.56f, 0.68f})
                p.StrokeLine(s(x, top + 0.02f), s(x + (x - 0.5f) * 0.5f, top - 0.16f), s.len(0.04f),
                             hat);
            break;
        }
    }
}

// Expects the face to be painted already. Headgear other than long hair is painted afterwards and
// may cover parts of the beard.
void Beards(UiPainter& p, const Square& s, const CharacterLook& l, const Color& tint) {
    const Color hair = Hex(l.hair, tint);
    switch (l.beard) {
        case Beard::None:
            return;
        case Beard::Moustache:
            p.FillRect(s.rect(0.42f, kHeadY + 0.07f, 0.58f, kHeadY + 0.1f), hair, s.len(0.015f));
            return;
        case Beard::Goatee:
            Poly(p, s, {{0.45f, kHeadY + 0.12f}, {0.55f, kHeadY + 0.12f}, {0.5f, kHeadY + 0.24f}},
                 hair);
            return;
        case Beard::Full:
        case Beard::Braided:
        case Beard::Long: {
            // Depth below the head's centre. Braided and long beards share the longer shape and
            // look the same at icon size.
            const float bottom = l.beard == Beard::Full ? 0.2f : 0.3f;
            Poly(p, s,
                 {{0.32f, kHeadY + 0.02f},
                  {0.68f, kHeadY + 0.02f},
                  {0.6f, kHeadY + bottom},
                  {0.4f, kHeadY + bottom}},
                 hair);
            // Opens a mouth in skin colour; it must follow the beard, which covers that area.
            p.FillRect(s.rect(0.44f, kHeadY + 0.07f, 0.56f, kHeadY + 0.1f), Hex(l.skin, tint));
            return;
        }
    }
}

// Paints from back to front: cape, shoulders, collar, pads, neck, long hair, head, eyes, beard,
// other headgear. Moving a step changes what hides what.
void Portrait(UiPainter& p, const UiRect& r, const Color& tint, const CharacterLook& l) {
    const Square s(r);
    const Color top = Hex(l.top, tint);
    const Color skin = Hex(l.skin, tint);
    if (l.extras & kCape)
        p.FillRect(s.rect(0.16f, 0.6f, 0.84f, 1.f), Hex(l.cape, tint), s.len(0.12f));
    // Shoulders and chest, wider for bulky characters.
    const float half = std::clamp(0.3f * l.bulk, 0.24f, 0.4f);
    p.FillRect(s.rect(0.5f - half, 0.66f, 0.5f + half, 1.f), top, s.len(0.14f));
    p.FillRect(s.rect(0.5f - half * 0.5f, 0.64f, 0.5f + half * 0.5f, 0.7f), Hex(l.trim, tint),
               s.len(0.03f));
    if (l.extras & (kPauldrons | kFurMantle | kEpaulettes)) {
        // One pair of pads is drawn even if several of these flags are set: fur wins over
        // epaulettes, and epaulettes win over pauldrons.
        const Color pad = (l.extras & kFurMantle)    ? Hex(0x8A6A4A, tint)
                          : (l.extras & kEpaulettes) ? Hex(0xE0B040, tint)
                                                     : Shade(top, 0.75f);
        p.FillCircle(s(0.5f - half + 0.06f, 0.72f), s.len(0.09f), pad);
        p.FillCircle(s(0.5f + half - 0.06f, 0.72f), s.len(0.09f), pad);
    }
    p.FillRect(s.rect(0.44f, 0.54f, 0.56f, 0.7f), skin);  // neck
    // Long hair is the one headgear painted before the head; the same flag skips it at the end so
    // that it is not painted twice, over the face.
    const bool hooded = l.headgear == Headgear::LongHair;
    if (hooded) Headwear(p, s, l, tint);  // hair falls behind the head
    // The clamp keeps the radius between about 0.16 and 0.22, so that eyes, beard and hat, which
    // have fixed places, still fit the head.
    p.FillCircle(s(kHeadX, kHeadY), s.len(kHeadR * std::clamp(l.head, 0.85f, 1.15f)), skin);
    const Color eye = Hex(l.eyes, tint);
    p.FillCircle(s(0.44f, kHeadY + 0.01f), s.len(0.025f), eye);
    p.FillCircle(s(0.56f, kHeadY + 0.01f), s.len(0.025f), eye);
    Beards(p, s, l, tint);
    if (!hooded) Headwear(p, s, l, tint);
}

// ---- weapons --------------------------------------------------------------------------------

// Points along the icon's diagonal, from the grip end (t = 0, lower left) to the tip (t = 1,
// upper right), `w` across it (unit coordinates).
struct Diagonal {
    // Held by reference, so the square must outlive this object; both are locals of the same
    // function here.
    const Square& s;
    // The direction is not normalised, so t is a fraction of the whole diagonal, while the normal
    // has unit length, so w is a distance in icon units. Positive w points to the lower right: t =
    // 0.5 with w = 0.1 gives about (0.57, 0.57).
    Vec2 at(float t, float w) const {
        const Vec2 a{0.14f, 0.86f}, b{0.86f, 0.14f};
        const Vec2 d = b - a;
        const Vec2 n = Vec2{-d.y, d.x} / std::sqrt(d.x * d.x + d.y * d.y);
        const Vec2 u = a + d * t + n * w;
        return s(u.x, u.y);
    }
    // A strip around the diagonal with half-widths w0 at t0 and w1 at t1, so a width of 0.05
    // paints 0.1 across. A half-width of 0 closes that end to a point.
    void Quad(UiPainter& p, float t0, float t1, float w0, float w1, const Color& c) const {
        const Vec2 q[] = {at(t0, -w0), at(t1, -w1), at(t1, w1), at(t0, w0)};
        p.FillConvex(q, c);
    }
};

// Filled by position in Weapon, so the order of the fields must match the initialiser there.
struct Metals {
    Color blade, edge, wood, grip, gold;
};

void Weapon(UiPainter& p, const UiRect& r, const Color& tint, std::string_view name,
            WeaponKind kind) {
    const Square s(r);
    const Diagonal d{s};
    // The material is read from the item's name by a case-sensitive search. If both words occur,
    // crystal wins; with neither, the blade is steel.
    const bool crystal = name.find("Crystal") != std::string_view::npos;
    const bool bone = name.find("Bone") != std::string_view::npos;
    Metals m{Hex(crystal ? 0x7EE0FF
                 : bone  ? 0xEDE6D0
                         : 0xC8D0DA,
                 tint),
             Hex(crystal ? 0xD0F6FF : 0xF0F4F8, tint), Hex(0x7A5230, tint),
             Hex(kind == WeaponKind::Katana ? 0xA02030 : 0x3A2A1E, tint), Hex(0xE0B040, tint)};
    switch (kind) {
        case WeaponKind::Sword:
        case WeaponKind::Rapier: {
            const float w = kind == WeaponKind::Rapier ? 0.025f : 0.05f;
            // The blade narrows to 60 percent of its width at t = 0.92, then a second strip
            // starting at that same width closes it to a point. The bright edge strip is narrower
            // and goes on top.
            d.Quad(p, 0.3f, 0.92f, w, w * 0.6f, m.blade);
            d.Quad(p, 0.92f, 1.f, w * 0.6f, 0.f, m.blade);
            d.Quad(p, 0.32f, 0.9f, w * 0.25f, w * 0.15f, m.edge);
            if (kind == WeaponKind::Rapier)
                p.StrokeCircle(d.at(0.28f, 0.f), s.len(0.07f), s.len(0.025f), m.gold);
            else
                d.Quad(p, 0.27f, 0.31f, 0.15f, 0.15f, m.gold);
            d.Quad(p, 0.06f, 0.27f, 0.03f, 0.03f, m.grip);
            p.FillCircle(d.at(0.05f, 0.f), s.len(0.04f), m.gold);
            break;
        }
        case WeaponKind::Katana: {
            // The blade bends because its middle drifts off the axis: w is 0 at t = 0.3, 0.015 at
            // 0.65 and 0.06 at the tip. Both pieces use the same two points at t = 0.65, so they
            // join without a gap.
            const Vec2 q1[] = {d.at(0.3f, -0.035f), d.at(0.65f, -0.02f), d.at(0.65f, 0.05f),
                               d.at(0.3f, 0.035f)};
            const Vec2 q2[] = {d.at(0.65f, -0.02f), d.at(1.f, 0.06f), d.at(0.65f, 0.05f)};
            p.FillConvex(q1, m.blade);
            p.FillConvex(q2, m.blade);
            p.FillCircle(d.at(0.28f, 0.f), s.len(0.06f), m.gold);
            d.Quad(p, 0.04f, 0.26f, 0.03f, 0.03f, m.grip);
            break;
        }
        case WeaponKind::Club:
            d.Quad(p, 0.04f, 0.35f, 0.035f, 0.05f, m.wood);
            d.Quad(p, 0.35f, 0.92f, 0.05f, 0.1f, bone ? m.blade : m.wood);
            // The radius equals the half-width of the head at its end, which rounds it off without
            // a step.
            p.FillCircle(d.at(0.92f, 0.f), s.len(0.1f), bone ? m.blade : m.wood);
            break;
        case WeaponKind::Axe:
        case WeaponKind::GreatAxe: {
            const bool great = kind == WeaponKind::GreatAxe;
            d.Quad(p, 0.02f, 0.95f, 0.025f, 0.025f, m.wood);
            const Vec2 head[] = {d.at(0.66f, 0.02f), d.at(0.58f, great ? 0.26f : 0.2f),
                                 d.at(0.92f, great ? 0.28f : 0.22f), d.at(0.86f, 0.02f)};
            p.FillConvex(head, m.blade);
            // The great axe gets a second blade on the negative side of the shaft, besides a
            // slightly larger front one.
            if (great) {
                const Vec2 back[] = {d.at(0.66f, -0.02f), d.at(0.6f, -0.22f), d.at(0.9f, -0.24f),
                                     d.at(0.86f, -0.02f)};
                p.FillConvex(back, m.blade);
            }
            break;
        }
        case WeaponKind::Hammer:
            d.Quad(p, 0.02f, 0.86f, 0.025f, 0.025f, m.wood);
            d.Quad(p, 0.74f, 0.98f, 0.16f, 0.16f, m.blade);
            // Shorter along the shaft than the block below it, so lighter metal stays visible for
            // 0.02 at both faces of the head.
            d.Quad(p, 0.76f, 0.96f, 0.17f, 0.17f, Shade(m.blade, 0.8f));
            break;
        case WeaponKind::Polearm:
        case WeaponKind::Spear: {
            d.Quad(p, 0.f, 0.78f, 0.02f, 0.02f, m.wood);
            if (kind == WeaponKind::Spear) {
                const Vec2 tip[] = {d.at(0.76f, 0.f), d.at(0.84f, 0.06f), d.at(1.f, 0.f),
                                    d.at(0.84f, -0.06f)};
                p.FillConvex(tip, m.blade);
            } else {
                const Vec2 blade[] = {d.at(0.74f, -0.03f), d.at(0.76f, 0.09f), d.at(1.f, 0.04f),
                                      d.at(0.98f, -0.03f)};
                p.FillConvex(blade, m.blade);
            }
            // Painted last to cover the place where the shaft runs into the blade.
            d.Quad(p, 0.74f, 0.77f, 0.045f, 0.045f, m.gold);
            break;
        }
        case WeaponKind::TwinBlade:
            d.Quad(p, 0.42f, 0.58f, 0.03f, 0.03f, m.grip);
            // The two blades mirror each other about t = 0.5, so the widths are swapped: one
            // tapers towards t = 0.98, the other towards t = 0.02.
            d.Quad(p, 0.58f, 0.98f, 0.05f, 0.f, m.blade);
            d.Quad(p, 0.02f, 0.42f, 0.f, 0.05f, m.blade);
            d.Quad(p, 0.56f, 0.6f, 0.1f, 0.1f, m.gold);
            d.Quad(p, 0.4f, 0.44f, 0.1f, 0.1f, m.gold);
            break;
    }
}

}  // namespace

// Nothing is painted here; the callbacks keep what they need until a sprite is drawn.
void ItemIcons::RegisterAll(SpriteRegistry& registry) {
    for (const CharacterLook& look : CharacterLookTable::All()) {
        const CharacterLook* l = &look;  // the table lives for the process
        registry.Register(Name(look.name), [l](UiPainter& p, const UiRect& r, const Color& c) {
            Portrait(p, r, c, *l);
        });
    }
    for (const std::string& weapon : WeaponModels::Names()) {
        // A weapon whose kind is not found is drawn as a sword instead of being left without an
        // icon.
        const WeaponKind kind = WeaponModels::KindOf(weapon).value_or(WeaponKind::Sword);
        // The name is captured as a string of its own because the callback runs later and Weapon
        // takes just a view of it.
        registry.Register(Name(weapon),
                          [weapon, kind](UiPainter& p, const UiRect& r, const Color& c) {
                              Weapon(p, r, c, weapon, kind);
                          });
    }
}

}  // namespace ab
