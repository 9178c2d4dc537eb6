#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// The name label over a character who does not fight (an island vendor). NpcUi moves it.
class NpcIndicator : public Component {
public:
    Ref<Text> nick;
};

}  // namespace ab
