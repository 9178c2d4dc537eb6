#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class Text;

// The name and health number floating over a combatant, on the world-space canvas's text row,
// and the marker that singles out the user's own combatant. PlayerUi moves it, writes the
// texts and shows the marker for the user only.
class PlayerTextIndicator : public Component {
public:
    Ref<Text> nick;
    Ref<Text> currentHealth;
    Ref<Image> userMarker;
};

}  // namespace ab
