/*
 * Holds the part of a combatant that runs from placement through its per-frame state. Awake finds
 * the components once, and Init then readies the object for each placement, clearing the old life
 * before applying the new record. Update derives speed, stun and zone state; LateUpdate uses that
 * state to regenerate and to deal bleed and zone ticks. Both do nothing for a dead combatant or
 * one without a record. Animation events come in by name and start the actual hits and casts.
 */
#include "combat/Player.h"

#include "combat/AbilitiesImpact.h"
#include "combat/Ability.h"
#include "combat/ArenaController.h"
#include "combat/Character.h"
#include "combat/CharacterSounds.h"
#include "combat/CombatantUi.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "combat/ReusableFx.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/Rigidbody.h"
#include "platform/render/Camera.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {

bool Player::IsUser() const {
    return gameObject().CompareTag("Player");
}

Animator* Player::animator() const {
    return character ? character->animator() : nullptr;
}

void Player::Awake() {
    character = GetComponent<Character>();
    abilitiesImpact = GetComponent<AbilitiesImpact>();
    playerUi = gameObject().GetComponent<CombatantUi>();
    Agent = GetComponent<NavMeshAgent>();
    body_ = GetComponent<Rigidbody>();
    capsule_ = GetComponent<CapsuleCollider>();
    // The agent stays off until Init has put the object at its spawn point.
    if (Agent) Agent->SetEnabled(false);
    if (Transform* parent = transform().parent())
        arenaController = parent->gameObject().GetComponent<ArenaController>();
}

void Player::OnDestroy() {
    // The reference can be empty by now, for instance when there was no arena on the parent.
    if (ArenaController* arena = arenaController.get()) arena->Forget(this);
}

// The info must not be null, because it is read right after the reset. The reset comes first and
// the abilities last, so RestoreAbilities fills an emptied list.
void Player::Init(std::shared_ptr<PlayerInfo> info, float damageMod, float abilityDamageMod,
                  float stunModifier) {
    dmgMod = damageMod;
    admgMod = abilityDamageMod;
    stunMod = stunModifier;
    Info = std::move(info);
    ResetForPlacement();

    transform().SetPosition(Info->spawn);
    gameObject().SetTag(Info->tag);

    if (Agent) Agent->speed = Info->MoveSpeed;
    SetupUi();
    if (Agent) Agent->SetEnabled(true);

    IsDead = false;
    if (Animator* a = animator()) a->Rebind();
    if (capsule_) capsule_->SetEnabled(true);

    RestoreAbilities();
}

// A pooled object placed again starts as a new combatant: nothing of its previous life (a
// running bleed and who caused it, stuns and multipliers, invulnerability, the dance, owned
// abilities) carries over to the bot that now wears it.
void Player::ResetForPlacement() {
    dotResponsible.reset();
    dotAmount = dotTick = 0;
    isUnbreakable = false;
    IsDancig = false;
    IsRunning = false;
    IsOutOfZone = false;
    allowRegeneration = true;
    FocusTarget.reset();
    abilityQueue.clear();
    for (Ref<Ability>& a : Abilities)
        if (Ability* ability = a.get()) engine().Destroy(&ability->gameObject());
    Abilities.clear();
    if (abilitiesImpact) abilitiesImpact->ResetStatus();
    // PushBack makes the body non-kinematic while it runs; this puts it back for the new life.
    if (body_) body_->SetKinematic(true);
    for (ReusableFx* fx :
         {blood, levelUp, stunned, yellowUp, greenUp, redUp, damageRune, hasteRune})
        if (fx) fx->Deactivate();
}

// The abilities the record has gained (a league run's carried user), then the test slots.
void Player::RestoreAbilities() {
    ResourceManager* resources = ResourceManager::Instance();
    // What Init returns is what gets stored. A copy without an Ability component is of no use and
    // is destroyed at once. Info's own list isn't touched here, unlike in AddAbility.
    auto give = [this](const Template& t) {
        GameObject* copy = t.Instantiate(engine(), &transform());
        if (Ability* ability = copy->GetComponent<Ability>()) {
            Abilities.push_back(ability->Init(this));
        } else {
            engine().Destroy(copy);
        }
    };
    if (resources)
        for (const Template* t : resources->GetAbilitiesByKeys(Info->AbilitiesKeys))
            give(*t);
    for (const auto& t : testAbilities)
        if (t) give(*t);
}

