/*
 * Measures a clip's loudness by scanning its samples; both results are 0 for an empty clip.
 */
#include "platform/audio/AudioClip.h"

#include <cmath>

namespace ab {

float AudioClip::Peak() const {
    float peak = 0.f;
    for (float s : samples_)
        peak = std::max(peak, std::abs(s));
    return peak;
}

float AudioClip::Rms() const {
    if (samples_.empty()) return 0.f;
    // Summed in double so that a long clip's many small squares survive rounding.
    double sum = 0.0;
    for (float s : samples_)
        sum += static_cast<double>(s) * s;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples_.size())));
}

}  // namespace ab
