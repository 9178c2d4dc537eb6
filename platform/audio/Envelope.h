#pragma once

namespace ab {

// The loudness shape of one synthesised note, in seconds: a linear rise over `attack` to full
// level, a fall over `decay` to `sustain` (0..1) held until the note is let go, then a linear
// fade over `release`. A held note is let go when its duration ends; a struck one (sustain 0)
// rings out its decay even when its duration is shorter.
struct Envelope {
    float attack = 0.005f;
    float decay = 0.05f;
    float sustain = 1.f;
    float release = 0.05f;

    // Level 0..1 at `t` seconds into a note of `duration` seconds.
    float At(float t, float duration) const;
    // When the note is let go, and when it has faded out.
    float ReleaseTime(float duration) const;
    float Length(float duration) const { return ReleaseTime(duration) + release; }

    // A struck sound: instant rise, fall to silence over `decay`.
    static Envelope Percussive(float decay) { return Envelope{0.001f, decay, 0.f, 0.f}; }
};

}  // namespace ab
