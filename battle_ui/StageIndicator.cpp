/*
 * Lights the flags, shows the object and leaves a timed routine to hide it and report back.
 */
#include "battle_ui/StageIndicator.h"

#include "league/LeagueManager.h"

namespace ab {

void StageIndicator::Show(std::function<void()> callback) {
    onHide = std::move(callback);
    const int cleared = LeagueManager::Instance().ActiveArenaIndex();
    for (size_t i = 0; i < flags.size(); ++i)
        if (GameObject* flag = flags[i].get()) flag->SetActive(static_cast<int>(i) < cleared);
    gameObject().SetActive(true);
    // Without this, the earlier wait would hide the flags too soon.
    StopRoutine(hiding_);
    hiding_ = StartRoutine(HideLater());
}

Routine StageIndicator::HideLater() {
    co_await Seconds(kShowSeconds);
    // A local copy lets the callback call Show, which replaces onHide.
    std::function<void()> done = onHide;
    gameObject().SetActive(false);  // ends this routine once it returns
    if (done) done();
}

}  // namespace ab
