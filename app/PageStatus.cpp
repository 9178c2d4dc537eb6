/*
 * Builds a JSON snapshot of the running game, read afresh on each call. PageStatus::Json collects
 * the interface, battle and profile values itself and takes two nested values from helpers:
 * TappableButtons gives an array and User an object or null. Parts that exist only in a battle are
 * reached through the world's battle pointer, which is tested first, so the same call works in the
 * menu.
 */
#include "app/PageStatus.h"

#include <nlohmann/json.hpp>

#include "app/BattleFlowWiring.h"
#include "app/GameWorld.h"
#include "app/autoplay/UiTap.h"
#include "battle_ui/GameResultController.h"
#include "combat/ArenaController.h"
#include "combat/Character.h"
#include "combat/Player.h"
#include "combat/PlayerInfo.h"
#include "platform/animation/Animator.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/ui/Button.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/UiSystem.h"
#include "profile/Preferences.h"
#include "profile/QuestStats.h"

namespace ab {
namespace {

// With nothing to tap the result is an empty array, not null, so a reader can loop over it without
// a test.
nlohmann::json TappableButtons(GameWorld& world) {
    Engine& engine = world.engine();
    const UiTap tap(engine, world.input());
    nlohmann::json buttons = nlohmann::json::array();
    for (GameObject* root : engine.RootObjects()) {
        // An inactive root hides its whole tree, so its children are not searched.
        if (!root->activeInHierarchy()) continue;
        for (const Button* b : root->GetComponentsInChildren<Button>(false)) {
            if (!tap.CanTap(*b)) continue;
            // The rectangle is dereferenced without a test of its own, so this relies on CanTap
            // having accepted the button just before.
            const UiRect r = *b->GetComponent<RectTransform>()->ScreenRect();
            // x and y are the middle, not a corner: a button spanning 100 to 180 across gives x
            // 140 and w 80.
            buttons.push_back({{"path", UiTap::PathOf(*b)},
                               {"x", r.center().x},
                               {"y", r.center().y},
                               {"w", r.width()},
                               {"h", r.height()}});
        }
    }
    return buttons;
}

// Each link from the battle to the user's PlayerInfo may be absent, and a gap at any of them
// yields JSON null.
nlohmann::json User(GameWorld& world) {
    const BattleSceneParts* battle = world.battle();
    const ArenaController* match = battle ? battle->arena.controller : nullptr;
    const Player* user = match ? match->Player() : nullptr;
    if (!user || !user->Info) return nullptr;
    const Vec3 at = user->transform().position();
    const PlayerInfo& info = *user->Info;
    // Null doubles as the mark for no opponent found yet, so the first living one is taken
    // whatever best holds.
    nlohmann::json nearest = nullptr;
    float best = 0.f;
    for (const Player* p : match->Players()) {
        if (p == user || p->IsDead) continue;
        const Vec3 d = p->transform().position() - at;
        // Height is left out, and the squared distance is enough for comparing: offsets 3 and 4
        // give 25 and beat 6 and 0 with 36. On a tie the earlier player stays.
        const float distance = d.x * d.x + d.z * d.z;
        if (nearest.is_null() || distance < best) {
            best = distance;
            nearest = {{"x", at.x + d.x}, {"z", at.z + d.z}};
        }
    }
    // Without a character or animator the state is an empty string, so the key is present either
    // way.
    return {{"x", at.x},
            {"z", at.z},
            {"alive", !user->IsDead},
            {"kills", info.Kills},
            {"damage", info.DamageDone},
            {"health", info.CurrentHealth},
            {"state", user->character && user->character->animator()
                          ? user->character->animator()->currentStateName()
                          : std::string()},
            {"nearest", nearest}};
}

}  // namespace

std::string PageStatus::Json(GameWorld& world, long frames, float renderScale) {
    const BattleSceneParts* battle = world.battle();
    // Outside a battle this is null, and "result" below then comes out false.
    const GameResultController* result = battle ? battle->flow.result.controller : nullptr;
    const UiSystem* ui = world.engine().Service<UiSystem>();
    const Vec2 screen = ui ? ui->screenSize() : Vec2{0};
    Preferences& profile = Preferences::Instance();
    const QuestStats quests = profile.GetQuestStats();
    // A braced list whose items are all pairs starting with a string becomes an object, while the
    // two screen numbers become an array. This json type sorts its keys, so the output does not
    // follow the order written here.
    const nlohmann::json status = {
        {"frames", frames},
        {"time", Time::timeAsDouble()},
        {"scene", world.activeScene()},
        {"screen", {screen.x, screen.y}},
        {"buttons", TappableButtons(world)},
        {"user", User(world)},
        {"result", result && result->isShowing()},
        {"battles", profile.GetDeathMatchCount()},
        {"coins", profile.GetCoins()},
        {"rank", profile.GetRank()},
        {"rankProgress", profile.GetRankProgress()},
        {"questDeathMatches", quests.deathMatchPlayed},
        {"questDamage", quests.damage},
        {"renderScale", renderScale},
    };
    return status.dump();
}

}  // namespace ab
