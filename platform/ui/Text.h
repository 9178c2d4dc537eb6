#pragma once

#include <string>

#include "platform/ui/Graphic.h"
#include "platform/ui/TextStyle.h"

namespace ab {

// A label: UTF-8 text in a font set ("Fonts/DEF", "Fonts/TH" or "Fonts/CJK", see FontSets),
// a size in canvas units, a colour (alpha fades it) and an alignment in its rectangle.
// Labels let the pointer pass by default (raycastTarget false).
class Text : public Graphic {
public:
    std::string text;
    std::string font = "Fonts/DEF";
    float fontSize = 36.f;  // canvas units (points at the reference resolution), > 0
    TextAnchor alignment = TextAnchor::MiddleCenter;
    bool wrap = false;
    // An outline drawn around the glyphs, outlineWidth canvas units wide (0 = none), so titles
    // stay readable over a busy 3D scene. Its alpha is multiplied by the text's.
    Color outlineColor{0.f, 0.f, 0.f, 0.f};
    float outlineWidth = 0.f;

    Text() : Graphic(false) {}
    explicit Text(std::string s, float size = 36.f)
        : Graphic(false), text(std::move(s)), fontSize(size) {}

    void Paint(UiPainter& painter, const UiRect& rect, float scale,
               const SpriteRegistry& sprites) const override;
};

}  // namespace ab
