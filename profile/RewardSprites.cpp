#include "profile/RewardSprites.h"

#include <algorithm>
#include <string>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

// The icon's square and a mapping from unit coordinates (0..1, y down) into it.
struct Unit {
    Vec2 origin;
    float side;
    explicit Unit(const UiRect& r) : side(std::min(r.width(), r.height())) {
        origin = r.center() - Vec2{side * 0.5f};
    }
    Vec2 at(float x, float y) const { return origin + Vec2{x, y} * side; }
    float len(float u) const { return u * side; }
};

Color Darker(const Color& c, float k) {
    return Color{c.r * k, c.g * k, c.b * k, c.a};
}

void Hero(UiPainter& p, const UiRect& r, const Color& c) {
    const Unit u(r);
    const Vec2 shoulders[] = {u.at(0.14f, 0.98f), u.at(0.22f, 0.7f), u.at(0.5f, 0.6f),
                              u.at(0.78f, 0.7f), u.at(0.86f, 0.98f)};
    p.FillConvex(shoulders, Darker(c, 0.8f));
    p.FillCircle(u.at(0.5f, 0.38f), u.len(0.22f), c);
    // The helmet's crest and visor slit.
    const Vec2 crest[] = {u.at(0.44f, 0.18f), u.at(0.5f, 0.02f), u.at(0.56f, 0.18f)};
    p.FillConvex(crest, Darker(c, 0.7f));
    p.StrokeLine(u.at(0.36f, 0.4f), u.at(0.64f, 0.4f), u.len(0.05f), Darker(c, 0.3f));
}

void Coins(UiPainter& p, const UiRect& r, const Color& c) {
    const Unit u(r);
    const Color rim = Darker(c, 0.7f);
    for (int i = 0; i < 3; ++i) {
        const float y = 0.78f - 0.14f * static_cast<float>(i);
        p.FillRect(UiRect{u.at(0.18f, y - 0.07f), u.at(0.62f, y + 0.07f)}, rim, u.len(0.07f));
        p.FillRect(UiRect{u.at(0.18f, y - 0.09f), u.at(0.62f, y + 0.03f)}, c, u.len(0.06f));
    }
    p.FillCircle(u.at(0.66f, 0.46f), u.len(0.26f), c);
    p.StrokeCircle(u.at(0.66f, 0.46f), u.len(0.18f), u.len(0.04f), rim);
}

}  // namespace

void RewardSprites::RegisterAll(SpriteRegistry& registry) {
    registry.Register(std::string(kHero), &Hero);
    registry.Register(std::string(kCoins), &Coins);
}

}  // namespace ab
