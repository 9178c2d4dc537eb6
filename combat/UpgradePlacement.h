#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class Text;

// One card of the level-up offer: the upgrade's icon and its description in the player's
// language. `image` and `description` are set by whoever builds the panel.
class UpgradePlacement : public Component {
public:
    Ref<Image> image;
    Ref<Text> description;

    // Shows `picture` (a sprite name) and the localized text of `descriptionKey`.
    void Display(const std::string& picture, std::string_view descriptionKey);
};

}  // namespace ab
