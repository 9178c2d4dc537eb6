/*
 * Runs a seeded death match one frame at a time on global state that the constructor sets up: the
 * singletons, the bound store, the clock, the shared random generator and the match mode. Each
 * frame lets the autopilot act, steps the world, refills a grown field from the arena's pool and
 * then handles the user's death. Because that state is process-wide, building a second world
 * replaces what the first one runs on.
 */
#include "app/SimWorld.h"

#include <algorithm>

#include "arena/ArenaContent.h"
#include "combat/ArenaController.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "league/LeagueManager.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/core/Time.h"
#include "platform/storage/MemoryStore.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"
#include "services/Localization.h"
#include "services/Nicknames.h"

namespace ab {
namespace {

constexpr double kReviveDelaySeconds = 2.0;  // the revive offer's wait before the user accepts
constexpr float kSpawnJitter = 2.5f;         // extra bots scatter this far around spawn points

}  // namespace

SimWorld::SimWorld(std::shared_ptr<const ArenaContent> content, const std::string& scene,
                   int crowdCapacity, std::uint64_t seed) {
    Log::SetLevel(LogLevel::Error);
    ArmoryManager::ResetInstance();
    RankManager::ResetInstance();
    LeagueManager::ResetInstance();
    Preferences::Bind(std::make_shared<MemoryStore>());
    Clock::SetCurrent(std::make_shared<GameTimeClock>(1767225600));
    Rng::SeedShared(seed);
    Localization::Instance();  // the text table now, not inside the first level-up's frame
    ArenaController::mode = Mode::DeathMatch;
    CrowdSettings crowd;
    // Only ever raises the default: a capacity below the crowd's own maximum changes nothing.
    crowd.maxAgents = std::max(crowd.maxAgents, crowdCapacity);
    world_ = std::make_unique<HeadlessArena>(std::move(content), crowd);
    world_->Load(scene);
    world_->FollowUser();
    pilot_ = std::make_unique<Autopilot>(*world_);
}

SimWorld::~SimWorld() {
    // The autopilot was built on a reference to the world, so it goes first; the store is unbound
    // only once both are gone.
    pilot_.reset();
    world_.reset();
    Preferences::Reset();
}

void SimWorld::Grow(int combatants) {
    ArenaController* arena = world_->arena();
    const Template* combatant = ResourceManager::Instance()->GetCharacters();
    nicks_.reserve(static_cast<size_t>(combatants));
    // Each pass raises extra_ and with it Combatants(), which ends the loop: with a limit of 16,
    // asking for 20 adds four. A number at or below the current size adds none.
    for (; Combatants() < combatants; ++extra_) {
        GameObject* copy = combatant->Instantiate(world_->engine(), &arena->transform());
        copy->SetActive(false);
        arena->BackToPool(copy->GetComponent<Player>());
    }
    TopUp();
}

void SimWorld::TopUp() {
    ArenaController* arena = world_->arena();
    const Transform* spawns = world_->scene().spawns;
    Rng& rng = Rng::Shared();
    std::vector<std::string>& nicks = nicks_;
    while (arena->PoolSize() > 0) {
        // Rebuilt for each bot, so the name given in the previous pass is already among those
        // passed on.
        nicks.clear();
        for (const Player* p : arena->Players())
            nicks.push_back(p->Info->nick);
        const Vec3 at =
            spawns->GetChild(rng.Range(0, spawns->childCount()))->position() +
            Vec3{rng.Range(-kSpawnJitter, kSpawnJitter), 0, rng.Range(-kSpawnJitter, kSpawnJitter)};
        arena->InstantiateBot(Nicknames::Generate(nicks), at);
    }
}

int SimWorld::AliveCombatants() const {
    int alive = 0;
    for (const Player* p : world_->arena()->Players())
        alive += !p->IsDead;
    return alive;
}

int SimWorld::Combatants() const {
    return world_->arena()->PlayersLimit() + extra_;
}

void SimWorld::Frame() {
    pilot_->Drive();
    world_->Step();
    if (extra_ > 0) TopUp();
    ArenaController* arena = world_->arena();
    const Player* user = world_->user();
    if (!user || !user->IsDead) return;
    // A negative diedAt_ means no death is being timed, so only the first dead frame sets it: seen
    // at 10.0, the revive comes in the first frame at or after 12.0.
    if (diedAt_ < 0) diedAt_ = Time::timeAsDouble();
    if (Time::timeAsDouble() >= diedAt_ + kReviveDelaySeconds) {
        arena->Revive();
        arena->ResetCompletionTrigger();
        diedAt_ = -1;
    }
}

}  // namespace ab
