/*
 * Composes the looks of the abilities from primitive shapes, motion components and particle
 * emitters. Each recipe gets a root that already exists and adds children to it, keeping no state
 * afterwards. Parts that belong together hang on a joint, so one offset or one EffectMotion moves
 * them as a group. Once built, the motions and emitters run by themselves. Forward is local +Z,
 * which is why long upright shapes are turned 90 degrees about X.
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
constexpr float kFlightHeight = 1.1f;  // projectiles fly at chest height

// The hex value supplies only the colour; the opacity is overwritten with `a`.
Color Rgba(std::uint32_t rgb, float a) {
    Color c = MP::Hex(rgb);
    c.a = a;
    return c;
}

// There is no opening burst, just a steady stream: 45 per second living 0.45 s keeps about 20
// particles alive, half the cap of 40.
ParticleEmitter::Settings Trail(std::uint32_t from, std::uint32_t to, float size) {
    ParticleEmitter::Settings s;
    s.burstCount = 0, s.ratePerSecond = 45, s.maxParticles = 40, s.lifetimeSeconds = 0.45f;
    s.speed = 0.4f, s.spreadDegrees = 180, s.gravity = 0.8f, s.startSize = size, s.endSize = 0;
    s.startColor = MP::Hex(from), s.endColor = MP::Hex(to);
    return s;
}
}  // namespace

void Fireball(const ModelKit& kit, Transform& root) {
    const Vec3 at{0, kFlightHeight, 0};
    kit.Part(root, "Core", P::Sphere(), MP::Glow(0xFFD040, 1.4f), at, Vec3{0.35f});
    // The pulse swings the shell's scale between about 0.53 and 0.67, so it stays larger than the
    // 0.35 core inside it.
    kit.Part(root, "Flames", P::Sphere(), MP::Clear(Rgba(0xFF6010, 0.45f)), at, Vec3{0.6f})
        ->AddComponent<EffectMotion>()
        ->pulseAmount = 0.12f;
    Emitter(kit.engine(), root, "Trail", Trail(0xFFB030, 0xC02000, 0.22f), at);
}

void Spear(const ModelKit& kit, Transform& root) {
    // The joint holds the flight height, so the parts and the trail below are placed relative to
    // the shaft.
    Transform& spear = kit.Joint(root, "Shaft", {0, kFlightHeight, 0});
    kit.Part(spear, "Pole", P::Cylinder(), MP::Solid(0x8A5A30), {0, 0, -0.4f}, {0.05f, 1.5f, 0.05f},
             {90, 0, 0});
    kit.Part(spear, "Head", P::Crystal(), MP::Metal(0xD0D6DE), {0, 0, 0.45f}, {0.1f, 0.32f, 0.03f},
             {90, 0, 0});
    kit.Part(spear, "Glow", P::Capsule(), MP::Clear(Rgba(0xC0E8FF, 0.3f)), {0, 0, -0.3f},
             {0.16f, 0.9f, 0.16f}, {90, 0, 0});
    // Placed behind the pole's centre, so the trail streams from the tail instead of the head.
    Emitter(kit.engine(), spear, "Trail", Trail(0xE0F4FF, 0x80A0C0, 0.08f), {0, 0, -1.1f});
}

void GroundSlam(const ModelKit& kit, Transform& root) {
    Transform& front = kit.Joint(root, "Impact", {0, 0, 1.6f});
    // Growth is a share of the starting size, not world units: after one second this ring is 6
    // across and the next, starting at 0.6, is 2.4. The two therefore draw apart.
    GroundWave(kit, front, Rgba(0xE0C090, 0.8f), 1.0f, 5.0f);
    GroundWave(kit, front, Rgba(0xFFF0D0, 0.6f), 0.6f, 3.0f);
    for (int i = 0; i < 6; ++i) {
        const float yaw = 60.f * static_cast<float>(i) + 15.f;
        // Turning the offset by the same yaw as the part puts each crack 0.6 from the centre with
        // its long side pointing outwards. The yaws run 15, 75 and so on up to 315.
        const Vec3 at = ModelKit::Euler({0, yaw, 0}) * Vec3{0, 0.02f, 0.6f};
        kit.Part(front, "Crack", P::Box(), MP::Solid(0x2A2420), at, {0.06f, 0.02f, 0.9f},
                 {0, yaw, 0});
    }
    ParticleEmitter::Settings s;
    s.burstCount = 30, s.maxParticles = 30, s.lifetimeSeconds = 0.7f, s.speed = 3.5f;
    s.direction = {0, 1, 0}, s.spreadDegrees = 70, s.gravity = -9, s.startSize = 0.16f;
    s.endSize = 0.04f, s.glow = false, s.startColor = MP::Hex(0x9A8A70);
    s.endColor = MP::Hex(0x6A5A48);
    Emitter(kit.engine(), front, "Rubble", s, {0, 0.1f, 0});
}

void Whirlwind(const ModelKit& kit, Transform& root) {
    Transform& spin = kit.Joint(root, "Spin", {0, 0, 0});
    // Two full turns per second. The motion is on the joint, so gusts and blades keep their places
    // relative to each other.
    spin.gameObject().AddComponent<EffectMotion>()->spinDegreesPerSecond = 720;
    const float heights[3] = {0.4f, 1.0f, 1.6f};
    for (int i = 0; i < 3; ++i) {
        // The gusts widen with height (2.2, 2.6, 3.0) into a funnel, and their tilts of -6, 0 and
        // 6 degrees make the spin visible.
        const float d = 2.2f + 0.4f * static_cast<float>(i);
        kit.Part(spin, "Gust", P::Torus(0.06f), MP::Clear(Rgba(0xE8F0F8, 0.35f)),
                 {0, heights[i], 0}, {d, 0.8f, d * 0.9f}, {0, 0, 6.f * static_cast<float>(i - 1)});
        // The blade's distance d * 0.45 is half the gust's Z scale of d * 0.9, so it widens along
        // with its gust: 0.99 for the lowest.
        kit.Part(spin, "Blade", P::Box(), MP::Clear(Rgba(0xFFFFFF, 0.5f)),
                 {0, heights[i], d * 0.45f}, {0.6f, 0.04f, 0.08f}, {0, 90, 0});
    }
    ParticleEmitter::Settings s;
    s.burstCount = 10, s.ratePerSecond = 20, s.lifetimeSeconds = 0.5f, s.speed = 2.5f;
    s.direction = {0, 0.3f, 1}, s.spreadDegrees = 180, s.gravity = -2, s.startSize = 0.1f;
    s.glow = false, s.startColor = MP::Hex(0xB0A088), s.endColor = MP::Hex(0x8A7A66);
    s.emitRadius = 1.0f;
    // Attached to the root instead of the spinning joint, so the emitter itself does not turn.
    Emitter(kit.engine(), root, "Dust", s, {0, 0.1f, 0});
}

void Charge(const ModelKit& kit, Transform& root) {
    // The outer streaks are raised by |x|, to 1.35 against 0.9 for the middle one, which spreads
    // the three into a V behind the caster.
    for (float x : {-0.45f, 0.f, 0.45f})
        kit.Part(root, "Streak", P::Capsule(), MP::Clear(Rgba(0xFFFFFF, 0.3f)),
                 {x, 0.9f + std::abs(x), -0.9f}, {0.06f, 0.7f, 0.06f}, {90, 0, 0});
    kit.Part(root, "Bow", P::Sphere(), MP::Clear(Rgba(0xFFE0A0, 0.25f)), {0, 1.0f, 0.5f},
             {1.3f, 1.8f, 0.5f});
    ParticleEmitter::Settings s;
    s.burstCount = 6, s.ratePerSecond = 30, s.lifetimeSeconds = 0.6f, s.speed = 1.5f;
    s.direction = {0, 0.6f, -1}, s.spreadDegrees = 35, s.gravity = -3, s.startSize = 0.14f;
    s.endSize = 0.05f, s.glow = false, s.startColor = MP::Hex(0xA89478);
    s.endColor = MP::Hex(0x7A6A56);
    Emitter(kit.engine(), root, "Dust", s, {0, 0.05f, -0.3f});
}

void BattleCry(const ModelKit& kit, Transform& root) {
    GroundWave(kit, root, Rgba(0xFF4020, 0.7f), 1.2f, 3.0f);
    Transform& mouth = kit.Joint(root, "Shout", {0, 1.75f, 0.2f});
    // The rings face forward and grow in place without travelling. They start at 0.4 and 0.6 and
    // reach 1.4 and 2.1 after one second.
    for (int i = 0; i < 2; ++i)
        kit.Part(mouth, "ShoutRing", P::Torus(0.05f), MP::Clear(Rgba(0xFFB040, 0.5f)),
                 {0, 0, 0.2f + 0.25f * static_cast<float>(i)},
                 Vec3{0.4f + 0.2f * static_cast<float>(i)}, {90, 0, 0})
            ->AddComponent<EffectMotion>()
            ->growPerSecond = 2.5f;
    // Starts from the shared preset and overrides only what differs; the remaining values follow
    // changes to Sparkles.
    auto s = Sparkles(MP::Hex(0xFF6020), MP::Hex(0xA01010));
    s.burstCount = 24, s.speed = 2.2f;
    Emitter(kit.engine(), root, "Embers", s, {0, 0.2f, 0});
}

void BloodPact(const ModelKit& kit, Transform& root) {
    Transform& spin = kit.Joint(root, "Swirl", {0, 1.0f, 0});
    spin.gameObject().AddComponent<EffectMotion>()->spinDegreesPerSecond = 150;
    // The bands lie 0.2 below and 0.15 above the joint and tilt in opposite directions, so they
    // cross as the swirl turns.
    for (int i = 0; i < 2; ++i)
        kit.Part(spin, "Band", P::Torus(0.07f), MP::Clear(Rgba(0xA00818, 0.55f)),
                 {0, 0.35f * static_cast<float>(i) - 0.2f, 0}, {1.5f, 1.f, 1.5f},
                 {0, 0, i ? 12.f : -12.f});
    // Three drops 120 degrees apart, 0.75 out, which is half the bands' scale of 1.5.
    for (int i = 0; i < 3; ++i)
        kit.Part(spin, "Drop", P::Sphere(), MP::Glow(0xD01020, 0.8f),
                 ModelKit::Euler({0, 120.f * static_cast<float>(i), 0}) * Vec3{0, 0, 0.75f},
                 {0.12f, 0.18f, 0.12f});
    auto s = Sparkles(MP::Hex(0xD01020), MP::Hex(0x400008));
    s.gravity = -2, s.speed = 0.8f;
    Emitter(kit.engine(), root, "Drips", s, {0, 1.6f, 0});
}

void BearTrap(const ModelKit& kit, Transform& root) {
    const auto steel = MP::Metal(0x6A6E74), dark = MP::Solid(0x3A3C40);
    kit.Part(root, "Plate", P::Cylinder(), dark, {0, 0.03f, 0}, {0.35f, 0.04f, 0.35f});
    kit.Part(root, "Spring", P::Torus(0.1f), steel, {0, 0.04f, 0}, {0.9f, 0.5f, 0.9f});
    // The sign mirrors one jaw into the other: s = 1 sits at z = 0.08 tilted by 55 degrees, s = -1
    // at -0.08 tilted by -55. The teeth lean with the opposite sign.
    for (float s : {-1.f, 1.f}) {
        kit.Part(root, "Jaw", P::Torus(0.06f), steel, {0, 0.12f, s * 0.08f}, {0.8f, 0.6f, 0.7f},
                 {s * 55, 0, 0});
        for (int i = 0; i < 5; ++i) {
            const float x = -0.24f + 0.12f * static_cast<float>(i);
            kit.Part(root, "Tooth", P::Pyramid(), MP::Metal(0xC8CCD2), {x, 0.2f, s * 0.2f},
                     {0.05f, 0.1f, 0.05f}, {-s * 30, 0, 0});
        }
    }
    kit.Part(root, "Chain", P::Torus(0.2f), dark, {0.5f, 0.03f, 0}, {0.12f, 0.5f, 0.08f});
    // The second link is turned a quarter about Z, so neighbouring links stand crosswise like a
    // real chain.
    kit.Part(root, "Chain", P::Torus(0.2f), dark, {0.62f, 0.03f, 0}, {0.12f, 0.5f, 0.08f},
             {0, 0, 90});
}

void LifeDrain(const ModelKit& kit, Transform& root) {
    Transform& front = kit.Joint(root, "Front", {0, 1.1f, 1.2f});
    kit.Part(front, "Orb", P::Sphere(), MP::Glow(0xA040FF, 1.1f), {0, 0, 0}, Vec3{0.3f})
        ->AddComponent<EffectMotion>()
        ->pulseAmount = 0.2f;
    kit.Part(front, "Haze", P::Sphere(), MP::Clear(Rgba(0x60E080, 0.25f)), {0, 0, 0},
             {1.6f, 1.2f, 1.6f});
    ParticleEmitter::Settings s;
    s.burstCount = 18, s.ratePerSecond = 24, s.lifetimeSeconds = 0.6f, s.speed = 2.2f;
    // The wisps fly back towards the caster. At speed 2.2 for 0.6 s they cover about 1.3 units,
    // roughly the 1.2 between this joint and the root.
    s.direction = {0, 0.1f, -1}, s.spreadDegrees = 20, s.gravity = 0, s.startSize = 0.12f;
    s.endSize = 0.03f, s.startColor = MP::Hex(0x60FF90), s.endColor = MP::Hex(0xA040FF);
    s.emitRadius = 0.6f, s.localSpace = true;
    Emitter(kit.engine(), front, "Wisps", s);
}

}  // namespace ab::effect_builders
