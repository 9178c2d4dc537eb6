#pragma once

#include <memory>
#include <string>
#include <vector>

#include "combat/AbilityRange.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class Collider;
class GameObject;
class Player;

// An active skill a combatant owns: a copy of an ability template living as a child of its
// caster, with its visuals and its Modificator effects on the same object. The caster's
// UseAbility starts the cooldowns and fires `animationTrigger`; the animation's CastAbility event
// casts it (Cast); when its main effect's time is over it comes back to rest on the caster.
//
// The implementation is split by concern:
//   Ability.cpp          Init, the cooldowns, the rest / enable cycle and the per-frame timing
//   AbilityMechanics.cpp Cast, the flight and dash routines, the per-step mechanics, Impact
//   AbilityHitFx.cpp     the pool of hit effects lent to targets
//
// After Cast the ability acts while `ttlImpact` > 0, in every physics step, by `mechanic`:
//   Range  flies from the caster along its forward, `distance` in `duration` s, detached into
//          the arena; each step overlaps its range; it stops at the first combatant it damages
//          (unless passThroughPlayers) and at a wall (unless passThroughWalls)
//   Melee, Dash  each step overlaps its range; every combatant in reach is hit once per cast
//          (a dash first pushes the caster's body along its forward with `distance` × 100 N)
//   Aura   from its first step, every 0.5 s everyone in reach is hit again, without hit effects
//   Buff   the caster gets the effects once per cast (AbilitiesImpact::SelfImpact)
//   Trap   nothing here; a trap's main effect carries a TrapSnare that acts on its own
// When the main effect's time `ttlFx` runs out the ability comes back to rest on its caster
// (Disable), wherever a projectile was; at rest it no longer acts.
//
// Cooldowns: `cooldownValue` is the seconds left; CooldownValue() the fraction left of the
// current lock-out (1 = just started, 0 = ready). Enqueue starts the full cooldown; Gcd gives
// every other owned ability at least the 0.5 s global lock-out, shown as a full fill.
class Ability : public Component {
public:
    static constexpr float kGlobalCooldownSeconds = 0.5f;
    static constexpr float kReadyThresholdSeconds = 0.01f;  // below this, the ability is ready
    static constexpr int kHitFxPoolSize = 5;
    static constexpr size_t kExpectedTargets = 32;  // buffers are sized for this many per cast

    // The per-cast buffers get their room when the ability is built, not in a fight.
    Ability() {
        affected.reserve(kExpectedTargets);
        lentHitFx_.reserve(kExpectedTargets);
        overlaps_.reserve(kExpectedTargets);
        hitFxPool.reserve(kHitFxPoolSize);
    }

    // ---- set in the template ------------------------------------------------------------
    Mechanics mechanic = Mechanics::Melee;
    float damage = 0;    // a multiple of the caster's Damage
    float distance = 0;  // Range: flight distance; Dash: dash strength
    bool passThroughWalls = false;
    bool passThroughPlayers = false;
    float duration = 0;  // seconds the ability acts
    float cooldown = 1;  // seconds
    AbilityRange range;
    float mainFxDuration = 0;  // seconds the main effect shows; then the ability rests
    float hitFxDuration = 0;   // seconds a hit effect stays on a target
    Ref<GameObject> mainFx;    // the main visual (a descendant); its position centres the shape
    std::shared_ptr<const Template> hitFx;  // template of the hit effect, or none
    std::string animationTrigger;           // the caster's animation trigger (the ability key)
    std::string icon;                       // sprite name for the button and the offer card
    std::string descriptionKey;             // localization key, also the ability's identity

    // ---- set by code --------------------------------------------------------------------
    Ref<Player> caster;
    std::vector<Ref<GameObject>> hitFxPool;  // oldest first (a vector: a cycling deque allocates)
    std::vector<Ref<GameObject>> affected;   // combatants already hit by the current cast
    float lastAuraImpact = 0;
    float ttlImpact = 0;
    float ttlFx = 0;
    bool stopMove = false;
    bool hitTheWall = false;
    bool buffDone = false;
    float cooldownValue = 0;  // seconds left
    float cooldownMod = 1;    // 1 except during a global lock-out

    // Prepares a fresh copy for `caster`: at rest on it, hit-effect pool made. Returns this.
    Ability* Init(Player* caster);
    // The fraction of the current lock-out left, 0..1 (0 for an ability without cooldown).
    float CooldownValue() const;
    void Gcd();
    void Enqueue();
    // Released by the caster's CastAbility animation event.
    void Cast();
    // Shows the main effect (restarted if it still showed) and starts the acting window.
    void Enable();
    // At rest: the main effect and the pooled hit effects hidden, the ability back on its
    // caster at local zero, no longer acting. An ability whose caster is gone removes itself.
    void Disable();
    // The pool of hit effects: kHitFxPoolSize inactive copies of `hitFx` under the ability.
    void CreatePool();

    // One overlap of `range` around the main effect's position on the layers "Character" and
    // "Walls", colliders in the overlap's order: each combatant not yet in `affected` takes
    // AbilitiesImpact::Impact (never its own caster); a landed hit with rememberAffected adds it
    // to `affected` and shows a hit effect on it. A wall stops a Range ability that does not
    // pass through walls (`hitTheWall`, a hit effect on the ability itself).
    // Returns whether any combatant was hit by this overlap. (Taking only the last combatant's
    // result would let a projectile that damaged someone fly on because its own caster came
    // later in the overlap's order.)
    bool Impact(bool rememberAffected);
    // A hit effect on `target` for `hitFxDuration` s, if the target's position is on the main
    // camera's screen and the pool is not empty. Returns whether one was shown.
    bool ShowHitFx(Transform& target);
    // Hit effects lent out right now (at most kHitFxPoolSize).
    int HitFxShowing() const { return static_cast<int>(lentHitFx_.size()); }

    void FixedUpdate() override;
    void Update() override;
    void OnDestroy() override;

private:
    struct LentHitFx {
        Ref<GameObject> fx;
        double returnAt = 0;  // game time
    };

    Routine Flight(Vec3 destination);
    Routine DashRoutine(Vec3 direction);
    void EndDash(Player& dasher);
    void ReturnHitFx(size_t index);
    void ReturnDueHitFx();
    GameObject* MakeHitFx();

    Vec3 hitFxLocalPosition_{0};
    std::vector<LentHitFx> lentHitFx_;
    std::vector<Collider*> overlaps_;  // Impact's query results, reused
    Ref<Player> dashing_;              // the caster whose body a running dash pushes
    bool hadCaster_ = false;           // rested on a caster once (so a gone caster is noticed)
};

}  // namespace ab
