/*
 * On start, gives the label beside it the table's font and, for a key that is not blank, the
 * translated text. The font is set before the key is examined, so a blank key leaves only the
 * authored text unchanged.
 */
#include "services/LocalizedText.h"

#include <cassert>
#include <string_view>

#include "platform/scene/GameObject.h"
#include "platform/ui/Text.h"
#include "services/Localization.h"

namespace ab {
namespace {

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kBlanks = " \t\r\n\f\v";
    const size_t first = text.find_first_not_of(kBlanks);
    if (first == std::string_view::npos) return {};
    // Both ends are included, hence the + 1: " ab " has first 1 and last 2, which gives length 2.
    return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

}  // namespace

void LocalizedText::Start() {
    Text* label = GetComponent<Text>();
    assert(label && "LocalizedText needs a Text on the same object");
    if (!label) return;
    const Localization& table = Localization::Instance();
    label->font = table.FontAsset();
    if (const std::string_view trimmed = Trimmed(key); !trimmed.empty())
        label->text = table.Translate(trimmed, tokens);
}

}  // namespace ab
