/*
 * Writes the picture and the translated text independently, so a card lacking one of the two still
 * shows the other.
 */
#include "combat/UpgradePlacement.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

void UpgradePlacement::Display(const std::string& picture, std::string_view descriptionKey) {
    if (Image* i = image.get()) i->sprite = picture;
    if (Text* t = description.get()) t->text = Localization::Instance().Translate(descriptionKey);
}

}  // namespace ab
