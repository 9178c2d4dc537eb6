#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// The name and health number floating over a combatant, on the world-space canvas's text row.
// PlayerUi moves it and writes the texts.
class PlayerTextIndicator : public Component {
public:
    Ref<Text> nick;
    Ref<Text> currentHealth;
};

}  // namespace ab
