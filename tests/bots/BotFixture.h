#pragma once

#include <memory>
#include <string>

#include "bots/BotController.h"
#include "combat/CombatFixture.h"

namespace ab::test {

// Arenas of the combat fixture whose bots carry the real BotController.
class BotTest : public CombatTest {
protected:
    // A league stage of 7 combatants: the pool holds the user and one bot, so a scene has
    // exactly one bot at a time (a dead one is replaced from the pool).
    ArenaController* BuildDuel(std::shared_ptr<const Template> sensor = nullptr) {
        ArenaOptions o;
        o.mode = Mode::League;
        o.setting = LeagueStage(7);
        return Build(o, std::move(sensor));
    }
    ArenaController* Build(const ArenaOptions& o,
                           std::shared_ptr<const Template> sensor = nullptr) {
        ArenaController* arena = nullptr;
        {
            Engine::BuildScope scope(engine);  // the arena wakes once its factory is ours
            arena = BuildArena(o);
            arena->botBrainFactory = [](GameObject& bot) -> BotBrain* {
                return bot.AddComponent<BotController>();
            };
            if (sensor) arena->zoningBotController = std::move(sensor);
        }
        Frames(1);  // the bots start
        return arena;
    }
    static BotController* BrainOf(Player& p) { return p.GetComponent<BotController>(); }

    // An ability template named and keyed `key`, with a cooldown.
    static std::shared_ptr<const Template> KeyedAbility(const std::string& key,
                                                        float cooldown = 5.f) {
        return std::make_shared<RecipeTemplate>(key, [key, cooldown](Engine& e, Transform* p) {
            GameObject* o = e.CreateObject(key, p);
            Ability* a = o->AddComponent<Ability>();
            a->descriptionKey = key;
            a->cooldown = cooldown;
            a->animationTrigger = "ability_fireball";  // a cast state every move set has
            return o;
        });
    }
};

}  // namespace ab::test
