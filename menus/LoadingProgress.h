#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class LoadingScreen;
class Text;

// The loading overlay's bar and its "Loading…" line: the bar creeps forward while the load
// waits to start, then shows the load's progress (full at the held 0.9); the dots of the line
// pulse so a long build never looks frozen.
class LoadingProgress : public Component {
public:
    static constexpr float kWaitShare = 0.3f;  // of the bar, filled over the wait before loading

    Ref<LoadingScreen> screen;
    Ref<Image> bar;

    void OnEnable() override { elapsed_ = 0.f; }
    void Update() override;

private:
    float elapsed_ = 0.f;
};

}  // namespace ab
