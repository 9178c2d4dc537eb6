/*
 * Copies the finished text from `data` to the label, doing nothing when either reference is empty.
 */
#include "battle_ui/RuneIndicatorView.h"

#include "combat/RuneIndicator.h"
#include "platform/ui/Text.h"

namespace ab {

void RuneIndicatorView::LateUpdate() {
    const RuneIndicator* d = data.get();
    Text* label = timer.get();
    if (d && label) label->text = d->timer;
}

}  // namespace ab
