#pragma once

#include <string>
#include <string_view>

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Image;
class Text;

// One card of the level-up offer: the upgrade's title, its icon and its description in the
// player's language. `image`, `description` and (optionally) `title` are set by whoever builds
// the panel.
class UpgradePlacement : public Component {
public:
    // What a card's title is looked up by: the upgrade's key and this ("ability_fireball_title").
    static constexpr std::string_view kTitleSuffix = "_title";

    Ref<Image> image;
    Ref<Text> description;
    Ref<Text> title;

    // Shows `picture` (a sprite name), the localized text of `descriptionKey` and, as the
    // title, the text of `descriptionKey` + kTitleSuffix (empty when the table has none).
    void Display(const std::string& picture, std::string_view descriptionKey);
};

}  // namespace ab
