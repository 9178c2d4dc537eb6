#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class RuneIndicator;
class Text;

// The widget side of a rune point's countdown: the rune point writes the seconds left into its
// RuneIndicator (on the same object), moves it and hides it while a rune lies there; this puts
// that text on the label.
class RuneIndicatorView : public Component {
public:
    Ref<RuneIndicator> data;
    Ref<Text> timer;

    void LateUpdate() override;
};

}  // namespace ab
