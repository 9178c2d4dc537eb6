#pragma once

#include <string>
#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/audio/Envelope.h"
#include "platform/core/Rng.h"

namespace ab {

// A mono buffer that notes and noises are mixed into, then turned into a clip: the small
// synthesiser that makes every sound of the game at start-up. Times in seconds, frequencies in
// Hz; a frequency sweep glides exponentially from `from` to `to` over the note's duration.
// In a looping buffer the tail of a note that runs past the end wraps to the start, so music
// loops without a seam.
class SynthBuffer {
public:
    enum class Wave { Sine, Square, Saw, Triangle };

    SynthBuffer(int sampleRate, float seconds, bool looping = false);

    int sampleRate() const { return sampleRate_; }
    float seconds() const {
        return static_cast<float>(samples_.size()) / static_cast<float>(sampleRate_);
    }
    const std::vector<float>& samples() const { return samples_; }

    // A tone; `lowpassHz` > 0 softens it with a one-pole filter.
    void Tone(float start, float duration, float from, float to, Wave wave, float gain,
              const Envelope& env, float lowpassHz = 0.f);
    // Noise through a low-pass gliding from `lowFrom` to `lowTo` Hz, then a high-pass at
    // `highHz` (0 = none): thuds, whooshes, hats.
    void Noise(float start, float duration, float gain, const Envelope& env, float lowFrom,
               float lowTo, float highHz, Rng& rng);
    // Scales so the loudest sample is `peak` (a silent buffer stays silent).
    void Normalize(float peak);

    ClipPtr ToClip(std::string name) const;

    static float Midi(int note);  // equal temperament, A4 = note 69 = 440 Hz

private:
    void Add(long index, float value);
    float Sweep(float from, float to, float t, float duration) const;

    int sampleRate_;
    bool looping_;
    std::vector<float> samples_;
};

}  // namespace ab
