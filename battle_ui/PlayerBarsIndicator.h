#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;

// The health bar floating over a combatant, on the world-space canvas's bar row. PlayerUi
// moves it and fills it; the template sets the images and the two colours the fill takes: the
// user's own bar stands out from the bots'.
class PlayerBarsIndicator : public Component {
public:
    Ref<Image> health;  // a horizontally filled image: CurrentHealth / Health
    Color userColor{0, 1, 0, 1};
    Color enemyColor{1, 0, 0, 1};
};

}  // namespace ab
