#pragma once

#include <string_view>

#include "platform/core/Mathf.h"

namespace ab {

class Engine;
class GameObject;
class MeshRenderer;
class Transform;

// The reusable effects of a combatant, the abilities' main effects and the rune pickups, made of
// simple geometry and particles. Each effect is an object tree built under `parent` at its
// origin; it plays from the moment it becomes active (particles burst, rings grow), so the game
// switches it on and off (a ReusableFx) and it starts fresh every time. Heights assume a
// character standing on the parent's origin; directional effects point along local +Z.
enum class EffectKind {
    Blood,       // red drops spraying along +Z (point it along the push-back)
    LevelUp,     // golden ring and rising sparkles
    Stunned,     // stars circling above the head
    YellowUp,    // chest pickup: yellow sparkles
    GreenUp,     // heal: green crosses rising
    RedUp,       // vampirism: red drops rising
    DamageAura,  // damage rune buff: red flames around the feet
    HasteAura,   // haste rune buff: cyan streaks at the feet
    Hit,         // a spark burst where a blow lands
    Fireball,    // the fireball projectile, flying along +Z
    Spear,       // the thrown spear, flying along +Z
    GroundSlam,  // shock wave and dust in front of the caster
    Whirlwind,   // spinning wind around the caster
    Charge,      // dust and speed streaks behind the caster
    BattleCry,   // red shout rings and embers
    BloodPact,   // a dark red swirl around the caster
    BearTrap,    // the steel trap lying on the ground
    LifeDrain,   // purple wisps in front of the caster
    RuneDamage,  // floating rune pickups
    RuneHaste,
    RuneMinorHeal,  // the heal potion a defeated bot drops
    RuneMajorHeal,
    RuneArmor,
};

class EffectLooks {
public:
    static constexpr int kCount = static_cast<int>(EffectKind::RuneArmor) + 1;

    // The effect's root, named after the kind (see Name), active.
    static GameObject* Build(Engine& engine, Transform* parent, EffectKind kind);
    // The same effect's parts straight under `root` (an object already there, e.g. one whose
    // look is built on demand: LookOnDemand).
    static void BuildInto(Transform& root, EffectKind kind);
    static std::string_view Name(EffectKind kind);  // "Blood", "LevelUp", …

    static constexpr float kGroundRingDiameter = 1.4f;  // world units
    // The coloured ring under a combatant: an unlit ring lying just above the ground, white
    // until coloured. Returns its renderer (the combatant's `circle`): colour it with
    // renderer->SetColor(color) so only this ring changes.
    static MeshRenderer* BuildGroundRing(Engine& engine, Transform* parent,
                                         const Color& color = Color{1, 1, 1, 1});
};

}  // namespace ab
