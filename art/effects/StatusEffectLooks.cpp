/*
 * Builds the looks of status effects by hanging emitters, ground waves and mesh parts under the
 * root it is given. Each builder fills in particle settings, starting from plain defaults or from
 * a sparkle preset, and places the results relative to that root; none of them returns anything.
 * The one-shot looks rely on a burst of particles, while the two auras set the burst to zero and
 * emit at a steady rate. Where a part has to move, an EffectMotion component is added to it and
 * given a spin, pulse or growth rate.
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
constexpr float kChestHeight = 1.2f;  // where effects on the body are centred
constexpr float kHeadTop = 2.05f;

// The packed value supplies just red, green and blue; alpha is passed separately because
// see-through parts need it and a six-digit hex colour has no place for it.
Color Rgba(std::uint32_t rgb, float a) {
    Color c = MP::Hex(rgb);
    c.a = a;
    return c;
}
}  // namespace

void Blood(const ModelKit& kit, Transform& root) {
    ParticleEmitter::Settings s;
    // The burst of 22 has to fit under the cap of 30 particles; raise both together if more drops
    // are wanted.
    s.burstCount = 22, s.maxParticles = 30, s.lifetimeSeconds = 0.55f;
    s.speed = 3.2f, s.speedJitter = 0.6f, s.direction = {0, 0.35f, 1}, s.spreadDegrees = 38;
    s.gravity = -12, s.startSize = 0.09f, s.endSize = 0.03f, s.glow = false;
    s.startColor = MP::Hex(0xB0101A), s.endColor = MP::Hex(0x5A0608);
    Emitter(kit.engine(), root, "Drops", s, {0, kChestHeight, 0});
}

void LevelUp(const ModelKit& kit, Transform& root) {
    GroundWave(kit, root, Rgba(0xFFD040, 0.8f), 1.2f, 1.4f, 60);
    // The centre sits at half the height scale (1.2 of 2.4), so change both together or the column
    // shifts against the ground.
    kit.Part(root, "Column", P::Cylinder(), MP::Clear(Rgba(0xFFE080, 0.25f)), {0, 1.2f, 0},
             {1.1f, 2.4f, 1.1f})
        ->AddComponent<EffectMotion>()
        ->spinDegreesPerSecond = 30;
    auto s = Sparkles(MP::Hex(0xFFE060), MP::Hex(0xFFA020));
    s.burstCount = 24, s.speed = 2.4f;
    Emitter(kit.engine(), root, "Sparkles", s, {0, 0.1f, 0});
}

void Stunned(const ModelKit& kit, Transform& root) {
    // Just this joint spins. The stars are its children, so they circle the head at height 2.2
    // (2.05 + 0.15), and at 240 degrees per second a full turn takes 1.5 seconds.
    Transform& orbit = kit.Joint(root, "Orbit", {0, kHeadTop + 0.15f, 0});
    auto* spin = orbit.gameObject().AddComponent<EffectMotion>();
    spin->spinDegreesPerSecond = 240;
    for (int i = 0; i < 3; ++i) {
        const float yaw = 120.f * static_cast<float>(i);
        // Turning a forward offset by yaws of 0, 120 and 240 degrees spaces the stars evenly on a
        // circle of radius 0.32.
        const Vec3 at = ModelKit::Euler({0, yaw, 0}) * Vec3{0, 0, 0.32f};
        // Two flat crystals at the same spot, one rolled by 45 degrees, make up one star, so the
        // three stars cost six parts.
        for (float roll : {0.f, 45.f})
            kit.Part(orbit, "Star", P::Crystal(), MP::Glow(0xFFE030, 1.2f), at,
                     {0.14f, 0.14f, 0.04f}, {0, yaw, roll});
    }
}

void YellowUp(const ModelKit& kit, Transform& root) {
    auto s = Sparkles(MP::Hex(0xFFF060), MP::Hex(0xFFC000));
    s.burstCount = 20;
    Emitter(kit.engine(), root, "Sparkles", s, {0, 0.2f, 0});
    GroundWave(kit, root, Rgba(0xFFE040, 0.7f), 1.0f, 1.0f);
}

void GreenUp(const ModelKit& kit, Transform& root) {
    auto s = Sparkles(MP::Hex(0x60FF70), MP::Hex(0x20C040));
    s.startSize = 0.16f, s.endSize = 0.08f, s.burstCount = 10, s.ratePerSecond = 6;
    // The emitter's mesh is replaced with a cross. The inner static is built on the first call and
    // then shared by later emitters through the shared pointer, so the geometry is assembled once.
    Emitter(kit.engine(), root, "Crosses", s, {0, 0.4f, 0})->mesh = [] {
        // A plus sign: the healing mark.
        static const auto mesh = [] {
            std::vector<MeshVertex> v;
            std::vector<std::uint32_t> idx;
            const auto& box = P::Box();
            for (const Vec3& scale : {Vec3{1, 0.34f, 0.3f}, Vec3{0.34f, 1, 0.3f}}) {
                // Indices of a box count from its own first vertex, so they are shifted by the
                // number of vertices already stored. With 24 vertices in the first box, index 0 of
                // the second would become 24.
                const auto base = static_cast<std::uint32_t>(v.size());
                // Normals can stay unscaled because the faces of an axis-aligned box keep their
                // directions when it is stretched along its axes.
                for (const MeshVertex& bv : box->vertices())
                    v.push_back({bv.position * scale, bv.normal});
                for (std::uint32_t i : box->indices())
                    idx.push_back(base + i);
            }
            return std::make_shared<const Mesh>("Cross", std::move(v), std::move(idx));
        }();
        return mesh;
    }();
    GroundWave(kit, root, Rgba(0x40FF60, 0.7f), 1.0f, 1.0f);
}

void RedUp(const ModelKit& kit, Transform& root) {
    auto s = Sparkles(MP::Hex(0xFF3040), MP::Hex(0x900010));
    s.burstCount = 16, s.speed = 1.2f;
    Emitter(kit.engine(), root, "Drops", s, {0, 0.5f, 0});
    kit.Part(root, "Glow", P::Sphere(), MP::Clear(Rgba(0xFF2030, 0.22f)), {0, kChestHeight, 0},
             {1.0f, 1.6f, 1.0f})
        ->AddComponent<EffectMotion>()
        ->pulseAmount = 0.08f;
}

void DamageAura(const ModelKit& kit, Transform& root) {
    GroundWave(kit, root, Rgba(0xFF4020, 0.75f), 1.7f, 0, 90);
    ParticleEmitter::Settings s = Sparkles(MP::Hex(0xFF8020), MP::Hex(0xC01010));
    // No burst, just a steady flow: 18 particles a second living about 0.7 seconds keep roughly 13
    // in the air.
    s.burstCount = 0, s.ratePerSecond = 18, s.emitRadius = 0.6f, s.lifetimeSeconds = 0.7f;
    s.speed = 1.4f, s.startSize = 0.12f, s.endSize = 0.0f;
    Emitter(kit.engine(), root, "Flames", s, {0, 0.05f, 0});
    for (float s2 : {-1.f, 1.f})
        kit.Part(root, "Fist", P::Crystal(), MP::Glow(0xFF5020, 1.f), {s2 * 0.75f, 0.2f, 0},
                 {0.12f, 0.22f, 0.12f});
}

void HasteAura(const ModelKit& kit, Transform& root) {
    GroundWave(kit, root, Rgba(0x30D0FF, 0.75f), 1.7f, 0, -140);
    ParticleEmitter::Settings s = Sparkles(MP::Hex(0x80F0FF), MP::Hex(0x2080FF));
    // The streaks leave backwards along negative z with a slight lift. Turning local space off
    // lets them stay behind in the world when the root moves, which makes the trail.
    s.burstCount = 0, s.ratePerSecond = 16, s.direction = {0, 0.2f, -1}, s.spreadDegrees = 20;
    s.speed = 2.5f, s.gravity = 0, s.lifetimeSeconds = 0.4f, s.localSpace = false;
    s.emitRadius = 0.5f;
    Emitter(kit.engine(), root, "Streaks", s, {0, 0.3f, 0});
}

void Hit(const ModelKit& kit, Transform& root) {
    ParticleEmitter::Settings s;
    s.burstCount = 14, s.maxParticles = 16, s.lifetimeSeconds = 0.25f, s.speed = 5;
    s.spreadDegrees = 180, s.gravity = -4, s.startSize = 0.09f, s.endSize = 0;
    s.startColor = MP::Hex(0xFFFFD0), s.endColor = MP::Hex(0xFF9020);
    Emitter(kit.engine(), root, "Sparks", s, {0, kChestHeight, 0});
    // The flash shares the sparks' origin at chest height so that both read as a single impact.
    kit.Part(root, "Flash", P::Crystal(), MP::Clear(Rgba(0xFFF0B0, 0.6f)), {0, kChestHeight, 0},
             Vec3{0.35f})
        ->AddComponent<EffectMotion>()
        ->growPerSecond = 4;
}

}  // namespace ab::effect_builders
