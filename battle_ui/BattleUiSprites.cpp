/*
 * Draws the HUD's flag icon from plain shapes and registers the drawing function under its sprite
 * name.
 */
#include "battle_ui/BattleUiSprites.h"

#include <algorithm>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

void Flag(UiPainter& p, const UiRect& r, const Color& c) {
    const float side = std::min(r.width(), r.height());
    // The unit square is centred in the rect, so a 200 x 110 rect draws a 110 x 110 flag, 45 from
    // either side.
    const Vec2 o = r.center() - Vec2{side * 0.5f};
    auto at = [&](float x, float y) { return o + Vec2{x, y} * side; };
    const Color pole{c.r * 0.55f, c.g * 0.55f, c.b * 0.55f, c.a};
    p.FillRect(UiRect{at(0.2f, 0.08f), at(0.27f, 0.95f)}, pole);
    const Vec2 pennant[] = {at(0.27f, 0.1f), at(0.88f, 0.3f), at(0.27f, 0.52f)};
    p.FillConvex(pennant, c);
}

}  // namespace

void BattleUiSprites::RegisterAll(SpriteRegistry& registry) {
    registry.Register(std::string(kFlag), Flag);
}

}  // namespace ab
