#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "platform/audio/AudioClip.h"

namespace ab {

// The two groups a sound plays in; each has one exposed level.
enum class MixGroup { Sounds, Music };

// A playing voice, valid until it ends or is stopped (then every call on it does nothing).
struct VoiceHandle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;  // 0 = no voice
    bool valid() const { return generation != 0; }
};

// A small software mixer: up to kMaxVoices clips at once (at most kMaxCopiesPerClip of any one
// clip: a further copy takes over the oldest), each with its own gain (0..) and stereo balance
// (-1 left .. 1 right; 0 plays both sides at full level), summed into stereo and multiplied by
// its group's level. One-shot sounds (the Sounds group, not looping) share a budget of
// kSoundVoices: when it is spent, a new sound takes the place of the quietest one playing (the
// farthest, for positioned sounds, whose gain falls with distance) if it is at least as loud,
// and is dropped otherwise, so a crowded fight keeps the nearest and loudest blows audible
// instead of piling every distant one into the limiter. The master bus then takes kHeadroomDb off
// and runs a peak limiter (instant attack, kLimiterReleaseSeconds release) so no sample goes above
// kCeilingDb: a crowd of simultaneous hits gets quieter instead of clipping. The groups' levels are
// the exposed parameters "Sounds" and "Music", in decibels (see Decibels; -80 dB is silent). Clips
// at another sample rate are resampled on the fly. Single-threaded: the audio system feeds the
// output device from the main loop.
class AudioMixer {
public:
    static constexpr int kMaxVoices = 48;
    static constexpr int kSoundVoices = 14;  // one-shot sounds heard at once
    static constexpr int kChannels = 2;
    static constexpr int kMaxCopiesPerClip = 4;
    static constexpr float kHeadroomDb = -3.f;              // master gain before the limiter
    static constexpr float kCeilingDb = -1.f;               // no output sample above this
    static constexpr float kLimiterReleaseSeconds = 0.15f;  // gain recovery after a peak

    explicit AudioMixer(int sampleRate = 48000);
    int sampleRate() const { return sampleRate_; }

    // The exposed levels by name; false (and nothing changes) for an unknown name.
    bool SetFloat(std::string_view name, float db);
    bool GetFloat(std::string_view name, float& db) const;
    void SetLevel(MixGroup group, float db);
    float Level(MixGroup group) const;  // dB

    // Starts `clip` from its beginning. When kMaxCopiesPerClip copies of that clip already play,
    // the oldest of them gives way; a one-shot sound beyond the budget of kSoundVoices takes the
    // place of the quietest (then oldest) one that is not louder than it, or is refused; when
    // every voice is busy the oldest one-shot does; a full mixer of loops refuses (invalid
    // handle). A null or empty clip is refused.
    VoiceHandle Play(ClipPtr clip, MixGroup group, float gain = 1.f, float pan = 0.f,
                     bool loop = false);
    void Stop(VoiceHandle voice);
    void StopAll();
    bool IsPlaying(VoiceHandle voice) const;
    void SetGain(VoiceHandle voice, float gain);
    void SetPan(VoiceHandle voice, float pan);
    // Seconds into the clip (0 for no voice).
    float Position(VoiceHandle voice) const;
    int activeVoices() const;

    // Renders `frames` stereo frames (interleaved left, right) into `out` and advances every
    // voice; a one-shot voice ends when its clip does.
    void Mix(float* out, int frames);

private:
    struct Voice {
        ClipPtr clip;
        double position = 0;  // in clip frames
        double step = 1;      // clip frames per output frame
        float gain = 1;
        float pan = 0;
        MixGroup group = MixGroup::Sounds;
        bool loop = false;
        std::uint32_t generation = 0;
        std::uint64_t startOrder = 0;
    };
    Voice* Find(VoiceHandle h);
    const Voice* Find(VoiceHandle h) const;
    static bool IsBudgeted(const Voice& v) {
        return v.clip && !v.loop && v.group == MixGroup::Sounds;
    }
    // When the budget of one-shot sounds is spent: the quietest of them (the oldest of equals).
    // Nullptr while there is room.
    Voice* QuietestOverBudget();

    void Limit(float* out, int frames);

    int sampleRate_;
    float limiterPeak_ = 0.f;  // the limiter's envelope, linear
    std::array<float, 2> levelsDb_{0.f, 0.f};
    std::array<Voice, kMaxVoices> voices_{};
    std::uint32_t nextGeneration_ = 1;
    std::uint64_t nextOrder_ = 1;
};

}  // namespace ab
