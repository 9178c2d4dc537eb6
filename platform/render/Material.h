#pragma once

#include <memory>
#include <string>

#include "platform/core/Mathf.h"

namespace ab {

enum class RenderMode {
    Opaque,       // alpha ignored; drawn first, front to back
    Transparent,  // blended with `color.a`; drawn after opaque things, back to front
};

// A procedural surface pattern laid over the base colour in world space (no textures).
enum class SurfacePattern {
    None,
    Grid,     // thin lines of patternColor every patternScale world units (tiles, planks)
    Checker,  // squares of color and patternColor, patternScale wide (flagstones)
    Stripes,  // bands along X, patternScale wide (sand ripples, wooden boards)
    Speckle,  // small dots of patternColor (snow, gravel, grass tufts)
};

// How a surface looks: base colour, an optional emission (glow that ignores lighting, added on
// top), a render mode and an optional pattern. Materials are shared between renderers through
// std::shared_ptr; changing a shared material changes every renderer that uses it (use
// MeshRenderer::material() for a private copy). Colours are linear 0..1.
class Material {
public:
    std::string name;
    Color color{1, 1, 1, 1};
    Color emission{0, 0, 0, 1};  // rgb added after lighting; black = no glow
    RenderMode mode = RenderMode::Opaque;
    bool unlit = false;  // colour shown as is, without light (effects, rings)
    float specular =
        0.f;  // strength of the sun's highlight, 0 (cloth, stone) .. 1 (polished steel)
    SurfacePattern pattern = SurfacePattern::None;
    Color patternColor{0, 0, 0, 1};
    float patternScale = 1.f;  // world units per pattern cell, > 0
    // A large opaque surface mostly hidden behind others (the land around an arena): drawn
    // after the other opaque surfaces, so the depth test turns its hidden pixels away before
    // they are shaded. The picture is the same; only the rasteriser's work shrinks.
    bool background = false;

    static std::shared_ptr<Material> Create(std::string name, const Color& color);
    static std::shared_ptr<Material> CreateEmissive(std::string name, const Color& color,
                                                    const Color& emission);
    static std::shared_ptr<Material> CreateTransparent(std::string name, const Color& color);

    // A copy drawn see-through with the given alpha (0..1): what a wall between the camera and
    // the user switches to. The copy is independent of this material.
    std::shared_ptr<Material> TransparentVariant(float alpha = kSeeThroughAlpha) const;

    bool transparent() const { return mode == RenderMode::Transparent; }
    bool hasEmission() const { return emission.r + emission.g + emission.b > 0.f; }

    static constexpr float kSeeThroughAlpha = 0.3f;
};

}  // namespace ab
