#pragma once

#include "platform/scene/PersistentService.h"

namespace ab {

// Applies the stored settings once per run, in the first scene: the frame rate the game asks
// for (kFramesPerSecond), the vibration switch ("vibro") and the sound and music switches
// ("sound", "music") with the mixer's two levels (AudioManager, which must exist before the
// first scene); each switch is on when nothing is stored. A scene service kept across scene
// loads; a copy made by a later scene load destroys itself before doing anything.
class GameSettings : public PersistentService<GameSettings> {
public:
    static constexpr int kFramesPerSecond = 60;

    // The set-up above; runs once, when the surviving copy wakes.
    void Init();
    bool initialised() const { return initialised_; }

protected:
    void ServiceAwake() override { Init(); }

private:
    bool initialised_ = false;
};

}  // namespace ab
