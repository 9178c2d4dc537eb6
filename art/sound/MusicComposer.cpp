/*
 * Writes two four-bar loops into a sample buffer. Each function walks its chord table bar by bar,
 * derives bass and upper voices from the chord's notes by octave shifts, and places them at times
 * computed from the beat length. The finished mix is normalised once and turned into a clip. The
 * bars have to add up to the buffer's length, so tempo, chord count and the length constants
 * change together.
 */
#include "art/sound/MusicComposer.h"

#include <array>

#include "platform/audio/SynthBuffer.h"

namespace ab {
namespace {

using Wave = SynthBuffer::Wave;
using Chord = std::array<int, 3>;  // MIDI notes
constexpr float kMusicPeak = 0.7f;

float Hz(int note) {
    return SynthBuffer::Midi(note);
}

// Start and end frequency are the same, so the pitch holds steady for the whole note.
void Note(SynthBuffer& b, float start, float length, int note, Wave wave, float gain,
          const Envelope& env, float lowpass = 0.f) {
    b.Tone(start, length, Hz(note), Hz(note), wave, gain, env, lowpass);
}

}  // namespace

ClipPtr MusicComposer::Lobby(int rate) {
    constexpr float kBeat = 0.5f;  // 120 beats a minute
    constexpr float kBar = 4 * kBeat;
    const std::array<Chord, 4> chords{{{57, 60, 64}, {53, 57, 60}, {55, 60, 64}, {55, 59, 62}}};
    SynthBuffer b(rate, kLobbySeconds, /*looping=*/true);
    const Envelope pad{0.35f, 0.3f, 0.8f, 0.5f};
    const Envelope pluck = Envelope::Percussive(0.35f);
    const Envelope bass{0.01f, 0.2f, 0.6f, 0.1f};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const float t0 = kBar * static_cast<float>(bar);
        const Chord& c = chords[bar];
        // For the A at 220 Hz the two saws lie 0.6% apart, which is a beat of about 1.3 Hz.
        for (int n : c) {
            // Two slightly detuned saws make the pad breathe.
            b.Tone(t0, kBar - 0.2f, Hz(n) * 0.997f, Hz(n) * 0.997f, Wave::Saw, 0.08f, pad, 900.f);
            b.Tone(t0, kBar - 0.2f, Hz(n) * 1.003f, Hz(n) * 1.003f, Wave::Saw, 0.08f, pad, 900.f);
        }
        // The bass takes the first listed note two octaves down: 57 becomes 33, or 55 Hz. In the C
        // bar that note is G, because the chord is written 55, 60, 64.
        for (int beat = 0; beat < 4; ++beat)
            Note(b, t0 + kBeat * static_cast<float>(beat), kBeat * 0.8f, c[0] - 24, Wave::Triangle,
                 0.35f, bass);
        // Eight notes 0.25 s apart fill the 2 s bar. The first chord gives 69, 72, 76, 72, 81, 76,
        // 72, 76.
        const int arp[] = {c[0] + 12, c[1] + 12, c[2] + 12, c[1] + 12,
                           c[0] + 24, c[2] + 12, c[1] + 12, c[2] + 12};
        for (int i = 0; i < 8; ++i)
            Note(b, t0 + kBeat * 0.5f * static_cast<float>(i), 0.05f, arp[i], Wave::Triangle, 0.12f,
                 pluck);
    }
    b.Normalize(kMusicPeak);
    return b.ToClip("music_lobby");
}

ClipPtr MusicComposer::Battle(int rate, Rng& rng) {
    constexpr float kBeat = 0.4f;  // 150 beats a minute
    constexpr float kBar = 4 * kBeat;
    const std::array<Chord, 4> chords{{{52, 55, 59}, {48, 52, 55}, {50, 54, 57}, {47, 51, 54}}};
    SynthBuffer b(rate, kBattleSeconds, /*looping=*/true);
    const Envelope stab{0.002f, 0.08f, 0.3f, 0.05f};
    const Envelope bass{0.003f, 0.1f, 0.5f, 0.03f};
    for (size_t bar = 0; bar < chords.size(); ++bar) {
        const float t0 = kBar * static_cast<float>(bar);
        const Chord& c = chords[bar];
        for (int beat = 0; beat < 4; ++beat) {
            const float t = t0 + kBeat * static_cast<float>(beat);
            // Beats 0 and 2 take the kick and 1 and 3 the snare, except the loop's last beat, at
            // 6.0 s. The test names bar 3 outright, so it depends on there being four chords.
            if (beat % 2 == 0 || (bar == 3 && beat == 3)) {  // kick, with a push into the loop
                b.Tone(t, 0.1f, 150.f, 45.f, Wave::Sine, 0.9f, Envelope::Percussive(0.22f));
            } else {  // snare: a tone under a burst of noise
                b.Tone(t, 0.05f, 210.f, 180.f, Wave::Triangle, 0.3f, Envelope::Percussive(0.1f));
                b.Noise(t, 0.02f, 0.6f, Envelope::Percussive(0.16f), 7000.f, 4000.f, 900.f, rng);
            }
            for (int half = 0; half < 2; ++half)  // closed hats on every eighth
                b.Noise(t + kBeat * 0.5f * static_cast<float>(half), 0.005f, 0.25f,
                        Envelope::Percussive(0.04f), 12000.f, 12000.f, 6000.f, rng);
            for (int half = 0; half < 2; ++half)  // driving eighth-note bass
                Note(b, t + kBeat * 0.5f * static_cast<float>(half), kBeat * 0.4f, c[0] - 12,
                     Wave::Square, 0.18f, bass, 700.f);
            // The stabs land half a beat after beats 1 and 3, at 0.6 s and 1.4 s into each bar.
            if (beat % 2 == 1)  // off-beat chord stabs
                for (int n : c)
                    Note(b, t + kBeat * 0.5f, 0.08f, n + 12, Wave::Saw, 0.07f, stab, 2500.f);
        }
    }
    b.Normalize(kMusicPeak);
    return b.ToClip("music_battle");
}

}  // namespace ab
