#pragma once

#include <cstdint>
#include <vector>

#include "platform/ui/UiPainter.h"

namespace ab {

// A painter that draws shapes into an RGBA picture on the CPU, with no window or GPU: what
// turns the game's drawn icons into image files at build time (the desktop icon). Shapes are
// rasterised at `supersample` x the size and averaged down, so their edges are smooth; colours
// blend "over" what is there. Text is not drawn. Top row first, straight (not premultiplied)
// alpha, as image files keep it.
class SoftwarePainter : public UiPainter {
public:
    SoftwarePainter(int width, int height, int supersample = 4);

    void BeginFrame(Vec2) override {}
    void EndFrame() override {}
    void FillRect(const UiRect& rect, const Color& color, float rounding = 0.f) override;
    void FillTriangles(std::span<const Vec2> points, const Color& color) override;
    void FillConvex(std::span<const Vec2> points, const Color& color) override;
    void FillCircle(Vec2 center, float radius, const Color& color) override;
    void StrokeLine(Vec2 a, Vec2 b, float thickness, const Color& color) override;
    void StrokeCircle(Vec2 center, float radius, float thickness, const Color& color) override;
    void DrawText(const UiRect&, std::string_view, const TextStyle&) override {}
    void PushClip(const UiRect& rect) override;
    void PopClip() override;

    int width() const { return width_; }
    int height() const { return height_; }
    // The picture at its own size: `width` x `height` RGBA8.
    std::vector<std::uint8_t> Pixels() const;

private:
    struct Px {
        float r = 0, g = 0, b = 0, a = 0;  // premultiplied while drawing
    };
    // Calls `inside(x, y)` (points in canvas units, at the sample's centre) for the samples of
    // `bounds` inside the clip, and blends `color` over those it accepts.
    template <typename Inside>
    void Fill(UiRect bounds, const Color& color, Inside inside);

    int width_, height_, ss_;
    std::vector<Px> samples_;
    std::vector<UiRect> clips_;
};

}  // namespace ab
