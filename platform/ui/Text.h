#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextFit.h"
#include "platform/ui/TextStyle.h"

namespace ab {

class TextMeasurer;

// A label: UTF-8 text in a font set ("Fonts/DEF", "Fonts/TH" or "Fonts/CJK", see FontSets),
// a size in canvas units, a colour (alpha fades it) and an alignment in its rectangle.
// Labels let the pointer pass by default (raycastTarget false).
//
// A label fits its rectangle (TextFit): a text too long for it shrinks, down to minFontScale of
// its size, then breaks into lines; a paragraph (`wrap`) breaks into lines first. It is never
// cut off. Fitting needs the painter's fonts; a painter that measures nothing (tests) gets the
// text as set.
class Text : public Graphic {
public:
    static constexpr float kDefaultMinScale = 0.7f;

    std::string text;
    std::string font = "Fonts/DEF";
    float fontSize = 36.f;  // canvas units (points at the reference resolution), > 0
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    float minFontScale = kDefaultMinScale;  // 0.25..1: how far the text may shrink to fit
    // An outline drawn around the glyphs, outlineWidth canvas units wide (0 = none), so titles
    // stay readable over a busy 3D scene. Its alpha is multiplied by the text's.
    Color outlineColor{0.f, 0.f, 0.f, 0.f};
    float outlineWidth = 0.f;

    Text() : Graphic(false) {}
    explicit Text(std::string s, float size = 36.f)
        : Graphic(false), text(std::move(s)), fontSize(size) {}

    // How the text fits a rectangle of `box` points when one canvas unit is `scale` points
    // (kept until the text, its box or its rules change).
    const FittedText& Fit(const TextMeasurer& measurer, Vec2 box, float scale) const;

    void Paint(UiPainter& painter, const UiRect& rect, float scale,
               const SpriteRegistry& sprites) const override;

private:
    struct FitKey {
        const TextMeasurer* measurer = nullptr;
        std::string text, font;
        float size = 0.f, minScale = 0.f;
        Vec2 box{0.f};
        bool wrap = false;
        bool operator==(const FitKey&) const = default;
    };
    mutable FitKey fitKey_;
    mutable FittedText fitted_;
};

}  // namespace ab
