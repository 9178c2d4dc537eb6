#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class FadeScreen;
class LoadingScreen;

// The way out of a battle while the scene has no battle flow: the back key goes home through
// the fade screen, R starts a new battle of the same mode through the loading screen (a random
// arena in a death match; the zone's first arena again in the league). Each acts once.
class BattleExitKeys : public Component {
public:
    Ref<LoadingScreen> loadingScreen;
    Ref<FadeScreen> fadeScreen;

    void Update() override;

private:
    bool leaving_ = false;
};

}  // namespace ab
