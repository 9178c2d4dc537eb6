/*
 * Fills the bar from LoadingScreen's state every frame: elapsed time drives the first 30%, and the
 * load, once operation() exists, drives the rest.
 */
#include "menus/LoadingProgress.h"

#include "menus/LoadingScreen.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace ab {

void LoadingProgress::Update() {
    elapsed_ += Time::deltaTime();
    Image* image = bar.get();
    const LoadingScreen* s = screen.get();
    if (!image || !s) return;
    const auto& op = s->operation();
    float fill = kWaitShare *
                 Mathf::Clamp01(elapsed_ / static_cast<float>(LoadingScreen::kLoadDelaySeconds));
    // A load at 0.45 is half of 0.9, so the bar stands at 0.3 + 0.7 * 0.5 = 0.65.
    if (op)
        fill = kWaitShare +
               (1.f - kWaitShare) * Mathf::Clamp01(op->progress() / LoadingScreen::kHeldProgress);
    image->fillAmount = fill;
}

}  // namespace ab
