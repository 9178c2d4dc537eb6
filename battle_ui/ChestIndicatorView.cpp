/*
 * Copies the chest's remaining fraction into the bar after movement, skipping if either is gone.
 */
#include "battle_ui/ChestIndicatorView.h"

#include "combat/ChestIndicator.h"
#include "platform/ui/Image.h"

namespace ab {

void ChestIndicatorView::LateUpdate() {
    const ChestIndicator* d = data.get();
    Image* image = bar.get();
    if (d && image) image->fillAmount = d->health;
}

}  // namespace ab
