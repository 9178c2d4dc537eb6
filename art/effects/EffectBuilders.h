#pragma once

#include <memory>

#include "art/effects/EffectLooks.h"
#include "art/models/ModelKit.h"
#include "platform/render/ParticleEmitter.h"

namespace ab {

// The recipes behind EffectLooks (internal to the render library).
namespace effect_builders {

// Shared helpers.
ParticleEmitter* Emitter(Engine& engine, Transform& parent, const char* name,
                         const ParticleEmitter::Settings& s, const Vec3& at = Vec3{0});
// A flat ring on the ground that grows (shock waves) or spins.
GameObject* GroundWave(const ModelKit& kit, Transform& parent, const Color& color, float diameter,
                       float growPerSecond, float spinDegreesPerSecond = 0);
ParticleEmitter::Settings Sparkles(const Color& from, const Color& to);

// Status and pickup effects: StatusEffectLooks.cpp
void Blood(const ModelKit& kit, Transform& root);
void LevelUp(const ModelKit& kit, Transform& root);
void Stunned(const ModelKit& kit, Transform& root);
void YellowUp(const ModelKit& kit, Transform& root);
void GreenUp(const ModelKit& kit, Transform& root);
void RedUp(const ModelKit& kit, Transform& root);
void DamageAura(const ModelKit& kit, Transform& root);
void HasteAura(const ModelKit& kit, Transform& root);
void Hit(const ModelKit& kit, Transform& root);
// Abilities: AbilityEffectLooks.cpp
void Fireball(const ModelKit& kit, Transform& root);
void Spear(const ModelKit& kit, Transform& root);
void GroundSlam(const ModelKit& kit, Transform& root);
void Whirlwind(const ModelKit& kit, Transform& root);
void Charge(const ModelKit& kit, Transform& root);
void BattleCry(const ModelKit& kit, Transform& root);
void BloodPact(const ModelKit& kit, Transform& root);
void BearTrap(const ModelKit& kit, Transform& root);
void LifeDrain(const ModelKit& kit, Transform& root);
// Rune pickups: RuneLooks.cpp
void Rune(const ModelKit& kit, Transform& root, EffectKind kind);

}  // namespace effect_builders
}  // namespace ab
