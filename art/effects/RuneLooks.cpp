/*
 * Builds the floating rune pickups: a hovering joint carrying a shape chosen by kind, plus a thin
 * glitter around it. Rune first asks Hover for the joint, hangs the parts on it, and then adds the
 * emitter to the root.
 */
#include "art/effects/EffectBuilders.h"
#include "art/effects/EffectMotion.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/scene/Engine.h"

namespace ab::effect_builders {

namespace {
using P = MeshPrimitives;
using MP = MaterialPalette;
constexpr float kFloatHeight = 1.1f;  // runes hover above the pedestal top

// The motion sits on the joint, so the whole rune moves as one piece: a full turn every 4 seconds,
// bobbing between 0.98 and 1.22 above the root.
Transform& Hover(const ModelKit& kit, Transform& root) {
    Transform& h = kit.Joint(root, "Hover", {0, kFloatHeight, 0});
    auto* m = h.gameObject().AddComponent<EffectMotion>();
    m->spinDegreesPerSecond = 90;
    m->bobHeight = 0.12f;
    m->bobHz = 0.6f;
    return h;
}
}  // namespace

void Rune(const ModelKit& kit, Transform& root, EffectKind kind) {
    Transform& h = Hover(kit, root);
    switch (kind) {
        case EffectKind::RuneDamage:
            kit.Part(h, "Stone", P::Crystal(), MP::Glow(0xFF3020, 0.9f), {0, 0, 0},
                     {0.45f, 0.6f, 0.45f});
            // The emblem is set 0.16 towards +Z, on one face of the stone, so it comes round once
            // per turn.
            kit.Part(h, "Blade", P::Box(), MP::Metal(0xF0F0F0), {0, 0, 0.16f},
                     {0.05f, 0.36f, 0.04f});
            kit.Part(h, "Hilt", P::Box(), MP::Metal(0xE0B030), {0, -0.1f, 0.16f},
                     {0.18f, 0.04f, 0.04f});
            break;
        case EffectKind::RuneHaste:
            kit.Part(h, "Stone", P::Crystal(), MP::Glow(0x30C0FF, 0.9f), {0, 0, 0},
                     {0.45f, 0.6f, 0.45f});
            // Two wedges 0.14 apart in height, each scaled to 0.1 high, form a stacked double
            // chevron.
            for (float y : {-0.06f, 0.08f})
                kit.Part(h, "Chevron", P::Wedge(), MP::Unlit(Color{1, 1, 1, 1}), {0, y, 0.16f},
                         {0.24f, 0.1f, 0.03f});
            break;
        case EffectKind::RuneMinorHeal:
            kit.Part(h, "Bottle", P::Sphere(), MP::Glow(0x30E050, 0.6f), {0, -0.1f, 0},
                     Vec3{0.32f});
            kit.Part(h, "Neck", P::Cylinder(), MP::Clear(Color{0.8f, 1, 0.85f, 0.6f}), {0, 0.1f, 0},
                     {0.12f, 0.16f, 0.12f});
            kit.Part(h, "Cork", P::Cylinder(), MP::Solid(0x9A7048), {0, 0.2f, 0},
                     {0.1f, 0.06f, 0.1f});
            break;
        case EffectKind::RuneMajorHeal:
            kit.Part(h, "Stone", P::Crystal(), MP::Glow(0x30E050, 0.9f), {0, 0, 0},
                     {0.5f, 0.7f, 0.5f});
            // Both bars share one centre and swap their width and height, 0.07 and 0.24, to form
            // an even cross.
            kit.Part(h, "CrossV", P::Box(), MP::Unlit(Color{1, 1, 1, 1}), {0, 0, 0.15f},
                     {0.07f, 0.24f, 0.03f});
            kit.Part(h, "CrossH", P::Box(), MP::Unlit(Color{1, 1, 1, 1}), {0, 0, 0.15f},
                     {0.24f, 0.07f, 0.03f});
            break;
        // Draws RuneArmor, and also whatever other kind is passed in.
        default:
            kit.Part(h, "Shield", P::Cylinder(), MP::Metal(0x9AA2AC), {0, 0, 0},
                     {0.5f, 0.06f, 0.5f}, {90, 0, 0});
            kit.Part(h, "Boss", P::Sphere(), MP::Metal(0xE0B030), {0, 0, 0.04f}, Vec3{0.14f});
            break;
    }
    // Plain white to grey, so the same glitter suits every rune colour.
    auto s = Sparkles(MP::Hex(0xFFFFFF), MP::Hex(0xC0C0C0));
    // With no burst and 5 per second living 0.9 s, only four or five glints show at a time.
    s.burstCount = 0, s.ratePerSecond = 5, s.startSize = 0.05f, s.emitRadius = 0.35f;
    // Placed on the root instead of the joint, so the emitter neither spins nor bobs with the
    // rune.
    Emitter(kit.engine(), root, "Glitter", s, {0, 0.6f, 0});
}

}  // namespace ab::effect_builders
