/*
 * Paints five small landscapes as vector shapes and registers each painter under its zone's sprite
 * name. A painter wraps the target rectangle in a Frame, clips to it, and lays shapes from back to
 * front in unit coordinates with y growing downwards. Many shapes run past the frame on purpose,
 * so each PushClip needs its PopClip and later shapes must stay later.
 */
#include "art/menu/ZoneEmblems.h"

#include <algorithm>
#include <string>

#include "platform/ui/SpriteRegistry.h"
#include "platform/ui/UiPainter.h"

namespace ab {
namespace {

// Multiplies byte colours by the tint, so a white tint leaves them as written. Opacity comes from
// the tint alone, which lets the whole picture fade together.
Color Rgb(int r, int g, int b, const Color& tint) {
    return Color{r / 255.f * tint.r, g / 255.f * tint.g, b / 255.f * tint.b, tint.a};
}

// The picture's frame (the image's rectangle, landscape) and unit coordinates in it.
struct Frame {
    UiRect r;
    // Values outside 0 to 1 are allowed and give points beyond the frame, which the clip then cuts
    // off.
    Vec2 operator()(float x, float y) const { return r.min + Vec2{x * r.width(), y * r.height()}; }
    UiRect rect(float x0, float y0, float x1, float y1) const {
        return UiRect{(*this)(x0, y0), (*this)(x1, y1)};
    }
    // Radii use the shorter side, so a circle keeps its proportion in a wide frame: in 200 by 100,
    // len(0.14) is 14.
    float len(float u) const { return u * std::min(r.width(), r.height()); }
};

// Steps through eight flat bands in place of a gradient. The last band uses t = 7/8, so the bottom
// colour is approached but not reached. Opacity is taken from the top colour.
void Sky(UiPainter& p, const Frame& f, const Color& top, const Color& bottom) {
    constexpr int kBands = 8;
    for (int i = 0; i < kBands; ++i) {
        const float t = static_cast<float>(i) / kBands;
        const Color c{top.r + (bottom.r - top.r) * t, top.g + (bottom.g - top.g) * t,
                      top.b + (bottom.b - top.b) * t, top.a};
        // The extra 0.01 overlaps the next band to hide seams. The last one ends at 1.01, so
        // callers must have set the clip.
        p.FillRect(f.rect(0.f, t, 1.f, t + 1.f / kBands + 0.01f), c);
    }
}

void Meadow(UiPainter& p, const UiRect& r, const Color& c) {
    const Frame f{r};
    p.PushClip(r);
    Sky(p, f, Rgb(110, 170, 235, c), Rgb(190, 225, 250, c));
    p.FillCircle(f(0.78f, 0.28f), f.len(0.14f), Rgb(255, 230, 120, c));
    // The hills are huge circles centred below the frame. In a landscape frame this one tops out
    // at 1.15 - 0.75 = 0.4 of the height.
    p.FillCircle(f(0.22f, 1.15f), f.len(0.75f), Rgb(80, 160, 70, c));
    p.FillCircle(f(0.8f, 1.2f), f.len(0.8f), Rgb(96, 178, 80, c));
    p.FillRect(f.rect(0.46f, 0.48f, 0.5f, 0.7f), Rgb(110, 74, 44, c));
    p.FillCircle(f(0.48f, 0.44f), f.len(0.11f), Rgb(60, 130, 56, c));
    p.PopClip();
}

void Shambles(UiPainter& p, const UiRect& r, const Color& c) {
    const Frame f{r};
    p.PushClip(r);
    Sky(p, f, Rgb(120, 90, 120, c), Rgb(240, 160, 110, c));
    p.FillRect(f.rect(0.f, 0.8f, 1.f, 1.f), Rgb(92, 80, 70, c));
    const float xs[] = {0.1f, 0.38f, 0.66f};
    // Walls are 0.22 wide and start 0.28 apart, leaving gaps of 0.06. They reach 0.82, just into
    // the ground strip that begins at 0.8, so no sky shows beneath.
    for (float x : xs) {
        p.FillRect(f.rect(x, 0.5f, x + 0.22f, 0.82f), Rgb(130, 112, 96, c));
        const Vec2 roof[] = {f(x - 0.02f, 0.52f), f(x + 0.11f, 0.36f), f(x + 0.2f, 0.5f)};
        p.FillConvex(roof, Rgb(96, 60, 48, c));
        p.FillRect(f.rect(x + 0.08f, 0.64f, x + 0.14f, 0.82f), Rgb(50, 40, 36, c));
    }
    p.PopClip();
}

void Tundra(UiPainter& p, const UiRect& r, const Color& c) {
    const Frame f{r};
    p.PushClip(r);
    Sky(p, f, Rgb(150, 190, 230, c), Rgb(225, 240, 252, c));
    const Vec2 back[] = {f(0.f, 0.9f), f(0.3f, 0.3f), f(0.62f, 0.9f)};
    const Vec2 front[] = {f(0.36f, 0.95f), f(0.7f, 0.22f), f(1.05f, 0.95f)};
    p.FillConvex(back, Rgb(120, 140, 170, c));
    p.FillConvex(front, Rgb(140, 160, 190, c));
    // Each snow cap shares its peak's tip and nearly follows its slopes; moving a mountain means
    // moving its cap too.
    const Vec2 cap1[] = {f(0.22f, 0.47f), f(0.3f, 0.3f), f(0.38f, 0.47f)};
    const Vec2 cap2[] = {f(0.6f, 0.43f), f(0.7f, 0.22f), f(0.8f, 0.43f)};
    p.FillConvex(cap1, Rgb(250, 252, 255, c));
    p.FillConvex(cap2, Rgb(250, 252, 255, c));
    // Drawn last to bury the mountains' feet at 0.9 and 0.95.
    p.FillRect(f.rect(0.f, 0.86f, 1.f, 1.f), Rgb(236, 244, 252, c));
    p.PopClip();
}

void Desert(UiPainter& p, const UiRect& r, const Color& c) {
    const Frame f{r};
    p.PushClip(r);
    Sky(p, f, Rgb(250, 190, 110, c), Rgb(255, 230, 170, c));
    p.FillCircle(f(0.25f, 0.32f), f.len(0.16f), Rgb(255, 245, 200, c));
    p.FillCircle(f(0.3f, 1.35f), f.len(0.85f), Rgb(220, 170, 90, c));
    p.FillCircle(f(0.85f, 1.25f), f.len(0.7f), Rgb(235, 190, 110, c));
    const Color cactus = Rgb(70, 130, 70, c);
    p.FillRect(f.rect(0.7f, 0.42f, 0.75f, 0.76f), cactus, f.len(0.03f));
    p.FillRect(f.rect(0.64f, 0.5f, 0.67f, 0.6f), cactus, f.len(0.02f));
    // This bar joins the separate arm to the trunk by overlapping both.
    p.FillRect(f.rect(0.64f, 0.58f, 0.72f, 0.61f), cactus);
    p.PopClip();
}

void Dungeon(UiPainter& p, const UiRect& r, const Color& c) {
    const Frame f{r};
    p.PushClip(r);
    p.FillRect(r, Rgb(40, 34, 56, c));
    for (int row = 0; row < 5; ++row)
        for (int col = 0; col < 6; ++col) {
            // Odd rows shift by 0.08, about half a brick of 1/6. Their last brick runs past the
            // right edge and is clipped.
            const float x = col / 6.f + (row % 2 ? 0.08f : 0.f);
            const float y = row / 5.f;
            p.FillRect(f.rect(x + 0.01f, y + 0.02f, x + 1.f / 6.f - 0.01f, y + 0.18f),
                       Rgb(66, 58, 86, c), f.len(0.01f));
        }
    // The arch is a circle over a rectangle of the same dark colour. The radius follows the height
    // and the rectangle the width, so their sides meet when the frame is about 0.26 / 0.14 = 1.86
    // times as wide as high.
    p.FillCircle(f(0.5f, 0.5f), f.len(0.26f), Rgb(12, 10, 18, c));
    p.FillRect(f.rect(0.36f, 0.5f, 0.64f, 1.f), Rgb(12, 10, 18, c));
    for (float x : {0.2f, 0.8f}) {
        p.FillRect(f.rect(x - 0.015f, 0.45f, x + 0.015f, 0.62f), Rgb(110, 74, 44, c));
        p.FillCircle(f(x, 0.42f), f.len(0.06f), Rgb(255, 170, 60, c));
        p.FillCircle(f(x, 0.43f), f.len(0.03f), Rgb(255, 240, 160, c));
    }
    p.PopClip();
}

}  // namespace

// The painters are matched to kNames by position, the same order kColors uses, so a reordering
// must touch all three. The explicit std::string is needed because a string_view does not convert
// to one by itself.
void ZoneEmblems::RegisterAll(SpriteRegistry& registry) {
    registry.Register(std::string(kNames[0]), Meadow);
    registry.Register(std::string(kNames[1]), Shambles);
    registry.Register(std::string(kNames[2]), Tundra);
    registry.Register(std::string(kNames[3]), Desert);
    registry.Register(std::string(kNames[4]), Dungeon);
}

}  // namespace ab
