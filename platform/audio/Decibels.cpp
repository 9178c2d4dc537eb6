/*
 * Converts between decibels and linear amplitude, holding both directions to the range
 * kSilent..kMax.
 */
#include "platform/audio/Decibels.h"

#include <cmath>

#include "platform/core/Mathf.h"

namespace ab {

float Decibels::ToGain(float db) {
    if (!(db > kSilent)) return 0.f;  // also NaN
    return Mathf::Pow(10.f, (db < kMax ? db : kMax) / 20.f);
}

float Decibels::FromGain(float gain) {
    // Negated so that NaN also ends here, before the logarithm.
    if (!(gain > 0.f)) return kSilent;
    const float db = 20.f * Mathf::Log10(gain);
    return db < kSilent ? kSilent : (db > kMax ? kMax : db);
}

}  // namespace ab
