// Placing the user and the bots, and the bot generator.
#include <algorithm>
#include <limits>
#include <vector>

#include "combat/ArenaController.h"
#include "combat/BotBrain.h"
#include "combat/Character.h"
#include "combat/CharacterSounds.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "combat/ResourceManager.h"
#include "league/LeagueManager.h"
#include "league/Zoning.h"
#include "platform/core/Log.h"
#include "platform/core/Rng.h"
#include "platform/scene/Engine.h"
#include "profile/ArmoryManager.h"
#include "profile/Preferences.h"
#include "services/Nicknames.h"

namespace ab {
namespace {

// The record that stands in for a selection the player's catalogue does not have: its first
// record, or the authored table's first when the player's table is empty (the stored one was
// unreadable and something emptied it), so the battle always has a character and a weapon.
template <typename Table>
const auto& StandIn(const Table& own) {
    // Built once per table type at the first call and kept until the program ends, so the returned
    // reference stays valid. It must hold at least one record, since front() on an empty list is
    // undefined.
    static const Table authored = Table::BuiltIn();
    return own.data.empty() ? authored.data.front() : own.data.front();
}

}  // namespace

int ArenaController::SpawnCount() const {
    return spawns ? spawns->childCount() : 0;
}

// A missing `spawns` or an index out of range gives the controller's own position, so a caller may
// pass any index, even in an arena without spawn points.
Vec3 ArenaController::SpawnPoint(int index) const {
    if (spawns && index >= 0 && index < spawns->childCount())
        return spawns->GetChild(index)->position();
    return transform().position();
}

// Hands over the longest-waiting object, already active and no longer in the pool. The caller has
// to enter it in `players_`, and must cope with null when the pool is empty.
ab::Player* ArenaController::TakeFromPool() {
    if (playersPool_.empty()) return nullptr;
    ab::Player* p = playersPool_.front();
    playersPool_.erase(playersPool_.begin());
    p->gameObject().SetActive(true);
    return p;
}

// Dresses a combatant by record names. An unknown weapon name falls back to the first template in
// the list. With no list at all, SetWeapon receives null, logs it and leaves the held weapon,
// which on a reused object is the one from its last use.
void ArenaController::Equip(ab::Player& combatant, const std::string& character,
                            const std::string& weapon) const {
    if (!combatant.character) return;
    combatant.character->SetActiveModel(character);
    const ResourceManager* resources = ResourceManager::Instance();
    const Template* weaponTemplate = resources ? resources->GetWeapon(weapon) : nullptr;
    if (!weaponTemplate && resources && !resources->weaponList.empty()) {
        Log::Warn("no weapon template \"{}\": the combatant takes \"{}\"", weapon,
                  resources->weaponList.front()->name());
        weaponTemplate = resources->weaponList.front().get();
    }
    combatant.character->SetWeapon(weaponTemplate);
}

// Picks a point for the user whose nearest starting bot is as far away as possible, at random
// among near ties. Example: points at x = 0, 10 and 30 with three pooled objects mean two bots.
// The nearest distances are 10, 10 and 20, so the third point wins if the tolerance is below 10.
int ArenaController::UserSpawnIndex() const {
    const int count = SpawnCount();
    // The starting bots take the first points in order, the user's left out.
    const int bots = std::max(0, static_cast<int>(playersPool_.size()) - 1);
    std::vector<float> room(static_cast<size_t>(count), 0.f);
    float most = 0.f;
    for (int p = 0; p < count; ++p) {
        // With no bots or just one point nothing lowers this. Infinity minus the tolerance is
        // still infinity, so those points all tie and the draw below is even.
        float nearest = std::numeric_limits<float>::infinity();
        for (int i = 0, placed = 0; i < count && placed < bots; ++i) {
            if (i == p) continue;
            nearest = std::min(nearest, Mathf::Distance(SpawnPoint(p), SpawnPoint(i)));
            ++placed;
        }
        room[static_cast<size_t>(p)] = nearest;
        most = std::max(most, nearest);
    }
    std::vector<int> roomiest;
    for (int p = 0; p < count; ++p)
        if (room[static_cast<size_t>(p)] >= most - kRoomTolerance) roomiest.push_back(p);
    // Reached when there are no spawn points. The index then hardly matters, because SpawnPoint
    // answers the controller's position for it.
    if (roomiest.empty()) return Rng::Shared().Range(0, count);
    return roomiest[static_cast<size_t>(Rng::Shared().Range(0, static_cast<int>(roomiest.size())))];
}

// Places the user and returns the chosen spawn index, also when the pool was empty and nobody was
// placed.
int ArenaController::InstantiatePlayer() {
    // Has to come before TakeFromPool: the bot count is the pool size minus one, which assumes the
    // user's object is still in the pool.
    const int p = UserSpawnIndex();
    ab::Player* user = TakeFromPool();
    if (!user) return p;
    Preferences& prefs = Preferences::Instance();
    const std::string characterName = prefs.GetCharacter();
    const std::string weaponName = prefs.GetWeapon();
    Equip(*user, characterName, weaponName);

    LeagueManager& league = LeagueManager::Instance();
    std::shared_ptr<PlayerInfo> info;
    // A league battle goes on with the record the league manager holds and changes just its spawn
    // point. Without one, a new record at level 1 is made as in the other modes.
    if (mode == Mode::League && league.PlayerInfo()) {
        info = league.PlayerInfo();
        info->spawn = SpawnPoint(p);
    } else {
        ArmoryManager& armory = ArmoryManager::Instance();
        const CharacterData* c = armory.GetCharacterData(characterName);
        const WeaponData* w = armory.GetWeaponData(weaponName);
        // A stored selection the catalogue no longer has must not stop the battle.
        if (!c) {
            c = &StandIn(armory.charactersData());
            Log::Warn("selected character \"{}\" is not in the catalogue; playing {}",
                      characterName, c->name);
        }
        if (!w) {
            w = &StandIn(armory.weaponsData());
            Log::Warn("selected weapon \"{}\" is not in the catalogue; playing {}", weaponName,
                      w->name);
        }
        // Kept for DeathMatchBot, which uses these two levels as the bounds of its random gear
        // levels.
        characterValue_ = c->lvl;
        weaponValue_ = w->lvl;
        info = std::make_shared<PlayerInfo>(1, *c, *w);
        info->nick = prefs.GetNick();
        info->color = RandomColor();
        info->spawn = SpawnPoint(p);
        info->tag = "Player";
        // The manager shares this object rather than a copy, so a later league battle can pick up
        // the same record through the branch above.
        league.SetPlayerInfo(info);
    }
    if (user->sounds) user->sounds->SetupSource(true);

    // Set before bots are built: LeagueBot and DeathMatchBot read the user's level and kills
    // through it, and without it fall back to level 1 and no kills.
    player_ = user;
    if (mode == Mode::League) {
        user->Init(info, arenaSetting_.damageMod, arenaSetting_.abilityDamageMod,
                   arenaSetting_.stunMod);
    } else {
        user->Init(info, 1, 1, 1);
    }
    players_.push_back(user);
    // The user counts too, so a league setting of 10 players is met by the user and nine bots.
    playersSpawned_ += 1;
    return p;
}

// Takes a pooled object, picks its gear by quality for the mode, then equips and initialises it
// before its brain starts, so the behaviour begins on a complete combatant. With an empty pool it
// returns without raising `playersSpawned_`.
void ArenaController::InstantiateBot(const std::string& nick, const Vec3& spawn) {
    ab::Player* bot = TakeFromPool();
    if (!bot) return;
    std::string characterName, weaponName;
    std::shared_ptr<PlayerInfo> info;
    if (mode == Mode::League) {
        const CharacterData& c = ArmoryManager::GetCharacterDataByQuality(arenaSetting_.minQuality,
                                                                          arenaSetting_.maxQuality);
        const WeaponData& w = ArmoryManager::GetWeaponDataByQuality(arenaSetting_.minQuality,
                                                                    arenaSetting_.maxQuality);
        characterName = c.name;
        weaponName = w.name;
        info = LeagueBot(c, w, nick, spawn);
    } else {
        // Every quality up to the user's rank band is a candidate, Common included.
        const ArmoryManager& armory = ArmoryManager::Instance();
        const CharacterData& c =
            ArmoryManager::GetCharacterDataByQuality(armory.GetMinCharacterQuality());
        const WeaponData& w = ArmoryManager::GetWeaponDataByQuality(armory.GetMinWeaponQuality());
        characterName = c.name;
        weaponName = w.name;
        info = DeathMatchBot(c, w, nick, spawn);
    }
    Equip(*bot, characterName, weaponName);
    if (bot->sounds) bot->sounds->SetupSource(false);
    bot->Init(info, 1, 1, 1);  // the league's intake multipliers are the user's alone

    if (BotBrain* brain = bot->GetComponent<BotBrain>()) {
        brain->Init();  // a reused object: restart its behaviour, never add a second one
    } else if (botBrainFactory) {
        botBrainFactory(bot->gameObject());
    }
    // One void-border sensor per bot object, also when the object is reused.
    if (mode == Mode::League && zoningBotController &&
        !bot->transform().Find(zoningBotController->name()))
        zoningBotController->Instantiate(engine(), &bot->transform());

    players_.push_back(bot);
    playersSpawned_ += 1;
}

// The records are taken by value, so setting their levels here leaves the catalogue untouched. The
// equip points are split between both: 7 points give character level 3 and weapon level 4. The
// bot's level is the higher of the user's and the arena's start level.
std::shared_ptr<PlayerInfo> ArenaController::LeagueBot(CharacterData c, WeaponData w,
                                                       const std::string& nick,
                                                       const Vec3& spawn) const {
    const int userLevel = player_ && player_->Info ? player_->Info->Level : 1;
    const int level = std::max(userLevel, arenaSetting_.startLevel);
    c.lvl = arenaSetting_.equipPoints / 2;
    w.lvl = arenaSetting_.equipPoints - arenaSetting_.equipPoints / 2;  // an odd point: weapon
    auto info = std::make_shared<PlayerInfo>(level, c, w);
    info->nick = nick;
    info->color = BotColor();
    info->spawn = spawn;
    info->tag = "Bot";
    return info;
}

// Scales a bot to the user's progress. Character and weapon get separate random draws plus the
// same bonus from kills, so their levels can differ. At 12 kills the integer division adds 1 to
// each.
std::shared_ptr<PlayerInfo> ArenaController::DeathMatchBot(CharacterData c, WeaponData w,
                                                           const std::string& nick,
                                                           const Vec3& spawn) const {
    const int kills = player_ && player_->Info ? player_->Info->Kills : 0;
    const int userLevel = player_ && player_->Info ? player_->Info->Level : 1;
    Rng& rng = Rng::Shared();
    c.lvl = rng.Range(0, characterValue_) + kills / BotBrain::EquipImprovementBaseOnKills;
    w.lvl = kills / BotBrain::EquipImprovementBaseOnKills + rng.Range(0, weaponValue_);
    // One below the user but at least 1, plus growth by kills: a level 5 user with 12 kills meets
    // bots of level 4 + 2 = 6. The inner max keeps the upper bound from falling under 1, which
    // std::clamp requires.
    const int level = std::clamp(userLevel - 1, 1, std::max(1, userLevel)) +
                      kills / BotBrain::LevelImprovementBaseOnKills;
    auto info = std::make_shared<PlayerInfo>(level, c, w);
    info->nick = nick;
    info->color = BotColor();
    info->spawn = spawn;
    info->tag = "Bot";
    return info;
}

// Tries to add one bot per interval. In league mode it ends once enough combatants have been
// placed; in other modes it runs until `stop_` is set.
Routine ArenaController::GenerateBots() {
    const int spawnCount = SpawnCount();
    std::vector<std::string> nicks;
    for (;;) {
        if (stop_) co_return;
        co_await Seconds(kBotGenerationSeconds);
        if (stop_) co_return;  // stopped during the wait: no bot after the battle's end
        // An empty pool is no reason to end: the loop keeps waiting, and an object returned to the
        // pool is used on a later step.
        if (!playersPool_.empty() && spawnCount > 0) {
            const Vec3 point = SpawnPoint(Rng::Shared().Range(0, spawnCount));
            // A point in view is skipped for this step; the next step draws a new one.
            if (!IsSpawnOnScreen(point)) {
                // Collected anew for each bot because `players_` changes between steps; the
                // generator is given the nicks now in use.
                nicks.clear();
                for (const ab::Player* p : players_)
                    if (p->Info) nicks.push_back(p->Info->nick);
                InstantiateBot(Nicknames::Generate(nicks), point);
            }
        }
        // Tested after the placement, so the step that brings the last combatant also starts the
        // zoning. The flag is set even when there is no `zoning` object.
        if (mode == Mode::League && playersSpawned_ >= arenaSetting_.players) {
            if (zoning) zoning->Activate();
            activeZoning_ = true;
            co_return;
        }
    }
}

}  // namespace ab