void Player::SetupUi() {
    if (!playerUi) playerUi = gameObject().GetComponent<CombatantUi>();
    if (playerUi && Info) playerUi->Setup(*Info);
    if (circle && Info) circle->SetColor(Info->color);
}

void Player::Update() {
    if (IsDead || !Info) return;
    Animator* anim = animator();
    if (IsDancig)
        if (Camera* cam = Camera::Main(engine())) {
            // Faces the dancer to the camera's depth on the line x = 0. With the camera at z = -10
            // and the dancer at (3, 0, 2), the direction is (-3, 0, -12). Dropping y keeps the
            // body upright, and the length check avoids a rotation from a zero direction.
            const Vec3 look{0, 0, cam->transform().position().z};
            Vec3 d = look - transform().position();
            d.y = 0;
            if (glm::length(d) > Mathf::kEpsilon) transform().SetRotation(Mathf::LookRotation(d));
        }

    const float stun = abilitiesImpact ? abilitiesImpact->Stun() : 0.f;
    if (stun > 0) {
        if (anim) anim->SetBool(IsStun, true);
        if (stunned) stunned->Activate(stun);
        if (Agent) Agent->speed = 0;
        return;  // a stunned combatant keeps its last zone state
    }
    if (anim) anim->SetBool(IsStun, false);
    // A MoveSpeed of 5 with a 1.2 multiplier gives 6, and the haste rune makes it 12. The agent is
    // then capped at 10, and the run plays at 10 / 5 = 2 times its normal rate.
    float speed = Info->MoveSpeed * (abilitiesImpact ? abilitiesImpact->MoveSpeedValue() : 1.f);
    if (hasteRune && hasteRune->isActive()) speed *= 2.f;
    const float agentSpeed = Mathf::Clamp(speed, 0.f, kMaxAgentSpeed);
    if (anim) {
        // The run plays at the speed the agent really walks, so a capped speed shows capped.
        anim->SetFloat(MoveSpeedMultiplyer, Mathf::Clamp(agentSpeed / kAnimationSpeedUnit,
                                                         kMinAnimationMoveSpeed, kMaxAgentSpeed));
        anim->SetFloat(
            AttackSpeedMultiplyer,
            Info->AttackSpeed * (abilitiesImpact ? abilitiesImpact->AttackSpeedValue() : 1.f));
    }
    if (Agent) Agent->speed = agentSpeed;
    UpdateZoneState();
}

// Without an arena, or while zoning is inactive, a combatant counts as inside, so the flag can't
// stay set from an earlier zone.
void Player::UpdateZoneState() {
    ArenaController* arena = arenaController.get();
    if (!arena || !arena->ActiveZoning()) {
        IsOutOfZone = false;
        return;
    }
    IsOutOfZone = arena->IsOutsideSafeZone(transform().position());
}

void Player::LateUpdate() {
    if (IsDead || !Info) return;
    Info->Regenerate(allowRegeneration);
    const float now = Time::time();
    // At most one bleed tick falls in a frame. Bleed doesn't touch lastDot, so a fresh bleed can
    // tick in the first frame if the last tick is more than half a second old.
    if (dotAmount > 0 && lastDot + kTickSeconds < now) Dot();
    // IsDead is tested again because the bleed tick just above may have killed the combatant.
    if (!IsDead && IsOutOfZone && now > lastZoneDamage + kTickSeconds) ZoneDamage();
}

void Player::AnimateMove(bool value) {
    // While dancing, a move request changes neither the flag nor the animation.
    if (IsDancig) return;
    IsRunning = value;
    if (Animator* a = animator()) a->SetBool(IsRun, value);
}

void Player::Focus(GameObject* target) {
    if (IsDead) return;
    // A null target clears the focus.
    FocusTarget = target ? &target->transform() : nullptr;
}

void Player::Step() {
    if (sounds) sounds->Step();
}

// The value is the combo step and matters to Hit alone; names not listed here are ignored.
void Player::OnAnimationEvent(std::string_view name, int value) {
    if (name == "Hit") {
        Hit(value);
    } else if (name == "ResetHit") {
        ResetHit();
    } else if (name == "CastAbility") {
        CastAbility();
    } else if (name == "Step") {
        Step();
    }
}

}  // namespace ab
