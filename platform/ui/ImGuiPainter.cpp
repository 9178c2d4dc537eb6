/*
 * Turns the UI's drawing calls into Dear ImGui geometry. BeginFrame starts a backend frame and
 * takes its background draw list, the shape and text calls append to that list, and EndFrame lets
 * it go and renders. The list pointer is the shared state: while it is null, outside a frame or
 * when the backend did not start, drawing calls do nothing. Later calls paint over earlier ones.
 */
#include "platform/ui/ImGuiPainter.h"

#include <algorithm>
#include <cfloat>
#include <cstring>
#include <vector>

#include <imgui.h>

#include "platform/core/Time.h"
#include "platform/ui/FontSets.h"
#include "platform/ui/ImGuiBackend.h"

namespace ab {
namespace {

ImU32 ToU32(const Color& c) {
    return ImGui::ColorConvertFloat4ToU32(ImVec4(c.r, c.g, c.b, c.a));
}
ImVec2 ToIm(Vec2 v) {
    return ImVec2(v.x, v.y);
}

// Horizontal and vertical placement of a text anchor as fractions 0 (left/top) .. 1.
Vec2 AnchorFractions(TextAnchor a) {
    // Relies on TextAnchor listing its values row by row, three to a row from the left. Value 5
    // gives 5 % 3 = 2 and 5 / 3 = 1, so the fractions 1 and 0.5: right edge, middle row.
    const int i = static_cast<int>(a);
    return Vec2{static_cast<float>(i % 3) * 0.5f, static_cast<float>(i / 3) * 0.5f};
}

// One line to draw. The pointers look into the caller's string, which must outlive it.
struct Line {
    const char* begin;
    const char* end;
    float width;
};

// Splits at newlines and, when wrapping, where Dear ImGui would break the line.
std::vector<Line> SplitLines(const ImFont& font, float size, std::string_view s, float wrapWidth) {
    std::vector<Line> lines;
    const char* p = s.data();
    const char* end = s.data() + s.size();
    // With <= a text that ends in a newline still gets its last, empty line, which counts towards
    // the height of the block.
    while (p <= end) {
        const char* lineEnd =
            static_cast<const char*>(std::memchr(p, '\n', static_cast<size_t>(end - p)));
        if (!lineEnd) lineEnd = end;
        const char* q = p;
        // Runs at least once, so a blank line is kept as an entry of zero width.
        do {
            const char* cut = lineEnd;
            if (wrapWidth > 0.f) {
                cut = font.CalcWordWrapPositionA(size / font.FontSize, q, lineEnd, wrapWidth);
                if (cut == q && q < lineEnd) ++cut;  // one glyph wider than the box: still progress
            }
            const float w = font.CalcTextSizeA(size, FLT_MAX, 0.f, q, cut).x;
            lines.push_back(Line{q, cut, w});
            q = cut;
            // Spaces at a break are dropped, or the next line would start indented and be aligned
            // wrongly.
            while (q < lineEnd && *q == ' ')
                ++q;
        } while (q < lineEnd);
        p = lineEnd + 1;
    }
    return lines;
}

}  // namespace

const TextMeasurer* ImGuiPainter::textMeasurer() const {
    return &fonts_;
}

void ImGuiPainter::BeginFrame(Vec2 screenSize) {
    backend_.NewFrame(screenSize, Time::unscaledDeltaTime());
    // Asked for after NewFrame, and only when a context exists, since Dear ImGui looks the list up
    // in its current context.
    list_ = backend_.ready() ? ImGui::GetBackgroundDrawList() : nullptr;
}

void ImGuiPainter::EndFrame() {
    list_ = nullptr;
    backend_.Render();
}

void ImGuiPainter::FillRect(const UiRect& r, const Color& c, float rounding) {
    if (list_) list_->AddRectFilled(ToIm(r.min), ToIm(r.max), ToU32(c), rounding);
}

void ImGuiPainter::FillTriangles(std::span<const Vec2> points, const Color& c) {
    if (!list_ || points.size() < 3) return;
    // Drops an incomplete last triangle: 8 points become 6.
    const int n = static_cast<int>(points.size() / 3 * 3);
    const ImU32 col = ToU32(c);
    const ImVec2 uv = ImGui::GetFontTexUvWhitePixel();
    // Written as raw triangles: anti-aliased fringes would show seams between pie slices.
    list_->PrimReserve(n, n);
    for (int i = 0; i < n; ++i) {
        // The index is written before its vertex because PrimWriteVtx advances _VtxCurrentIdx.
        list_->PrimWriteIdx(static_cast<ImDrawIdx>(list_->_VtxCurrentIdx));
        list_->PrimWriteVtx(ToIm(points[static_cast<size_t>(i)]), uv, col);
    }
}

void ImGuiPainter::FillConvex(std::span<const Vec2> points, const Color& c) {
    if (!list_ || points.size() < 3) return;
    std::vector<ImVec2> pts;
    pts.reserve(points.size());
    for (Vec2 p : points)
        pts.push_back(ToIm(p));
    list_->AddConvexPolyFilled(pts.data(), static_cast<int>(pts.size()), ToU32(c));
}

void ImGuiPainter::FillCircle(Vec2 center, float radius, const Color& c) {
    if (list_) list_->AddCircleFilled(ToIm(center), radius, ToU32(c));
}

void ImGuiPainter::StrokeLine(Vec2 a, Vec2 b, float thickness, const Color& c) {
    if (list_) list_->AddLine(ToIm(a), ToIm(b), ToU32(c), thickness);
}

void ImGuiPainter::StrokeCircle(Vec2 center, float radius, float thickness, const Color& c) {
    if (list_) list_->AddCircle(ToIm(center), radius, ToU32(c), 0, thickness);
}

void ImGuiPainter::StrokeRect(const UiRect& r, float thickness, const Color& c, float rounding) {
    if (list_) list_->AddRect(ToIm(r.min), ToIm(r.max), ToU32(c), rounding, 0, thickness);
}

void ImGuiPainter::DrawText(const UiRect& r, std::string_view s, const TextStyle& style) {
    ImFont* font = fonts_.Find(style.font);
    if (!list_ || !font || s.empty() || style.size <= 0.f) return;
    const std::vector<Line> lines = SplitLines(*font, style.size, s, style.wrap ? r.width() : 0.f);
    const float lineHeight = style.size;
    const float total = lineHeight * static_cast<float>(lines.size());
    const Vec2 f = AnchorFractions(style.alignment);
    // The free height is shared out by the anchor: two lines of 12 in a box 40 high leave 16, so a
    // middle anchor starts 8 below the top. Text taller than the box makes this negative and
    // spills out, as nothing is clipped here.
    float y = r.min.y + (r.height() - total) * f.y;
    const ImU32 col = ToU32(style.color);
    for (const Line& line : lines) {
        const float x = r.min.x + (r.width() - line.width) * f.x;
        list_->AddText(font, style.size, ImVec2(x, y), col, line.begin, line.end);
        y += lineHeight;
    }
}

void ImGuiPainter::PushClip(const UiRect& r) {
    // true intersects with the clip already in force, so a nested clip can only shrink the visible
    // area.
    if (list_) list_->PushClipRect(ToIm(r.min), ToIm(r.max), true);
}

void ImGuiPainter::PopClip() {
    if (list_) list_->PopClipRect();
}

}  // namespace ab
