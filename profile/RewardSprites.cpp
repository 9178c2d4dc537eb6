/*
 * Paints two icons from simple shapes and registers each painter under its sprite name. A painter
 * gets a rectangle and one colour; positions are fractions of an IconSquare and the other tones
 * are darkened from that colour, so one tint recolours the whole icon.
 */
#include "profile/RewardSprites.h"

#include <string>

#include "platform/ui/IconSquare.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

Color Darker(const Color& c, float k) {
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

void Hero(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare u(r);
    const Vec2 shoulders[] = {u(0.14f, 0.98f), u(0.22f, 0.7f), u(0.5f, 0.6f), u(0.78f, 0.7f),
                              u(0.86f, 0.98f)};
    p.FillConvex(shoulders, Darker(c, 0.8f));
    p.FillCircle(u(0.5f, 0.38f), u.len(0.22f), c);
    // The helmet's crest and visor slit.
    const Vec2 crest[] = {u(0.44f, 0.18f), u(0.5f, 0.02f), u(0.56f, 0.18f)};
    p.FillConvex(crest, Darker(c, 0.7f));
    p.StrokeLine(u(0.36f, 0.4f), u(0.64f, 0.4f), u.len(0.05f), Darker(c, 0.3f));
}

void Coins(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare u(r);
    const Color rim = Darker(c, 0.7f);
    for (int i = 0; i < 3; ++i) {
        // Rows are centred at 0.78, 0.64 and 0.50; y grows downward, so the stack is painted from
        // the bottom up.
        const float y = 0.78f - 0.14f * static_cast<float>(i);
        p.FillRect(UiRect{u(0.18f, y - 0.07f), u(0.62f, y + 0.07f)}, rim, u.len(0.07f));
        // The face ends 0.04 above the rim's lower edge, which leaves a dark strip as the coin's
        // side.
        p.FillRect(UiRect{u(0.18f, y - 0.09f), u(0.62f, y + 0.03f)}, c, u.len(0.06f));
    }
    p.FillCircle(u(0.66f, 0.46f), u.len(0.26f), c);
    p.StrokeCircle(u(0.66f, 0.46f), u.len(0.18f), u.len(0.04f), rim);
}

}  // namespace

void RewardSprites::RegisterAll(SpriteRegistry& registry) {
    registry.RegisterAll({
        {kHero, &Hero},
        {kCoins, &Coins},
    });
}

}  // namespace ab
