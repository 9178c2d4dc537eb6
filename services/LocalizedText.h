#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

namespace ab {

// Puts a translated text into a static label of a screen: a component next to a UI Text.
// When it starts, the Text always takes the font set of the player's language (also with a
// blank key, so an authored text is drawn with a font that has its glyphs); when `key` is not
// blank, the Text's text becomes Localization::Translate(key, tokens). Blanks around an authored
// key are ignored. The label is translated once and does not follow a later language change.
class LocalizedText : public Component {
public:
    LocalizedText() = default;
    explicit LocalizedText(std::string textKey, std::vector<std::string> textTokens = {})
        : key(std::move(textKey)), tokens(std::move(textTokens)) {}

    // Set in the scene: the text key and its tokens.
    std::string key;
    std::vector<std::string> tokens;

    void Start() override;
};

}  // namespace ab
