#pragma once

#include <memory>
#include <vector>

#include "combat/Rune.h"
#include "platform/animation/AnimationEventReceiver.h"
#include "platform/animation/Animator.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Template.h"

namespace ab {

class Ability;
class AbilitiesImpact;
class ArenaController;
class CapsuleCollider;
class Character;
class CharacterSounds;
class Collider;
class CombatantUi;
class MeshRenderer;
class NavMeshAgent;
class PlayerInfo;
class ReusableFx;
class Rigidbody;
class SessionPerk;

// One combatant on the field, the user's and every bot alike: the object's tag ("Player" or
// "Bot", from its PlayerInfo) is the only difference. The user's controls and the bot AI drive it
// through the same operations (UseAttack, UseAbility, AnimateMove); its animations call back
// Hit / ResetHit / CastAbility / Step.
//
// The implementation is split by concern:
//   Player.cpp          creation, Init, the per-frame state and timing, animation events
//   PlayerCombat.cpp    the attack, the damage pipeline, vampirism, heals, bleed and zone ticks
//   PlayerAbilities.cpp using, casting and gaining abilities
//   PlayerLifecycle.cpp runes, chests, upgrades, the dance, death, disappearance and revive
//
// Times are game time in seconds. The object is a child of the arena object holding the
// ArenaController, which it finds on its parent.
class Player : public Component, public AnimationEventReceiver {
public:
    // ---- animation parameters ----------------------------------------------------------
    static constexpr int MoveSpeedMultiplyer = Animator::StringToHash("MoveSpeed");
    static constexpr int AttackSpeedMultiplyer = Animator::StringToHash("AttackSpeed");
    static constexpr int IsRun = Animator::StringToHash("IsRun");
    static constexpr int IsStun = Animator::StringToHash("IsStun");
    static constexpr int Attack = Animator::StringToHash("Attack");
    static constexpr int DanceTrigger = Animator::StringToHash("Dance");
    static constexpr int Death = Animator::StringToHash("Death");

    // ---- rules ---------------------------------------------------------------------------
    static constexpr float kComboStep = 0.15f;         // each further swing: +15 % of the base
    static constexpr float kAttackCenterInset = 0.8f;  // the attack sphere's centre, from its rim
    static constexpr float kPushBackForce = 600.f;     // newtons per unit of push direction
    static constexpr float kPushBackSeconds = 0.2f;
    static constexpr int kBleedTicks = 6;                // a bleed of D ticks D / 6
    static constexpr float kTickSeconds = 0.5f;          // bleed and zone ticks
    static constexpr float kZoneDamageFraction = 0.03f;  // of maximum health per zone tick
    static constexpr float kRuneSeconds = 8.f;           // damage and haste auras
    static constexpr float kMinorHealFraction = 0.2f;
    static constexpr float kAnimationSpeedUnit = 5.f;  // run speed that plays the run at 1×
    static constexpr float kMinAnimationMoveSpeed = 0.01f;
    static constexpr float kMaxAnimationMoveSpeed = 10.f;
    static constexpr float kMaxAgentSpeed = 10.f;  // world units per second
    static constexpr float kReviveInvulnerableSeconds = 2.f;
    static constexpr float kCorpseSeconds = 2.f;  // a dead bot lies this long
    static constexpr float kSinkSeconds = 1.f;    // then sinks for this long
    static constexpr float kSinkHeight = -2.f;    // towards this height
    static constexpr int kMaxAbilities = 3;
    static constexpr int kTestAbilitySlots = 3;

    // ---- set in the combatant template -----------------------------------------------------
    CharacterSounds* sounds = nullptr;
    MeshRenderer* circle = nullptr;              // the coloured ground ring
    std::shared_ptr<const Template> healPotion;  // the minor-heal rune a dead bot drops
    ReusableFx* blood = nullptr;
    ReusableFx* levelUp = nullptr;
    ReusableFx* stunned = nullptr;
    ReusableFx* yellowUp = nullptr;    // chest
    ReusableFx* greenUp = nullptr;     // heal
    ReusableFx* redUp = nullptr;       // vampirism
    ReusableFx* damageRune = nullptr;  // hits doubled while active
    ReusableFx* hasteRune = nullptr;   // speed doubled while active
    std::vector<std::shared_ptr<const Template>> testAbilities =
        std::vector<std::shared_ptr<const Template>>(kTestAbilitySlots);

