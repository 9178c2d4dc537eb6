/*
 * Computes an attack, decay, sustain and release level directly from the time, keeping no running
 * state between calls.
 */
#include "platform/audio/Envelope.h"

#include <algorithm>

namespace ab {

float Envelope::ReleaseTime(float duration) const {
    // With no sustain level, a short duration does not cut the attack and decay: release waits
    // until both are done.
    return sustain <= 0.f ? std::max(duration, attack + decay) : duration;
}

float Envelope::At(float t, float duration) const {
    if (t < 0.f) return 0.f;
    const auto shape = [this](float u) {
        // The strict comparisons skip a stage of zero length, so neither division is by zero.
        if (u < attack) return u / attack;
        if (u < attack + decay) return 1.f - (1.f - sustain) * (u - attack) / decay;
        return sustain;
    };
    const float letGo = ReleaseTime(duration);
    if (t <= letGo) return shape(t);
    if (release <= 0.f) return 0.f;
    const float r = (t - letGo) / release;
    // Fades from the level reached at letGo, so a release during the attack does not jump.
    return r >= 1.f ? 0.f : shape(letGo) * (1.f - r);
}

}  // namespace ab
