#pragma once

#include <vector>

#include "combat/BotBrain.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Ref.h"
#include "platform/scene/Routine.h"

namespace ab {

class SessionPerk;
class ArenaController;
class Player;
class Template;

// The behaviour of a computer-controlled combatant, beside its Player on the same object (a
// child of the arena object holding the ArenaController). It replaces the user's controls: it
// chooses where the bot walks, attacks whatever its focus area picked once that is in reach,
// fires its abilities and spends its level-up choices itself.
//
// Three routines run independently while the bot lives:
//   dispersion   every 0.5..1 s: a new scatter offset, uniform in a ball of `dispersion` units
//   decision     every 0.1 s: the point to walk to (a rune, the nearest opponent scattered, or
//                back towards the arena's centre after touching the void border)
//   destination  after 0.5 s, then every 0.2 s: hands that point to the navigation agent
// Each ends at its next step once the bot is dead. The per-frame step attacks, casts and
// upgrades. Everything is decided from scratch each time: a bot never commits to a target.
//
// Bots assume the arena is centred on the world origin. Times are game seconds.
// (Implementation: BotController.cpp holds the life cycle, the routines and the per-frame step;
// BotDecision.cpp the choice of destination and the self-upgrades.)
class BotController : public BotBrain {
public:
    static constexpr float kRuneSearchDistance = 10.f;   // runes strictly closer count
    static constexpr float kHealRuneHealthShare = 0.8f;  // heals count only below this health
    static constexpr double kDecisionSeconds = 0.1;
    static constexpr double kDestinationSeconds = 0.2;
    static constexpr double kFirstDestinationSeconds = 0.5;
    static constexpr float kMinScatterSeconds = 0.5f;
    static constexpr float kMaxScatterSeconds = 1.0f;
    static constexpr int kPredefinedAbilities = 3;

    Ref<ArenaController> arenaController;  // on the parent object, found at start
    Player* player = nullptr;              // on the same object
    Vec3 dispersionVector{0};              // the current scatter offset
    Vec3 destination{0};                   // where the bot is walking (world units)
    int dispersion = 0;                    // scatter radius, chosen once at start
    bool isNearVoidZone = false;           // set by the sensor, cleared by the next decision
    int upgrades = 0;                      // level-up choices spent since the last Init
    // The abilities this bot learns at its 1st, 3rd and 5th choice, in order (registry
    // templates, which outlive every scene).
    std::vector<const Template*> predefineAbilities;

    // Stops the routines, restarts the upgrade count and starts the routines again.
    void Init() override;
    // The void-border sensor touches the border: the next decision heads back inwards.
    void NearVoidZone() { isNearVoidZone = true; }

    // One decision: sets `destination` (public for tests).
    void Decide();
    // Spends one level-up choice (public for tests).
    void SelfUpgrade();

    static constexpr size_t kReservedOffer = 64;  // session perks an offer can list
    BotController() { perkOffer_.reserve(kReservedOffer); }

    void Start() override;
    void Update() override;

private:
    // The closest rune worth taking, strictly within kRuneSearchDistance; false when none.
    bool ClosestRune(Vec3& position) const;
    // The closest living opponent; false when nobody is left.
    bool ClosestOpponent(Vec3& position) const;
    void AttackAndCast();

    Routine Scatter();
    Routine Decisions();
    Routine Destinations();

    RoutineHandle scatterRoutine_, destinationRoutine_, decisionRoutine_;
    std::vector<SessionPerk*> perkOffer_;  // SelfUpgrade's offer, its buffer reused
};

}  // namespace ab