    // ---- set by code -----------------------------------------------------------------------
    Character* character = nullptr;
    AbilitiesImpact* abilitiesImpact = nullptr;
    CombatantUi* playerUi = nullptr;  // none when no battle UI is attached (headless runs)
    Ref<ArenaController> arenaController;
    NavMeshAgent* Agent = nullptr;
    std::shared_ptr<PlayerInfo> Info;
    Ref<Transform> FocusTarget;
    bool IsRunning = false;
    bool IsDead = false;
    bool IsDancig = false;
    bool IsOutOfZone = false;
    std::vector<Ref<Ability>> Abilities;     // at most 3
    std::vector<Ref<Ability>> abilityQueue;  // the ability waiting for its cast event, oldest first
    Ref<Player> dotResponsible;
    int dotAmount = 0;  // bleed damage still to deal
    int dotTick = 0;    // bleed damage per tick
    float lastDot = 0;
    float lastZoneDamage = 0;
    bool isUnbreakable = false;  // ignores hit and ability damage (bleed and zone still hurt)
    bool allowRegeneration = true;
    float dmgMod = 1, admgMod = 1, stunMod = 1;  // intake multipliers: hits, abilities, stuns

    bool IsUser() const;  // tagged "Player"

    // ---- lifecycle (Player.cpp, PlayerLifecycle.cpp) ---------------------------------------
    // Places the combatant for `info`: every placement, first or reused (see Player.cpp for
    // what a reused object starts without).
    void Init(std::shared_ptr<PlayerInfo> info, float dmgMod, float admgMod, float stunMod);
    void SetupUi();
    void AnimateMove(bool value);
    void Focus(GameObject* target);
    void Step();
    void ApplyRune(Rune::Type type);
    void PickUpChest();
    void AddPerk(const SessionPerk& perk);
    void AddBonusPerk();
    // Takes an instantiated, initialised ability while fewer than 3 are owned; otherwise the
    // copy is destroyed.
    void AddAbility(Ability* ability);
    void LevelUp();
    void Dance();
    void StopDancing();
    // `who` is the killer or nullptr. A combatant dies once; later calls do nothing.
    void Die(Player* who);
    void Revive();

    // ---- fighting (PlayerCombat.cpp, PlayerAbilities.cpp) ------------------------------------
    bool UseAttack();
    void Hit(int combo);
    void ResetHit();
    void DealDamage(int combo);
    // The receiving side of a hit or an ability; returns the damage taken (0: evaded,
    // invulnerable, already dead or reduced to nothing).
    int TakeDamage(Player* from, int value, bool isCritical, bool isAbility, const Vec3& pushBack);
    void Vampirism(int value);
    void Heal(int value);
    void Heal();  // to full health
    void Bleed(Player* from, int damage);
    void Dot();
    void ZoneDamage();
    void UseAbility(int index);
    void CastAbility();
    float AbilityCooldown(int index) const;

    // ---- engine hooks ----------------------------------------------------------------------
    static constexpr size_t kReservedBuffer = 32;  // entries the per-step buffers hold
    // The buffers get their room when the component is built, not when a pooled one wakes.
    Player() {
        overlaps_.reserve(kReservedBuffer);
        abilityQueue.reserve(kReservedBuffer);
    }
    void Awake() override;
    void Update() override;
    void LateUpdate() override;
    void OnDestroy() override;
    void OnAnimationEvent(std::string_view name, int value) override;

private:
    Animator* animator() const;
    void UpdateZoneState();
    void RestoreAbilities();
    void ResetForPlacement();
    Routine PushBack(Vec3 pushBack);
    Routine Disappear();
    Routine Invulnerability();

    Rigidbody* body_ = nullptr;
    CapsuleCollider* capsule_ = nullptr;
    std::vector<Collider*> overlaps_;  // DealDamage's query results, reused
};

}  // namespace ab
