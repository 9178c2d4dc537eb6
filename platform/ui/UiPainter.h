#pragma once

#include <span>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/ui/TextStyle.h"
#include "platform/ui/UiRect.h"

namespace ab {

// What the UI needs from a drawing back-end, in window points (see UiRect). The Dear ImGui
// painter draws with it; tests record the calls. Calls between BeginFrame and EndFrame only.
class TextMeasurer;

class UiPainter {
public:
    virtual ~UiPainter() = default;

    // What measures its texts, so labels fit their boxes (Text); none when it draws no text.
    virtual const TextMeasurer* textMeasurer() const { return nullptr; }

    virtual void BeginFrame(Vec2 screenSize) = 0;
    virtual void EndFrame() = 0;

    virtual void FillRect(const UiRect& rect, const Color& color, float rounding = 0.f) = 0;
    // Every three points are one triangle.
    virtual void FillTriangles(std::span<const Vec2> points, const Color& color) = 0;
    // A convex polygon, points in order (either winding).
    virtual void FillConvex(std::span<const Vec2> points, const Color& color) = 0;
    virtual void FillCircle(Vec2 center, float radius, const Color& color) = 0;
    virtual void StrokeLine(Vec2 a, Vec2 b, float thickness, const Color& color) = 0;
    virtual void StrokeCircle(Vec2 center, float radius, float thickness, const Color& color) = 0;
    // A frame `thickness` wide centred on the edges of `rect`, its corners rounded by
    // `rounding`. The default draws four square-cornered strips.
    virtual void StrokeRect(const UiRect& rect, float thickness, const Color& color,
                            float rounding = 0.f);
    // Each '\n' starts a new line; lines are placed in `rect` by the style's alignment.
    virtual void DrawText(const UiRect& rect, std::string_view utf8, const TextStyle& style) = 0;

    // Clip rectangles nest: each is intersected with the one below.
    virtual void PushClip(const UiRect& rect) = 0;
    virtual void PopClip() = 0;
};

inline void UiPainter::StrokeRect(const UiRect& r, float t, const Color& c, float) {
    const float h = t * 0.5f;
    FillRect(UiRect{{r.min.x - h, r.min.y - h}, {r.max.x + h, r.min.y + h}}, c);
    FillRect(UiRect{{r.min.x - h, r.max.y - h}, {r.max.x + h, r.max.y + h}}, c);
    FillRect(UiRect{{r.min.x - h, r.min.y + h}, {r.min.x + h, r.max.y - h}}, c);
    FillRect(UiRect{{r.max.x - h, r.min.y + h}, {r.max.x + h, r.max.y - h}}, c);
}

}  // namespace ab
