#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class RectTransform;

// Fits a screen's root panel into the display's safe area (Display::SafeArea: the whole window
// on the desktop, shrunk by `--safe-area`), once, when the panel starts. The optional `top` and
// `botom` panels fill the uncovered strips above and below it.
class SafeAreaController : public Component {
public:
    Ref<RectTransform> top;    // scene data, may be none
    Ref<RectTransform> botom;  // scene data, may be none

    void Awake() override;
    void Start() override { ApplySafeArea(); }
    // The panel's anchors become the safe rectangle's fractions of the window.
    void ApplySafeArea();

private:
    RectTransform* rectTransform_ = nullptr;
};

}  // namespace ab
