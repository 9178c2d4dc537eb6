#include "ads_analytics/LoadingSpinner.h"

#include <cmath>

#include "platform/core/Time.h"
#include "platform/ui/Image.h"

namespace ab {

void LoadingSpinner::Update() {
    Image* image = arc.get();
    if (!image) return;
    const double phase = std::fmod(Time::timeAsDouble() / cycleSeconds, 2.0);
    image->fillClockwise = phase < 1.0;
    image->fillAmount = static_cast<float>(phase < 1.0 ? phase : 2.0 - phase);
}

}  // namespace ab
