/*
 * Draws the four settings icons from painter shapes and hands the draw functions to a registry
 * under their sprite names. Each icon wraps its target rectangle in an IconSquare, which takes
 * points and thicknesses as fractions. It then paints the shared speaker or phone first and its
 * own strokes over that body.
 */
#include "services/SettingsSprites.h"

#include <string>

#include "platform/ui/IconSquare.h"
#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

void Speaker(UiPainter& p, const IconSquare& f, const Color& c) {
    p.FillRect(UiRect{f(0.12f, 0.38f), f(0.3f, 0.62f)}, c, f.len(0.03f));
    // The cone starts at 0.28, inside the box that ends at 0.3, so the two shapes overlap and
    // leave no gap.
    const Vec2 cone[] = {f(0.28f, 0.38f), f(0.5f, 0.18f), f(0.5f, 0.82f), f(0.28f, 0.62f)};
    p.FillConvex(cone, c);
}

void SoundOn(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare f(r);
    Speaker(p, f, c);
    const float t = f.len(0.06f);
    p.StrokeLine(f(0.62f, 0.36f), f(0.68f, 0.5f), t, c);
    p.StrokeLine(f(0.68f, 0.5f), f(0.62f, 0.64f), t, c);
    p.StrokeLine(f(0.74f, 0.24f), f(0.84f, 0.5f), t, c);
    p.StrokeLine(f(0.84f, 0.5f), f(0.74f, 0.76f), t, c);
}

void SoundOff(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare f(r);
    Speaker(p, f, c);
    const float t = f.len(0.07f);
    p.StrokeLine(f(0.6f, 0.36f), f(0.86f, 0.64f), t, c);
    p.StrokeLine(f(0.86f, 0.36f), f(0.6f, 0.64f), t, c);
}

void Phone(UiPainter& p, const IconSquare& f, const Color& c) {
    p.FillRect(UiRect{f(0.34f, 0.14f), f(0.66f, 0.86f)}, c, f.len(0.06f));
    // Black at 45% of the icon's alpha, so the screen fades with the phone: alpha 0.5 gives 0.225.
    p.FillRect(UiRect{f(0.39f, 0.22f), f(0.61f, 0.72f)}, Color{0, 0, 0, c.a * 0.45f}, f.len(0.02f));
}

void VibroOn(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare f(r);
    Phone(p, f, c);
    const float t = f.len(0.05f);
    for (float side : {-1.f, 1.f}) {
        // Side -1 puts x at 0.24 and bends out to 0.19; side 1 gives the mirror image, 0.76 and
        // 0.81.
        const float x = 0.5f + side * 0.26f;
        p.StrokeLine(f(x, 0.32f), f(x + side * 0.05f, 0.42f), t, c);
        p.StrokeLine(f(x + side * 0.05f, 0.42f), f(x, 0.52f), t, c);
        p.StrokeLine(f(x, 0.52f), f(x + side * 0.05f, 0.62f), t, c);
    }
}

void VibroOff(UiPainter& p, const UiRect& r, const Color& c) {
    const IconSquare f(r);
    Phone(p, f, c);
    p.StrokeLine(f(0.2f, 0.2f), f(0.8f, 0.8f), f.len(0.07f), c);
}

}  // namespace

void SettingsSprites::RegisterAll(SpriteRegistry& registry) {
    registry.RegisterAll({
        {kSoundOn, &SoundOn},
        {kSoundOff, &SoundOff},
        {kVibroOn, &VibroOn},
        {kVibroOff, &VibroOff},
    });
}

}  // namespace ab
