// Pickups, upgrades, the victory dance, death, a bot's disappearance and the user's revive.
#include "combat/ArenaController.h"
#include "combat/CharacterSounds.h"
#include "combat/CombatantUi.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ReusableFx.h"
#include "combat/SessionPerk.h"
#include "platform/core/Time.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/scene/Engine.h"

namespace ab {

// For the damage and haste runes, the aura's active state is the buff, so picking up a second one
// restarts the time instead of adding to it. The minor heal is not counted in Runes.
void Player::ApplyRune(Rune::Type type) {
    if (!Info) return;
    switch (type) {
        case Rune::Type::Damage:
            if (sounds) sounds->DamageRune();
            if (damageRune) damageRune->Activate(kRuneSeconds);
            Info->Runes += 1;
            break;
        case Rune::Type::Haste:
            if (sounds) sounds->HasteRune();
            if (hasteRune) hasteRune->Activate(kRuneSeconds);
            Info->Runes += 1;
            break;
        case Rune::Type::MinorHeal:
            if (greenUp) greenUp->Activate();
            if (sounds) sounds->HealRune();
            Heal(Mathf::RoundToInt(kMinorHealFraction * static_cast<float>(Info->Health)));
            break;
        case Rune::Type::MajorHeal:
            if (greenUp) greenUp->Activate();
            if (sounds) sounds->HealRune();
            Heal(Info->Health);
            Info->Runes += 1;
            break;
        case Rune::Type::Armor:
            break;
    }
}

void Player::PickUpChest() {
    if (!Info) return;
    if (yellowUp) yellowUp->Activate();
    // OpenChest stands first in the condition, so the chest is counted even when there is no
    // level-up effect to show.
    if (Info->OpenChest() && levelUp) levelUp->Activate();
}

void Player::AddPerk(const SessionPerk& perk) {
    if (Info) Info->AddPerk(perk);
}

void Player::AddBonusPerk() {
    if (Info) Info->AddBonusPerk();
}

void Player::LevelUp() {
    if (levelUp) levelUp->Activate();
}

// Stops everything that could still change the winner's health or pose: damage, bleeding,
// regeneration and the run animation. The run flag is cleared before the dance is triggered.
void Player::Dance() {
    IsDancig = true;
    isUnbreakable = true;
    // The stage is won: a bleed still running must not kill the winner afterwards (a user dead
    // on the bonus island could neither walk to the portal nor be offered a revive).
    dotAmount = 0;
    dotTick = 0;
    allowRegeneration = false;
    IsRunning = false;
    if (Animator* a = animator()) {
        a->SetBool(IsRun, false);
        a->SetTrigger(DanceTrigger);
    }
}

void Player::StopDancing() {
    IsDancig = false;  // invulnerability and the stopped regeneration stay for the scene
}

// A death is processed once; later calls return at the guard. who may be null, in which case no
// rune kill is credited.
void Player::Die(Player* who) {
    if (IsDead) return;
    // The arena is told while IsDead is still false and this combatant's auras, collider and agent
    // are not yet switched off.
    if (ArenaController* arena = arenaController.get()) arena->PlayerKilled(who, this);
    IsDead = true;
    if (who && who->Info) {
        // The two checks are independent: a killer with both auras active scores in both counters.
        if (who->hasteRune && who->hasteRune->isActive()) who->Info->HasteRuneKills += 1;
        if (who->damageRune && who->damageRune->isActive()) who->Info->DamageRuneKills += 1;
    }
    if (sounds) sounds->Death();
    if (Animator* a = animator()) {
        a->SetBool(IsStun, false);
        a->SetTrigger(Death);
    }
    if (capsule_) capsule_->SetEnabled(false);
    if (Agent) Agent->SetEnabled(false);
    if (damageRune) damageRune->Deactivate();
    if (hasteRune) hasteRune->Deactivate();
    if (playerUi) playerUi->Hide();
    // Only bots leave the arena. The user's body stays where it fell, so Revive can bring it back.
    if (!IsUser()) StartRoutine(Disappear());
}

// Drops the heal potion at once, if there is one, leaves the corpse lying for kCorpseSeconds, then
// sinks it and hands it back to the arena's pool.
Routine Player::Disappear() {
    if (ArenaController* arena = arenaController.get())
        if (healPotion) arena->RuneAppear(*healPotion, transform().position());
    co_await Seconds(kCorpseSeconds);
    float elapsed = 0;
    for (;;) {
        const float dt = Time::deltaTime();
        elapsed += dt;
        Vec3 p = transform().position();
        // Each step starts from the current height, so the sinking slows as it goes. With dt a
        // tenth of kSinkSeconds, 0.9 of the distance is left after one step and 0.81 after two. x
        // and z stay put.
        transform().SetPosition(Mathf::Lerp(p, Vec3{p.x, kSinkHeight, p.z}, dt / kSinkSeconds));
        if (elapsed >= kSinkSeconds) break;
        co_await NextFrame();
    }
    // Looked up again, because the arena may have gone during the waits.
    if (ArenaController* arena = arenaController.get()) arena->BackToPool(this);
}

// Undoes what Die switched off: the UI, the collider and the agent come back, and Rebind takes the
// animator out of the death pose. The invulnerable time starts first, before the combatant counts
// as alive again.
void Player::Revive() {
    StartRoutine(Invulnerability());
    SetupUi();
    if (greenUp) greenUp->Activate();
    if (sounds) sounds->HealRune();
    // Asking for the whole maximum fills the bar from any value, and Healed grows by that full
    // amount.
    if (Info) Info->Heal(Info->Health);  // no floating number
    IsDead = false;
    if (capsule_) capsule_->SetEnabled(true);
    if (Agent) Agent->SetEnabled(true);
    if (Animator* a = animator()) a->Rebind();
}

// Uses the same flag as Dance, but clears it after kReviveInvulnerableSeconds.
Routine Player::Invulnerability() {
    isUnbreakable = true;
    co_await Seconds(kReviveInvulnerableSeconds);
    isUnbreakable = false;
}

}  // namespace ab
