#pragma once

namespace ab {

// Mixer levels are in decibels: 0 dB plays a sound as recorded, -6 dB at about half the
// amplitude, and kSilent (-80 dB) or below is silence. Levels above kMax are cut to kMax.
class Decibels {
public:
    static constexpr float kSilent = -80.f;
    static constexpr float kMax = 20.f;

    // Amplitude factor (0 at kSilent and below, 10^(dB/20) otherwise, at most 10).
    static float ToGain(float db);
    // Decibels of an amplitude factor (kSilent for 0 and below, at most kMax).
    static float FromGain(float gain);
};

}  // namespace ab
