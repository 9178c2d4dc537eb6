/*
 * Builds each short sound by layering tones and noise bursts in a buffer of fixed length, then
 * passing it to Finish for levelling and naming. Layers are placed by start time in seconds, and
 * most of them glide from one frequency to another. Variants differ mainly through Detune, and the
 * recipes with noise also draw fresh values from the caller's generator on each call. Recipes
 * without a generator give the same result for the same arguments.
 */
#include "art/sound/SoundEffects.h"

#include <string>

#include "platform/audio/SynthBuffer.h"

namespace ab {
namespace {

using Wave = SynthBuffer::Wave;
constexpr float kSfxPeak = 0.8f;  // headroom for several sounds at once

// Clip names count from 1 while variants count from 0, so variant 0 of "step" becomes "step_1".
std::string Named(const char* base, int variant) {
    return std::string(base) + "_" + std::to_string(variant + 1);
}

// A few per cent of pitch per variant, alternating up and down.
float Detune(int variant) {
    // The integer division makes the offset grow every second variant: 0, 1, 2, 3 give 1.00, 0.94,
    // 1.06, 0.88. Variant 0 is thus the recipe's plain pitch.
    return 1.f + 0.06f * static_cast<float>((variant % 2 == 0 ? 1 : -1) * ((variant + 1) / 2));
}

// Levelling comes last, once the layers are summed, so the gains inside a recipe set the balance
// between its layers. The buffer is changed in place.
ClipPtr Finish(SynthBuffer& b, std::string name) {
    b.Normalize(kSfxPeak);
    return b.ToClip(std::move(name));
}

}  // namespace

ClipPtr SoundEffects::Step(int rate, int v, Rng& rng) {
    SynthBuffer b(rate, 0.14f);
    // Only the starting frequencies are detuned; the layers fall to the same 300 and 60 Hz in each
    // variant.
    b.Noise(0.f, 0.01f, 0.9f, Envelope::Percussive(0.09f), 900.f * Detune(v), 300.f, 60.f, rng);
    b.Tone(0.f, 0.01f, 110.f * Detune(v), 60.f, Wave::Sine, 0.6f, Envelope::Percussive(0.08f));
    return Finish(b, Named("step", v));
}

ClipPtr SoundEffects::Swing(int rate, int v, Rng& rng) {
    SynthBuffer b(rate, 0.32f);
    // Air: band-limited noise whose brightness rises and falls with the blade's speed.
    const Envelope whoosh{0.08f, 0.2f, 0.f, 0.f};
    b.Noise(0.f, 0.14f, 1.f, whoosh, 400.f * Detune(v), 3200.f * Detune(v), 250.f, rng);
    // The second burst starts when the first ends, at 0.14 s, and at the same 3200 Hz times
    // Detune, so the brightness turns round without a jump. Change both values together.
    b.Noise(0.14f, 0.14f, 0.6f, Envelope::Percussive(0.15f), 3200.f * Detune(v), 500.f, 250.f, rng);
    return Finish(b, Named("swing", v));
}

ClipPtr SoundEffects::Hit(int rate, int v, Rng& rng) {
    SynthBuffer b(rate, 0.25f);
    // The noise is the impact itself and is not detuned; variants differ in the two falling tones
    // below it and in the random values drawn.
    b.Noise(0.f, 0.01f, 1.f, Envelope::Percussive(0.06f), 5000.f, 1200.f, 200.f, rng);
    b.Tone(0.f, 0.12f, 190.f * Detune(v), 55.f, Wave::Sine, 0.9f, Envelope::Percussive(0.18f));
    b.Tone(0.f, 0.05f, 520.f * Detune(v), 300.f, Wave::Triangle, 0.3f, Envelope::Percussive(0.05f));
    return Finish(b, Named("hit", v));
}

ClipPtr SoundEffects::ChestHit(int rate, int v, Rng& rng) {
    SynthBuffer b(rate, 0.2f);
    // A knock on wood: two inharmonic partials and a short scrape.
    b.Tone(0.f, 0.01f, 230.f * Detune(v), 210.f, Wave::Sine, 0.8f, Envelope::Percussive(0.14f));
    // Both partials start with the same Detune factor, which keeps their starting ratio at about
    // 2.65 in each variant.
    b.Tone(0.f, 0.01f, 610.f * Detune(v), 590.f, Wave::Sine, 0.4f, Envelope::Percussive(0.07f));
    b.Noise(0.f, 0.01f, 0.5f, Envelope::Percussive(0.04f), 2500.f, 1500.f, 400.f, rng);
    return Finish(b, Named("chest_hit", v));
}

ClipPtr SoundEffects::ChestOpen(int rate, Rng& rng) {
    SynthBuffer b(rate, 1.0f);
    b.Noise(0.f, 0.15f, 0.6f, Envelope{0.02f, 0.1f, 0.3f, 0.1f}, 700.f, 1400.f, 300.f, rng);
    const int notes[] = {84, 88, 91, 96};  // C6 E6 G6 C7: a little fanfare of bells
    // The bells enter at 0.12, 0.21, 0.30 and 0.39 s, each while the earlier ones still ring. The
    // first waits until the opening noise is well under way.
    for (int i = 0; i < 4; ++i)
        b.Tone(0.12f + 0.09f * static_cast<float>(i), 0.02f, SynthBuffer::Midi(notes[i]),
               SynthBuffer::Midi(notes[i]), Wave::Sine, 0.5f, Envelope::Percussive(0.5f));
    // The name is written out because there is no variant argument; it matches what Named gives
    // for variant 0.
    return Finish(b, "chest_open_1");
}

ClipPtr SoundEffects::Death(int rate, int v, Rng& rng) {
    SynthBuffer b(rate, 1.0f);
    // The long downward slide carries the sound, and its low-pass of 1200 Hz dulls the saw's upper
    // harmonics.
    b.Tone(0.f, 0.7f, 320.f * Detune(v), 55.f, Wave::Saw, 0.6f, Envelope{0.01f, 0.3f, 0.6f, 0.25f},
           1200.f);
    b.Noise(0.f, 0.25f, 0.5f, Envelope::Percussive(0.4f), 1500.f, 200.f, 80.f, rng);
    return Finish(b, Named("death", v));
}

ClipPtr SoundEffects::DamageRune(int rate, Rng& rng) {
    SynthBuffer b(rate, 0.7f);
    // A growling rise: a low power chord swelling, with grit.
    for (int n : {45, 52, 57})
        b.Tone(0.f, 0.45f, SynthBuffer::Midi(n), SynthBuffer::Midi(n + 5), Wave::Square, 0.3f,
               Envelope{0.05f, 0.2f, 0.7f, 0.2f}, 1800.f);
    b.Noise(0.f, 0.4f, 0.2f, Envelope{0.1f, 0.3f, 0.f, 0.f}, 600.f, 3000.f, 300.f, rng);
    return Finish(b, "rune_damage");
}

ClipPtr SoundEffects::HasteRune(int rate) {
    SynthBuffer b(rate, 0.6f);
    // Each blip slides up two semitones and the next begins one higher: 72 to 74, 75 to 77, and so
    // on to 87 to 89. The last starts at 0.30 s.
    for (int i = 0; i < 6; ++i)  // fast rising blips
        b.Tone(0.06f * static_cast<float>(i), 0.04f, SynthBuffer::Midi(72 + 3 * i),
               SynthBuffer::Midi(74 + 3 * i), Wave::Triangle, 0.6f, Envelope::Percussive(0.12f));
    return Finish(b, "rune_haste");
}

ClipPtr SoundEffects::HealRune(int rate) {
    SynthBuffer b(rate, 1.1f);
    for (int n : {72, 76, 79, 83})  // a soft major-seventh chord with a shimmer on top
        b.Tone(0.f, 0.5f, SynthBuffer::Midi(n), SynthBuffer::Midi(n), Wave::Sine, 0.35f,
               Envelope{0.12f, 0.2f, 0.7f, 0.45f});
    // The shimmer enters 0.2 s after the chord and at a lower gain, sliding up a whole tone.
    b.Tone(0.2f, 0.3f, SynthBuffer::Midi(96), SynthBuffer::Midi(98), Wave::Sine, 0.15f,
           Envelope{0.05f, 0.1f, 0.5f, 0.3f});
    return Finish(b, "rune_heal");
}

ClipPtr SoundEffects::Click(int rate) {
    SynthBuffer b(rate, 0.04f);
    b.Tone(0.f, 0.003f, 2100.f, 1800.f, Wave::Sine, 1.f, Envelope::Percussive(0.025f));
    return Finish(b, "click");
}

ClipPtr SoundEffects::Play(int rate) {
    SynthBuffer b(rate, 0.3f);
    b.Tone(0.f, 0.07f, SynthBuffer::Midi(76), SynthBuffer::Midi(76), Wave::Square, 0.4f,
           Envelope{0.003f, 0.05f, 0.5f, 0.03f}, 3000.f);
    // The second note is a fifth higher and starts 0.01 s after the first one's 0.07 s length is
    // over.
    b.Tone(0.08f, 0.12f, SynthBuffer::Midi(83), SynthBuffer::Midi(83), Wave::Square, 0.4f,
           Envelope{0.003f, 0.05f, 0.5f, 0.08f}, 3000.f);
    return Finish(b, "play");
}

ClipPtr SoundEffects::SelectMode(int rate, Rng& rng) {
    SynthBuffer b(rate, 0.6f);
    // Each note of the chord slides up a full octave, so the frequencies double together.
    for (int n : {60, 64, 67, 72})
        b.Tone(0.f, 0.25f, SynthBuffer::Midi(n), SynthBuffer::Midi(n + 12), Wave::Saw, 0.2f,
               Envelope{0.02f, 0.15f, 0.6f, 0.2f}, 2500.f);
    b.Noise(0.f, 0.3f, 0.3f, Envelope{0.15f, 0.15f, 0.f, 0.f}, 800.f, 6000.f, 500.f, rng);
    return Finish(b, "select_mode");
}

ClipPtr SoundEffects::SelectCharacter(int rate, int v) {
    SynthBuffer b(rate, 0.4f);
    // Here variants move by a whole tone instead of using Detune: 0 plays 67 and 74, 1 plays 69
    // and 76. Higher numbers repeat these two by parity.
    const int root = v % 2 == 0 ? 67 : 69;
    b.Tone(0.f, 0.02f, SynthBuffer::Midi(root), SynthBuffer::Midi(root), Wave::Triangle, 0.6f,
           Envelope::Percussive(0.3f));
    b.Tone(0.06f, 0.02f, SynthBuffer::Midi(root + 7), SynthBuffer::Midi(root + 7), Wave::Triangle,
           0.5f, Envelope::Percussive(0.3f));
    return Finish(b, Named("select_character", v));
}

ClipPtr SoundEffects::SelectWeapon(int rate, int v) {
    SynthBuffer b(rate, 0.6f);
    // Steel: inharmonic partials ringing out.
    const float base = 880.f * Detune(v);
    // Higher partials are quieter and die sooner, both in proportion to 1 / ratio: at 2.76 the
    // gain is about 0.14 and the decay 0.18 s. The highest reaches 4752 Hz for variant 0, which
    // the sample rate has to accommodate.
    for (float ratio : {1.f, 2.76f, 5.4f})
        b.Tone(0.f, 0.01f, base * ratio, base * ratio, Wave::Sine, 0.4f / ratio,
               Envelope::Percussive(0.5f / ratio));
    return Finish(b, Named("select_weapon", v));
}

ClipPtr SoundEffects::Upgrade(int rate) {
    SynthBuffer b(rate, 0.9f);
    const int notes[] = {60, 64, 67, 72, 76};
    for (int i = 0; i < 5; ++i)
        b.Tone(0.07f * static_cast<float>(i), 0.08f, SynthBuffer::Midi(notes[i]),
               SynthBuffer::Midi(notes[i]), Wave::Square, 0.3f,
               Envelope{0.003f, 0.06f, 0.4f, 0.25f}, 2800.f);
    // The high note comes at 0.35 s, exactly where a sixth step of the 0.07 s arpeggio would fall.
    b.Tone(0.35f, 0.2f, SynthBuffer::Midi(96), SynthBuffer::Midi(96), Wave::Sine, 0.2f,
           Envelope{0.01f, 0.1f, 0.5f, 0.3f});
    return Finish(b, "upgrade");
}

}  // namespace ab
