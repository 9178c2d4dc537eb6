#pragma once

#include <cstdint>
#include <memory>

#include "platform/render/Material.h"

namespace ab {

// Shared materials for the procedural looks: one material per distinct colour and kind, made
// on first use and kept for the process. Models share them; a game that recolours one object
// takes the renderer's own copy (MeshRenderer::material()) so nothing else changes.
class MaterialPalette {
public:
    // 0xRRGGBB as a colour (alpha 1).
    static Color Hex(std::uint32_t rgb);

    static std::shared_ptr<Material> Solid(const Color& c, float specular = 0.f);
    static std::shared_ptr<Material> Solid(std::uint32_t rgb, float specular = 0.f) {
        return Solid(Hex(rgb), specular);
    }
    // Polished surfaces with a strong highlight (steel, gold, lacquer).
    static std::shared_ptr<Material> Metal(std::uint32_t rgb) { return Solid(Hex(rgb), 0.85f); }
    // Lit, and glowing with its own colour times `strength` (eyes, crystals, runes).
    static std::shared_ptr<Material> Glow(std::uint32_t rgb, float strength = 0.8f);
    // Shown as is, ignoring light (rings, effect cores).
    static std::shared_ptr<Material> Unlit(const Color& c);
    // Blended with c.a; `glow` also makes it unlit (auras, shock waves).
    static std::shared_ptr<Material> Clear(const Color& c, bool glow = true);
};

}  // namespace ab
