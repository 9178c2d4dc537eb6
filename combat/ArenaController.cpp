/*
 * Sets up the match, watches for its outcome and keeps the books on combatants and runes. Awake
 * fills the pool, places the user and the first bots from it and starts the generator. Update then
 * looks for a won round or a dead user and starts an Outcome routine, which calls the battle
 * flow's callback after a delay. PlayerKilled and Revive change players_ and killedPlayers_
 * together, and in league mode the win check rests on that death count.
 */
#include "combat/ArenaController.h"

#include <algorithm>
#include <cassert>

#include "combat/BattleFlowListener.h"
#include "combat/BotBrain.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "combat/Rune.h"
#include "league/BonusIsland.h"
#include "league/LeagueManager.h"
#include "league/LeagueSettings.h"
#include "league/Zoning.h"
#include "platform/core/Clock.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/render/Camera.h"
#include "platform/scene/Engine.h"
#include "services/Nicknames.h"

namespace ab {

// The order matters: the limit sizes the pool, the user is taken from the pool before the bots can
// use it up, and the user's spawn index must be known before the bots are spread over the
// remaining points.
void ArenaController::Awake() {
    playersPool_.reserve(kReservedPool);
    playersSpawned_ = 0;
    killedPlayers_ = 0;
    if (mode == Mode::League) {
        if (const LeagueSettings* settings = LeagueSettings::Instance()) {
            arenaSetting_ = settings->GetSetting();
        } else {
            Log::Error("league arena '{}' without LeagueSettings: no stage tuning",
                       gameObject().name());
        }
        // A stage of 20 players gives min(16, 15) = 15 pooled combatants; one of 30 gives 16.
        playersLimit_ = std::min(kMaxPlayers, arenaSetting_.players - kLeagueReservedPlayers);
    } else {
        playersLimit_ = kMaxPlayers;
    }

    const ResourceManager* resources = ResourceManager::Instance();
    const Template* combatant = resources ? resources->GetCharacters() : nullptr;
    if (!combatant) Log::Error("arena '{}': no combatant template registered", gameObject().name());
    for (int i = 0; combatant && i < playersLimit_; ++i) {
        GameObject* copy = combatant->Instantiate(engine(), &transform());
        ab::Player* p = copy->GetComponent<ab::Player>();
        assert(p && "the combatant template carries a Player");
        copy->SetActive(false);
        playersPool_.push_back(p);
    }
    // Leaving here also means that GenerateBots is not started.
    if (playersPool_.empty()) {
        Log::Error("arena '{}' has no combatant object for the user (pool size {})",
                   gameObject().name(), playersLimit_);
        return;
    }

    const int userSpawn = InstantiatePlayer();
    const std::vector<std::string> nicks = Nicknames::Generate(playersLimit_);
    for (int index = 0; !playersPool_.empty(); ++index) {
        // Steps over the user's point: with userSpawn 3 the bots take points 0, 1, 2, 4 and so on.
        // The nickname at the skipped index goes unused.
        if (index == userSpawn) continue;
        if (index >= SpawnCount() || index >= static_cast<int>(nicks.size())) {
            Log::Error("arena '{}' has {} spawn points for {} combatants", gameObject().name(),
                       SpawnCount(), playersLimit_);
            break;
        }
        InstantiateBot(nicks[static_cast<size_t>(index)], SpawnPoint(index));
    }
    StartRoutine(GenerateBots());
    revived_ = false;
}

void ArenaController::Start() {
    startTime_ = Clock::Current().UnixSeconds();
}

int ArenaController::AlivePlayersCount() const {
    // Counts the whole stage, including combatants not yet on the field: 20 players and 19 deaths
    // leave 1, which ends the round if the user lives.
    if (mode == Mode::League) return arenaSetting_.players - killedPlayers_;
    return playersLimit_;
}

bool ArenaController::RoundIsOver() const {
    return mode == Mode::League && AlivePlayersCount() <= 1 && player_ && !player_->IsDead;
}

Color ArenaController::RandomColor() const {
    return colors[static_cast<size_t>(Rng::Shared().Range(0, static_cast<int>(colors.size())))];
}

Color ArenaController::BotColor() const {
    const Color* user = player_ && player_->Info ? &player_->Info->color : nullptr;
    // Without a user colour, or with one that is not in the palette, there is nothing to leave out
    // and any colour may be drawn.
    const auto taken = user ? std::find(colors.begin(), colors.end(), *user) : colors.end();
    if (taken == colors.end()) return RandomColor();
    // One draw over the other colours: the user's stays its own.
    int pick = Rng::Shared().Range(0, static_cast<int>(colors.size()) - 1);
    // Closes the gap left by the user's colour: if that is index 2, draws 0 and 1 stay and draws 2
    // to 6 become 3 to 7.
    if (pick >= taken - colors.begin()) ++pick;
    return colors[static_cast<size_t>(pick)];
}

// An arena without zoning has no outside, so the answer is false everywhere.
bool ArenaController::IsOutsideSafeZone(const Vec3& position) const {
    return zoning && !zoning->Contains(position);
}

bool ArenaController::IsSpawnOnScreen(const Vec3& point) const {
    const Camera* cam = Camera::Main(engine());
    if (!cam) return false;
    const Vec3 v = cam->WorldToViewportPoint(point);
    // The z test is needed because a point behind the camera can also project to x and y between 0
    // and 1.
    return v.x > 0 && v.x < 1 && v.y > 0 && v.y < 1 && v.z > 0;
}

void ArenaController::Update() {
    // Once Outcome has set the trigger, nothing is checked until ResetCompletionTrigger is called,
    // so one win or death is not announced again each frame.
    if (completionTrigger_ || !player_) return;
    if (RoundIsOver()) {
        // The league advances at once, before the delay; the returned status decides which outcome
        // follows.
        const LeagueStatus status = LeagueManager::Instance().NextStage();
        player_->Dance();
        if (zoning) zoning->Stop();
        activeZoning_ = false;
        if (status != LeagueStatus::NextArena) {
            StartRoutine(Outcome([this] {
                if (ResultAction) ResultAction(true);
            }));
        } else {
            StartRoutine(Outcome([this] {
                if (zoning) zoning->Hide();
                // This runs two seconds later, and Forget may have cleared player_ in the
                // meantime, so the pointers are tested here.
                if (bonusIsland && player_ && player_->Agent) {
                    const Vec3 island = bonusIsland->Spawn();
                    if (!player_->Agent->Warp(island)) {
                        Log::Warn("bonus island spawn is off the navigation mesh");
                        player_->transform().SetPosition(island);
                    }
                }
                if (StageIndicationAction) StageIndicationAction();
            }));
        }
    } else if (player_->IsDead) {
        StartRoutine(Outcome([this] {
            if (ReviveAction) ReviveAction();
        }));
    }
}

// Takes the callback by value because the coroutine outlives the call: a reference to the caller's
// temporary would dangle after the wait.
Routine ArenaController::Outcome(std::function<void()> then) {
    completionTrigger_ = true;
    co_await Seconds(kOutcomeDelaySeconds);
    then();
}

// Must be called once per death, since the count goes up even if the victim has already left
// players_. The killer may be null: the death still counts, but nobody gets credit for it.
void ArenaController::PlayerKilled(ab::Player* who, ab::Player* whom) {
    BattleFlowListener* flow = nullptr;
    if (GameObject* controller = engine().FindWithTag("GameController"))
        flow = controller->GetComponent<BattleFlowListener>();
    if (who && who->Info) {
        if (flow && whom && whom->Info) flow->ShowKill(*who->Info, *whom->Info);
        if (flow && who->IsUser()) flow->ShowStreak(*who->Info);
        if (who->Info->AddKill()) who->LevelUp();
    }
    std::erase(players_, whom);
    killedPlayers_ += 1;
}

void ArenaController::Revive() {
    // Only a dead user comes back; a second call must not count a death twice over.
    if (!player_ || !player_->IsDead) return;
    revived_ = true;
    player_->Revive();
    // Reverses what PlayerKilled did: the user is listed as alive again and one death is taken
    // back, so 8 left becomes 9.
    players_.push_back(player_);
    killedPlayers_ -= 1;
}

void ArenaController::BackToPool(ab::Player* player) {
    if (!player || player->IsUser()) return;
    player->gameObject().SetActive(false);
    // A combatant pooled twice could be handed out twice, as two bots sharing one object.
    if (std::find(playersPool_.begin(), playersPool_.end(), player) == playersPool_.end())
        playersPool_.push_back(player);
}

GameObject* ArenaController::RuneAppear(const Template& runeTemplate, const Vec3& position) {
    GameObject* object = runeTemplate.Instantiate(engine(), &transform(), position);
    if (Rune* rune = object ? object->GetComponent<Rune>() : nullptr) {
        // The rune may outlive the arena, so its callback holds a Ref and does nothing once the
        // arena is gone.
        Ref<ArenaController> self(this);
        rune->pickUp = [self](Rune& r) {
            if (ArenaController* arena = self.get()) arena->RunePickedUp(r);
        };
        runes_.push_back(rune);
    }
    return object;
}

void ArenaController::RunePickedUp(Rune& rune) {
    std::erase(runes_, &rune);
}

void ArenaController::Stop() {
    stop_ = true;
    // Walks a copy, because Forget erases from players_ during the loop. Combatants without a
    // BotBrain stay.
    for (ab::Player* p : std::vector<ab::Player*>(players_))
        if (p->GetComponent<BotBrain>()) {
            engine().Destroy(&p->gameObject());
            Forget(p);
        }
}

// These lists hold raw pointers that would dangle once the object is destroyed. Clearing player_
// also makes Update return early.
void ArenaController::Forget(ab::Player* player) {
    std::erase(players_, player);
    std::erase(playersPool_, player);
    if (player_ == player) player_ = nullptr;
}

}  // namespace ab
