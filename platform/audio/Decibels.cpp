/*
 * Converts between decibels and amplitude, keeping results within the kSilent to kMax range in
 * both directions.
 */
#include "platform/audio/Decibels.h"

#include <cmath>

namespace ab {

float Decibels::ToGain(float db) {
    if (!(db > kSilent)) return 0.f;  // also NaN
    return std::pow(10.f, (db < kMax ? db : kMax) / 20.f);
}

float Decibels::FromGain(float gain) {
    // Written as a negation so NaN also gives kSilent.
    if (!(gain > 0.f)) return kSilent;
    const float db = 20.f * std::log10(gain);
    return db < kSilent ? kSilent : (db > kMax ? kMax : db);
}

}  // namespace ab
