#include "ads_analytics/LoadingSpinner.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace ab {

void LoadingSpinner::Update() {
    if (dots.empty()) return;
    const double n = static_cast<double>(dots.size());
    const double phase = std::fmod(Time::timeAsDouble() / cycleSeconds, 1.0) * n;
    for (size_t i = 0; i < dots.size(); ++i) {
        Image* dot = dots[i].get();
        if (!dot) continue;
        // How far this dot trails the head, 0 (the head) to just under 1 (the far end).
        const double behind = std::fmod(phase - static_cast<double>(i) + n, n) / n;
        dot->color.a = static_cast<float>(1.0 - (1.0 - kTailAlpha) * behind);
    }
}

}  // namespace ab
