/*
 * Builds sounds by summing synthesised layers into one float buffer. Tone and Noise each compute a
 * run of samples, shape it with an envelope and mix it in through Add, which decides what happens
 * beyond the buffer's ends. Normalize rescales the whole mix, so it belongs after the last layer,
 * and ToClip copies the samples, leaving the buffer usable.
 */
#include "platform/audio/SynthBuffer.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/core/Mathf.h"

namespace ab {
namespace {

constexpr float kTwoPi = 2.f * std::numbers::pi_v<float>;
constexpr long kControlInterval = 16;  // samples between updates of gliding pitch and filters

float WaveAt(SynthBuffer::Wave w, float phase) {  // phase in 0..1
    switch (w) {
        case SynthBuffer::Wave::Sine:
            return Mathf::Sin(kTwoPi * phase);
        case SynthBuffer::Wave::Square:
            return phase < 0.5f ? 1.f : -1.f;
        case SynthBuffer::Wave::Saw:
            return 2.f * phase - 1.f;
        case SynthBuffer::Wave::Triangle:
            // Runs from -1 at phase 0 up to 1 at 0.5 and back to -1.
            return 1.f - 4.f * std::abs(phase - 0.5f);
    }
    return 0.f;
}

// The coefficient of a one-pole low-pass at `hz`.
float PoleFor(float hz, int rate) {
    // The 1 Hz floor keeps the coefficient above 0; at 0 the filter would never move.
    return 1.f - Mathf::Exp(-kTwoPi * std::max(hz, 1.f) / static_cast<float>(rate));
}

}  // namespace

SynthBuffer::SynthBuffer(int sampleRate, float seconds, bool looping)
    : sampleRate_(sampleRate),
      looping_(looping),
      samples_(static_cast<size_t>(std::max(0.f, seconds) * static_cast<float>(sampleRate) + 0.5f),
               0.f) {}

float SynthBuffer::Midi(int note) {
    // Each 12 notes double the frequency: 69 gives 440 Hz, 81 gives 880.
    return 440.f * Mathf::Pow(2.f, static_cast<float>(note - 69) / 12.f);
}

void SynthBuffer::Add(long i, float v) {
    const long n = static_cast<long>(samples_.size());
    if (n == 0) return;
    // In C++ the remainder keeps the sign of i, hence the second step: with n = 100, -1 becomes
    // 99. Wrapping lets a note's tail run on into the loop's start; without looping it is cut off.
    if (looping_) i = ((i % n) + n) % n;
    if (i >= 0 && i < n) samples_[static_cast<size_t>(i)] += v;
}

float SynthBuffer::Sweep(float from, float to, float t, float duration) const {
    if (duration <= 0.f || from <= 0.f || to <= 0.f) return from;
    const float k = std::clamp(t / duration, 0.f, 1.f);
    // Geometric, so equal times cover equal musical intervals: 800 to 200 Hz passes 400 at the
    // midpoint.
    return from * Mathf::Pow(to / from, k);
}

void SynthBuffer::Tone(float start, float duration, float from, float to, Wave wave, float gain,
                       const Envelope& env, float lowpassHz) {
    const float rate = static_cast<float>(sampleRate_);
    const long first = std::lround(start * rate);
    // Covers the envelope's full length, not just `duration`, so the release is not cut short.
    const long count = std::lround(env.Length(duration) * rate);
    // A pole of 1 makes the filter output equal its input, which turns filtering off.
    const float pole = lowpassHz > 0.f ? PoleFor(lowpassHz, sampleRate_) : 1.f;
    const float invRate = 1.f / rate;
    float hz = from;
    float phase = 0.f, filtered = 0.f;
    for (long k = 0; k < count; ++k) {
        const float t = static_cast<float>(k) / rate;
        // The pitch changes slowly: a fresh sweep value every few samples is plenty.
        if (k % kControlInterval == 0) hz = Sweep(from, to, t, duration);
        // Phase is accumulated, not computed from t, so a gliding pitch causes no jumps in the
        // wave.
        phase += hz * invRate;
        if (phase >= 1.f) phase -= std::floor(phase);
        filtered += pole * (WaveAt(wave, phase) - filtered);
        Add(first + k, filtered * gain * env.At(t, duration));
    }
}

void SynthBuffer::Noise(float start, float duration, float gain, const Envelope& env, float lowFrom,
                        float lowTo, float highHz, Rng& rng) {
    const float rate = static_cast<float>(sampleRate_);
    const long first = std::lround(start * rate);
    const long count = std::lround(env.Length(duration) * rate);
    const float highPole = highHz > 0.f ? PoleFor(highHz, sampleRate_) : 0.f;
    float low = 0.f, lowOfLow = 0.f, lowPole = 0.f;
    for (long k = 0; k < count; ++k) {
        const float t = static_cast<float>(k) / rate;
        if (k % kControlInterval == 0)
            lowPole = PoleFor(Sweep(lowFrom, lowTo, t, duration), sampleRate_);
        low += lowPole * (rng.Range(-1.f, 1.f) - low);
        lowOfLow += highPole * (low - lowOfLow);
        // Subtracting the slower low-pass removes the content below highHz, leaving a band between
        // the two cutoffs.
        const float shaped = highHz > 0.f ? low - lowOfLow : low;
        Add(first + k, shaped * gain * env.At(t, duration));
    }
}

void SynthBuffer::Normalize(float peak) {
    float loudest = 0.f;
    for (float s : samples_)
        loudest = std::max(loudest, std::abs(s));
    // A silent buffer stays as it is, which avoids dividing by zero.
    if (loudest <= 0.f) return;
    const float k = peak / loudest;
    for (float& s : samples_)
        s *= k;
}

ClipPtr SynthBuffer::ToClip(std::string name) const {
    return std::make_shared<const AudioClip>(std::move(name), sampleRate_, samples_);
}

}  // namespace ab
