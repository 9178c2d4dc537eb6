#pragma once

#include "platform/ui/UiPainter.h"

struct ImDrawList;

namespace ab {

class FontSets;
class ImGuiBackend;

// Draws the UI into Dear ImGui's background draw list: one frame per BeginFrame / EndFrame,
// shapes without anti-aliased fringes where pies meet, texts in their font sets with one line
// at a time aligned in the rectangle.
class ImGuiPainter : public UiPainter {
public:
    ImGuiPainter(ImGuiBackend& backend, const FontSets& fonts) : backend_(backend), fonts_(fonts) {}

    const TextMeasurer* textMeasurer() const override;

    void BeginFrame(Vec2 screenSize) override;
    void EndFrame() override;

    void FillRect(const UiRect& rect, const Color& color, float rounding) override;
    void FillTriangles(std::span<const Vec2> points, const Color& color) override;
    void FillConvex(std::span<const Vec2> points, const Color& color) override;
    void FillCircle(Vec2 center, float radius, const Color& color) override;
    void StrokeLine(Vec2 a, Vec2 b, float thickness, const Color& color) override;
    void StrokeCircle(Vec2 center, float radius, float thickness, const Color& color) override;
    void StrokeRect(const UiRect& rect, float thickness, const Color& color,
                    float rounding) override;
    void DrawText(const UiRect& rect, std::string_view utf8, const TextStyle& style) override;

    void PushClip(const UiRect& rect) override;
    void PopClip() override;

private:
    ImGuiBackend& backend_;
    const FontSets& fonts_;
    ImDrawList* list_ = nullptr;
};

}  // namespace ab
