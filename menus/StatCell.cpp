/*
 * Writes a stat's value and gives label and value one shared colour, skipping either text when its
 * reference is null.
 */
#include "menus/StatCell.h"

#include "platform/ui/Text.h"

namespace ab {

void StatCell::SetData(const std::string& value, bool active) {
    active_ = active;
    const Color& c = active ? activeColor : inactiveColor;
    if (Text* v = valueField.get()) {
        v->text = value;
        v->color = c;
    }
    if (Text* label = text.get()) label->color = c;
}

}  // namespace ab
