/*
 * Runs a bot as three timed coroutines plus a per-frame step, which cooperate through the object's
 * fields rather than by calling each other. Decisions has Decide refresh the destination, and
 * Destinations passes the latest one to the agent at its own slower pace. The coroutines finish
 * once the player is dead, so a bot that returns to life needs Init to set them going again.
 */
#include "bots/BotController.h"

#include "bots/BotSettings.h"
#include "combat/Ability.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/scene/Engine.h"
#include "profile/RankManager.h"

namespace ab {

void BotController::Start() {
    if (Transform* parent = transform().parent())
        arenaController = parent->gameObject().GetComponent<ArenaController>();
    player = GetComponent<Player>();
    dispersion = ArenaController::mode == Mode::League
                     ? BotSettings::Dispersion::GetLeagueBasedValue()
                     : BotSettings::Dispersion::GetRankBasedValue(RankManager::Instance().Rank());
    if (ResourceManager* resources = ResourceManager::Instance())
        predefineAbilities = resources->GetRandomAbilities({});
    if (static_cast<int>(predefineAbilities.size()) < kPredefinedAbilities)
        Log::Warn("bot '{}': the registry offers {} abilities, fewer than {}", gameObject().name(),
                  predefineAbilities.size(), kPredefinedAbilities);
    // Comes last because the coroutines test the player and scale by the dispersion set above.
    Init();
}

void BotController::Init() {
    // Old coroutines are stopped first; otherwise a second Init during the same life would leave
    // two copies of each loop running. The list holds pointers so that the member handles
    // themselves are cleared.
    for (RoutineHandle* h : {&scatterRoutine_, &destinationRoutine_, &decisionRoutine_}) {
        if (h->valid()) StopRoutine(*h);
        *h = RoutineHandle{};
    }
    upgrades = 0;
    scatterRoutine_ = StartRoutine(Scatter());
    destinationRoutine_ = StartRoutine(Destinations());
    decisionRoutine_ = StartRoutine(Decisions());
}

Routine BotController::Scatter() {
    Rng& rng = Rng::Shared();
    while (player && !player->IsDead) {
        // Drawn before the offset; swapping the two would change the random sequence of a seeded
        // run.
        const float wait = rng.Range(kMinScatterSeconds, kMaxScatterSeconds);
        dispersionVector = rng.InsideUnitSphere() * static_cast<float>(dispersion);
        co_await Seconds(wait);
    }
}

Routine BotController::Destinations() {
    // The destination starts at the world origin, so this delay lets Decisions replace it before
    // the agent first sets off.
    co_await Seconds(kFirstDestinationSeconds);
    while (player && !player->IsDead) {
        if (player->Agent) player->Agent->SetDestination(destination);
        co_await Seconds(kDestinationSeconds);
    }
}

Routine BotController::Decisions() {
    while (player && !player->IsDead) {
        Decide();
        co_await Seconds(kDecisionSeconds);
    }
}

void BotController::Update() {
    if (!player || player->IsDead || !player->Info) return;
    AttackAndCast();
    player->AnimateMove(player->Agent && player->Agent->velocity() != Vec3{0});
    // Spends one choice per frame, so three pending level-ups take three frames.
    if (player->Info->AvailableUpgrades > 0) SelfUpgrade();
}

void BotController::AttackAndCast() {
    const Transform* target = player->FocusTarget.get();
    if (!target) return;
    const float reach = player->Info->Stats.AttackRadius;
    // Measured between the two positions, with the limit included: at a radius of 2, a target
    // exactly 2 units away is attacked.
    if (Mathf::Distance(transform().position(), target->position()) > reach) return;
    player->UseAttack();  // the attack animation paces the swings
    // Lower slots take priority. If slot 0 is cooling down while 1 and 2 are ready, slot 1 fires
    // and slot 2 waits for a later frame. Empty slots are passed over.
    for (size_t i = 0; i < player->Abilities.size(); ++i) {
        const Ability* a = player->Abilities[i].get();
        if (a && a->CooldownValue() == 0.f) {
            player->UseAbility(static_cast<int>(i));
            return;  // at most one ability per frame
        }
    }
}

}  // namespace ab
