#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// Keeps a shadow copy of a label in step with it after movement every frame: the same text,
// and the label's alpha on the shadow's own colour (none while the label is hidden), so a
// fading banner fades with its shadow.
class TextShadow : public Component {
public:
    Ref<Text> source;
    Ref<Text> shadow;

    void LateUpdate() override;
};

}  // namespace ab
