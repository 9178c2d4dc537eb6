#pragma once

#include <deque>
#include <memory>
#include <string>
#include <vector>

#include "combat/AbilityRange.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class GameObject;
class Player;

// An active skill a combatant owns: a copy of an ability template living as a child of its
// caster, with its visuals and its Modificator effects on the same object. The caster's
// UseAbility starts the cooldowns and fires `animationTrigger`; the animation's CastAbility event
// casts it (Cast); when its main effect's time is over it comes back to rest on the caster.
//
// This class holds the data model, the rest / enable cycle and the cooldowns. The mechanics that
// act after Cast (flight, dash, per-step overlaps by `mechanic`, hit effects on targets) extend
// Cast, FixedUpdate and the hit-effect pool below.
//
// Cooldowns: `cooldownValue` is the seconds left; CooldownValue() the fraction left of the
// current lock-out (1 = just started, 0 = ready). Enqueue starts the full cooldown; Gcd gives
// every other owned ability at least the 0.5 s global lock-out, shown as a full fill.
class Ability : public Component {
public:
    static constexpr float kGlobalCooldownSeconds = 0.5f;
    static constexpr float kReadyThresholdSeconds = 0.01f;  // below this, the ability is ready
    static constexpr int kHitFxPoolSize = 5;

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
    std::deque<Ref<GameObject>> hitFxPool;
    std::vector<Ref<GameObject>> affected;  // combatants already hit by the current cast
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
    void Enable();
    void Disable();
    // The pool of hit effects: kHitFxPoolSize inactive copies of `hitFx` under the ability.
    void CreatePool();

    void Update() override;

private:
    Vec3 hitFxLocalPosition_{0};
};

}  // namespace ab
