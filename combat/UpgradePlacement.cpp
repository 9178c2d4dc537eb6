/*
 * Fills a card's widgets from a sprite name and a text key, skipping any widget whose reference is
 * empty.
 */
#include "combat/UpgradePlacement.h"

#include "platform/ui/Image.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {

void UpgradePlacement::Display(const std::string& picture, std::string_view descriptionKey) {
    if (Image* i = image.get()) i->sprite = picture;
    const Localization& texts = Localization::Instance();
    if (Text* t = description.get()) t->text = texts.Translate(descriptionKey);
    if (Text* t = title.get()) {
        const std::string key = std::string(descriptionKey) + std::string(kTitleSuffix);
        // Without a title entry the text is still overwritten, so a reused card doesn't keep the
        // previous offer's title.
        t->text = texts.HasKey(key) ? texts.Translate(key) : std::string{};
    }
}

}  // namespace ab
