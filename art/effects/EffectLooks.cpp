/*
 * Maps each effect kind to its name and its recipe, and holds the small helpers that the recipes
 * share. Build creates a named object and lets BuildInto fill it; BuildInto can also be called
 * directly to dress an object that already exists. The recipes receive a ModelKit and the
 * transform to build under, and use Emitter, GroundWave and Sparkles for common parts. The ground
 * ring is separate from the kinds and has its own entry point.
 */
#include "art/effects/EffectLooks.h"

#include "art/effects/EffectBuilders.h"
#include "art/effects/EffectMotion.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace eb = effect_builders;

namespace {
// Name uses the kind's numeric value as the index, so the order here must follow EffectKind. Too
// many names fail to compile, but too few leave empty ones at the end.
constexpr std::string_view kNames[EffectLooks::kCount] = {
    "Blood",      "LevelUp",   "Stunned",       "YellowUp",      "GreenUp",  "RedUp",
    "DamageAura", "HasteAura", "Hit",           "Fireball",      "Spear",    "GroundSlam",
    "Whirlwind",  "Charge",    "BattleCry",     "BloodPact",     "BearTrap", "LifeDrain",
    "RuneDamage", "RuneHaste", "RuneMinorHeal", "RuneMajorHeal", "RuneArmor"};
constexpr float kRingLift = 0.03f;  // above the floor, under the blob shadow's top
}  // namespace

std::string_view EffectLooks::Name(EffectKind kind) {
    // There is no range check: the kind must be a real enumerator below kCount.
    return kNames[static_cast<int>(kind)];
}

GameObject* EffectLooks::Build(Engine& engine, Transform* parent, EffectKind kind) {
    Engine::BuildScope scope(engine);
    GameObject* root = engine.CreateObject(std::string(Name(kind)), parent);
    BuildInto(root->transform(), kind);
    return root;
}

void EffectLooks::BuildInto(Transform& t, EffectKind kind) {
    Engine& engine = t.gameObject().engine();
    // Build already has a scope open when it gets here, so the two nest; this one covers direct
    // calls to BuildInto.
    Engine::BuildScope scope(engine);
    const ModelKit kit(engine);
    switch (kind) {
        case EffectKind::Blood:
            eb::Blood(kit, t);
            break;
        case EffectKind::LevelUp:
            eb::LevelUp(kit, t);
            break;
        case EffectKind::Stunned:
            eb::Stunned(kit, t);
            break;
        case EffectKind::YellowUp:
            eb::YellowUp(kit, t);
            break;
        case EffectKind::GreenUp:
            eb::GreenUp(kit, t);
            break;
        case EffectKind::RedUp:
            eb::RedUp(kit, t);
            break;
        case EffectKind::DamageAura:
            eb::DamageAura(kit, t);
            break;
        case EffectKind::HasteAura:
            eb::HasteAura(kit, t);
            break;
        case EffectKind::Hit:
            eb::Hit(kit, t);
            break;
        case EffectKind::Fireball:
            eb::Fireball(kit, t);
            break;
        case EffectKind::Spear:
            eb::Spear(kit, t);
            break;
        case EffectKind::GroundSlam:
            eb::GroundSlam(kit, t);
            break;
        case EffectKind::Whirlwind:
            eb::Whirlwind(kit, t);
            break;
        case EffectKind::Charge:
            eb::Charge(kit, t);
            break;
        case EffectKind::BattleCry:
            eb::BattleCry(kit, t);
            break;
        case EffectKind::BloodPact:
            eb::BloodPact(kit, t);
            break;
        case EffectKind::BearTrap:
            eb::BearTrap(kit, t);
            break;
        case EffectKind::LifeDrain:
            eb::LifeDrain(kit, t);
            break;
        // The rune kinds share one recipe, which is why it also takes the kind. A new effect that
        // is not a rune needs its own case above, or it is built as a rune.
        default:
            eb::Rune(kit, t, kind);
            break;
    }
}

MeshRenderer* EffectLooks::BuildGroundRing(Engine& engine, Transform* parent, const Color& color) {
    GameObject* o = engine.CreateObject("GroundRing", parent);
    o->transform().SetLocalPosition({0, kRingLift, 0});
    o->transform().SetLocalScale({kGroundRingDiameter, 1, kGroundRingDiameter});
    // The material stays white and the tint goes on the renderer, so a caller can recolour its
    // ring later through the returned pointer.
    auto* r = o->AddComponent<MeshRenderer>(MeshPrimitives::Ring(0.8f),
                                            MaterialPalette::Unlit(Color{1, 1, 1, 1}));
    r->SetColor(color);
    return r;
}

namespace effect_builders {

ParticleEmitter* Emitter(Engine& engine, Transform& parent, const char* name,
                         const ParticleEmitter::Settings& s, const Vec3& at) {
    GameObject* o = engine.CreateObject(name, &parent);
    o->transform().SetLocalPosition(at);
    return o->AddComponent<ParticleEmitter>(s);
}

GameObject* GroundWave(const ModelKit& kit, Transform& parent, const Color& color, float diameter,
                       float growPerSecond, float spinDegreesPerSecond) {
    GameObject* o =
        kit.Part(parent, "Wave", MeshPrimitives::Ring(0.75f), MaterialPalette::Clear(color),
                 {0, kRingLift + 0.01f, 0}, {diameter, 1, diameter});
    auto* m = o->AddComponent<EffectMotion>();
    m->growPerSecond = growPerSecond;
    m->spinDegreesPerSecond = spinDegreesPerSecond;
    return o;
}

ParticleEmitter::Settings Sparkles(const Color& from, const Color& to) {
    ParticleEmitter::Settings s;
    s.burstCount = 14;
    s.ratePerSecond = 10;
    s.maxParticles = 32;
    s.lifetimeSeconds = 0.9f;
    s.speed = 1.6f;
    s.spreadDegrees = 25;
    s.emitRadius = 0.45f;
    s.gravity = 0.5f;
    s.startSize = 0.1f;
    s.endSize = 0.02f;
    s.startColor = from;
    s.endColor = to;
    // Particles live in the emitter's space, so they travel along with a moving character instead
    // of trailing behind.
    s.localSpace = true;
    return s;
}

}  // namespace effect_builders
}  // namespace ab
