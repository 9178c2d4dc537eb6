#pragma once

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "combat/Mode.h"
#include "league/ArenaSetting.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

namespace ab {

class BonusIsland;
class BotBrain;
struct CharacterData;
class GameObject;
class Player;
class PlayerInfo;
class Rune;
class Transform;
struct WeaponData;
class Zoning;

// The match on one arena (one per arena scene, on the object tagged "ArenaManager"): it fills the
// field with the user's combatant and bots from a pool of combatant objects (its children),
// refills it, counts kills, decides when a league stage is over and announces the outcomes to
// the battle flow through ReviveAction, StageIndicationAction and ResultAction.
//
// The scene builder sets the editor fields (spawns, bonusIsland, zoning, zoningBotController,
// botBrainFactory) before the component wakes; the set-up runs in Awake. Needs the
// ResourceManager (combatant and weapon templates), and in league mode LeagueSettings.
//
// The implementation is split: ArenaController.cpp (set-up, the per-frame check, the outcome
// routines, kill bookkeeping, runes) and ArenaSpawning.cpp (placing the user and the bots, bot
// generation).
class ArenaController : public Component {
public:
    static inline Mode mode = Mode::DeathMatch;  // set by the menu before an arena loads

    static constexpr int kMaxPlayers = 16;            // combatants at once, death match
    static constexpr int kLeagueReservedPlayers = 5;  // league pool = min(16, players - 5)
    static constexpr double kBotGenerationSeconds = 0.5;
    static constexpr double kOutcomeDelaySeconds = 2.0;

    // ---- set by the scene builder ----------------------------------------------------------
    Transform* spawns = nullptr;  // children are the spawn points (>= playersLimit of them)
    ab::BonusIsland* bonusIsland = nullptr;               // league arenas
    ab::Zoning* zoning = nullptr;                         // league arenas
    std::shared_ptr<const Template> zoningBotController;  // a sensor child for league bots
    // Adds the bot behaviour to a combatant object (the bots library); none: bots stand still.
    std::function<BotBrain*(GameObject&)> botBrainFactory;

    // ---- outcomes, assigned by the battle flow -----------------------------------------------
    std::function<void()> ReviveAction;           // the user died (2 s earlier)
    std::function<void()> StageIndicationAction;  // the user was moved to the bonus island
    std::function<void(bool)> ResultAction;       // a league win ended the zone run

    // Colours of combatants (alpha 1).
    std::array<Color, 8> colors{Color::FromBytes(202, 30, 31),  Color::FromBytes(231, 163, 0),
                                Color::FromBytes(219, 84, 183), Color::FromBytes(17, 117, 236),
                                Color::FromBytes(23, 212, 38),  Color::FromBytes(156, 20, 221),
                                Color::FromBytes(23, 212, 183), Color::FromBytes(171, 89, 44)};

    // ---- read by others ----------------------------------------------------------------------
    std::int64_t StartTime() const { return startTime_; }  // Unix seconds at scene start
    ab::Zoning* Zoning() const { return zoning; }
    ab::BonusIsland* BonusIsland() const { return bonusIsland; }
    bool ActiveZoning() const { return activeZoning_; }
    void SetActiveZoning(bool active) { activeZoning_ = active; }
    const std::vector<ab::Player*>& Players() const { return players_; }  // alive, user included
    const std::vector<Rune*>& Runes() const { return runes_; }
    ab::Player* Player() const { return player_; }  // the user's combatant
    bool Revived() const { return revived_; }
    // League: players − deaths; death match: the pool size (16).
    int AlivePlayersCount() const;
    // League only: at most one combatant left and the user alive.
    bool RoundIsOver() const;
    Color RandomColor() const;
    // A bot's colour: any of `colors` but the user's, so the user's ring is its own.
    Color BotColor() const;
    // True when `position` lies outside the shrinking safe zone (the border counts as inside).
    bool IsOutsideSafeZone(const Vec3& position) const;
    bool IsSpawnOnScreen(const Vec3& point) const;

    // Bookkeeping figures.
    int PlayersSpawned() const { return playersSpawned_; }
    int KilledPlayers() const { return killedPlayers_; }
    int PlayersLimit() const { return playersLimit_; }
    size_t PoolSize() const { return playersPool_.size(); }
    const ArenaSetting& arenaSetting() const { return arenaSetting_; }
    bool completionTriggered() const { return completionTrigger_; }

    // ---- operations ----------------------------------------------------------------------------
    void PlayerKilled(ab::Player* who, ab::Player* whom);
    void Revive();
    void ResetCompletionTrigger() { completionTrigger_ = false; }
    void BackToPool(ab::Player* player);
    GameObject* RuneAppear(const Template& runeTemplate, const Vec3& position);
    void RunePickedUp(Rune& rune);
    void Stop();
    // A combatant object is going away (scene teardown, Stop): forget it everywhere.
    void Forget(ab::Player* player);

    // Internal steps of the set-up and the generator, public for tests and tools.
    // The user starts on the spawn point with the most room: the one farthest from the nearest
    // point a starting bot takes (equally roomy points, within kRoomTolerance, drawn at random),
    // so the first seconds are not a brawl at the user's feet.
    static constexpr float kRoomTolerance = 0.5f;  // world units
    int UserSpawnIndex() const;
    int InstantiatePlayer();
    void InstantiateBot(const std::string& nick, const Vec3& spawn);

    static constexpr size_t kReservedPool = 256;  // pooled combatants held without growing
    void Awake() override;
    void Start() override;
    void Update() override;

private:
    ab::Player* TakeFromPool();
    // The bot's record from copies of the drawn catalogue records (their `lvl` is set on the
    // copies; the shared built-in tables stay as authored).
    std::shared_ptr<PlayerInfo> LeagueBot(CharacterData characterData, WeaponData weaponData,
                                          const std::string& nick, const Vec3& spawn) const;
    std::shared_ptr<PlayerInfo> DeathMatchBot(CharacterData characterData, WeaponData weaponData,
                                              const std::string& nick, const Vec3& spawn) const;
    void Equip(ab::Player& combatant, const std::string& character,
               const std::string& weapon) const;
    Vec3 SpawnPoint(int index) const;
    int SpawnCount() const;
    Routine GenerateBots();
    Routine Outcome(std::function<void()> then);

    std::int64_t startTime_ = 0;
    bool activeZoning_ = false;
    std::vector<ab::Player*> players_;
    std::vector<Rune*> runes_;
    ab::Player* player_ = nullptr;
    bool revived_ = false;
    // Oldest first. A vector, not a deque: a queue that cycles all game would otherwise keep
    // allocating blocks; the pool is small, so taking from the front costs little.
    std::vector<ab::Player*> playersPool_;
    int characterValue_ = 0;
    int weaponValue_ = 0;
    int playersSpawned_ = 0;
    int killedPlayers_ = 0;
    int playersLimit_ = 0;
    ArenaSetting arenaSetting_;
    bool stop_ = false;
    bool completionTrigger_ = false;
};

}  // namespace ab
