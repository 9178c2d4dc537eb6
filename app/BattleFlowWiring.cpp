#include "app/BattleFlowWiring.h"

#include "app/BattleExitKeys.h"
#include "menus/FadeScreen.h"
#include "menus/LoadingScreen.h"
#include "platform/scene/Engine.h"

namespace ab {

void BattleFlowWiring::Build(Engine& engine, const BattleSceneParts& parts) {
    auto* keys = engine.CreateObject("BattleExitKeys")->AddComponent<BattleExitKeys>();
    keys->loadingScreen = parts.loadingScreen;
    keys->fadeScreen = parts.fadeScreen;
}

}  // namespace ab
