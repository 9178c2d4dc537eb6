#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class ChestIndicator;
class Image;

// The widget side of a chest's bar: the chest keeps the fraction of hits left in its
// ChestIndicator (on the same object) and moves it; this shows that fraction as a filled bar.
class ChestIndicatorView : public Component {
public:
    Ref<ChestIndicator> data;
    Ref<Image> bar;  // horizontally filled

    void LateUpdate() override;
};

}  // namespace ab
