/*
 * Turns a fixed array of voices into one stereo stream. Play claims a slot and stamps it with a
 * fresh generation, and every call that takes a handle goes through Find, so a handle whose slot
 * was cleared or reused resolves to nothing. A null clip marks a free slot, and assigning Voice{}
 * is how a voice ends. Mix adds the voices into the caller's buffer and passes it to Limit, whose
 * envelope carries over from one call to the next.
 */
#include "platform/audio/AudioMixer.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/Decibels.h"
#include "platform/core/Mathf.h"

namespace ab {
namespace {

constexpr std::string_view kSoundsLevel = "Sounds";
constexpr std::string_view kMusicLevel = "Music";

// Index shared by levelsDb_ and the groupGain array in Mix, so both must keep Sounds at 0 and
// Music at 1.
size_t Slot(MixGroup g) {
    return g == MixGroup::Music ? 1 : 0;
}

}  // namespace

AudioMixer::AudioMixer(int sampleRate) : sampleRate_(sampleRate > 0 ? sampleRate : 48000) {}

bool AudioMixer::SetFloat(std::string_view name, float db) {
    if (name == kSoundsLevel)
        SetLevel(MixGroup::Sounds, db);
    else if (name == kMusicLevel)
        SetLevel(MixGroup::Music, db);
    else
        return false;
    return true;
}

bool AudioMixer::GetFloat(std::string_view name, float& db) const {
    if (name == kSoundsLevel)
        db = Level(MixGroup::Sounds);
    else if (name == kMusicLevel)
        db = Level(MixGroup::Music);
    else
        return false;
    return true;
}

void AudioMixer::SetLevel(MixGroup group, float db) {
    // NaN compares false with both bounds, so clamp cannot be relied on to replace it; it is
    // mapped to silence first.
    levelsDb_[Slot(group)] =
        std::isnan(db) ? Decibels::kSilent : std::clamp(db, Decibels::kSilent, Decibels::kMax);
}

float AudioMixer::Level(MixGroup group) const {
    return levelsDb_[Slot(group)];
}

AudioMixer::Voice* AudioMixer::QuietestOverBudget() {
    int sounds = 0;
    Voice* quietest = nullptr;
    for (Voice& v : voices_) {
        if (!IsBudgeted(v)) continue;
        ++sounds;
        if (!quietest || v.gain < quietest->gain ||
            (v.gain == quietest->gain && v.startOrder < quietest->startOrder))
            quietest = &v;
    }
    return sounds >= kSoundVoices ? quietest : nullptr;
}

VoiceHandle AudioMixer::Play(ClipPtr clip, MixGroup group, float gain, float pan, bool loop) {
    if (!clip || clip->frames() == 0 || clip->sampleRate() <= 0) return {};
    gain = std::max(0.f, gain);
    Voice* slot = nullptr;
    int copies = 0;
    Voice* oldestCopy = nullptr;
    for (Voice& v : voices_)
        if (v.clip == clip) {
            ++copies;
            if (!oldestCopy || v.startOrder < oldestCopy->startOrder) oldestCopy = &v;
        }
    // Copies are counted across both groups, loops included. Taking over a copy skips the loudness
    // test below, so a quiet repeat may cut off a louder one.
    if (copies >= kMaxCopiesPerClip) slot = oldestCopy;  // the same sound stacked adds only noise
    const bool budgeted = !loop && group == MixGroup::Sounds;
    if (!slot && budgeted)
        if (Voice* quietest = QuietestOverBudget()) {
            // Equal gain wins the slot: with the quietest at 0.2, a new sound at 0.2 replaces it
            // and one at 0.1 is dropped. Group levels play no part here.
            if (quietest->gain > gain) return {};  // quieter than every sound heard now
            slot = quietest;
        }
    if (!slot)
        for (Voice& v : voices_)
            if (!v.clip) {
                slot = &v;
                break;
            }
    // Loops are passed over, so slot stays null when all voices loop and the caller gets an
    // invalid handle.
    if (!slot)  // all busy: the oldest one-shot gives way
        for (Voice& v : voices_)
            if (!v.loop && (!slot || v.startOrder < slot->startOrder)) slot = &v;
    if (!slot) return {};
    *slot = Voice{};
    // A 24000 Hz clip in a 48000 Hz mixer steps 0.5, so each clip frame spans two output frames.
    // This has to precede the next line, which moves `clip` away.
    slot->step = static_cast<double>(clip->sampleRate()) / sampleRate_;
    slot->clip = std::move(clip);
    slot->gain = gain;
    slot->pan = std::clamp(pan, -1.f, 1.f);
    slot->group = group;
    slot->loop = loop;
    slot->generation = nextGeneration_++;
    // Generation 0 means no voice, so the counter skips it when it wraps.
    if (nextGeneration_ == 0) nextGeneration_ = 1;
    slot->startOrder = nextOrder_++;
    return VoiceHandle{static_cast<std::uint32_t>(slot - voices_.data()), slot->generation};
}

AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) {
    if (!h.valid() || h.index >= voices_.size()) return nullptr;
    Voice& v = voices_[h.index];
    return v.clip && v.generation == h.generation ? &v : nullptr;
}

const AudioMixer::Voice* AudioMixer::Find(VoiceHandle h) const {
    return const_cast<AudioMixer*>(this)->Find(h);
}

void AudioMixer::Stop(VoiceHandle h) {
    if (Voice* v = Find(h)) *v = Voice{};
}

void AudioMixer::StopAll() {
    for (Voice& v : voices_)
        v = Voice{};
}

bool AudioMixer::IsPlaying(VoiceHandle h) const {
    return Find(h) != nullptr;
}

void AudioMixer::SetGain(VoiceHandle h, float gain) {
    if (Voice* v = Find(h)) v->gain = std::max(0.f, gain);
}

void AudioMixer::SetPan(VoiceHandle h, float pan) {
    if (Voice* v = Find(h)) v->pan = std::clamp(pan, -1.f, 1.f);
}

float AudioMixer::Position(VoiceHandle h) const {
    const Voice* v = Find(h);
    // The position counts clip frames, hence the clip's own rate and not the mixer's. Play refuses
    // rates of 0 or less, so the divisor is positive.
    return v ? static_cast<float>(v->position / v->clip->sampleRate()) : 0.f;
}

int AudioMixer::activeVoices() const {
    return static_cast<int>(std::count_if(voices_.begin(), voices_.end(),
                                          [](const Voice& v) { return v.clip != nullptr; }));
}

void AudioMixer::Mix(float* out, int frames) {
    if (frames <= 0) return;
    std::fill(out, out + static_cast<size_t>(frames) * kChannels, 0.f);
    // Converted once per call, so a changed level applies from the next Mix on.
    const std::array<float, 2> groupGain{Decibels::ToGain(levelsDb_[0]),
                                         Decibels::ToGain(levelsDb_[1])};
    for (Voice& v : voices_) {
        if (!v.clip) continue;
        const std::vector<float>& s = v.clip->samples();
        const double length = static_cast<double>(s.size());
        const float g = v.gain * groupGain[Slot(v.group)];
        // Balance only lowers the far side: pan 0.5 gives left 0.5 and right 1, times g.
        const float left = g * std::min(1.f, 1.f - v.pan);
        const float right = g * std::min(1.f, 1.f + v.pan);
        for (int f = 0; f < frames; ++f) {
            if (v.position >= length) {
                if (!v.loop) break;
                // fmod instead of one subtraction, because a step can exceed the length of a very
                // short clip. Play refuses empty clips, so length is above 0.
                v.position = std::fmod(v.position, length);
            }
            // Linear interpolation between neighbouring clip frames (wrapping for loops).
            const auto i = static_cast<size_t>(v.position);
            const float frac = static_cast<float>(v.position - static_cast<double>(i));
            // The last frame of a one-shot has no successor and blends with itself, while a loop
            // blends into its first frame.
            const size_t j = i + 1 < s.size() ? i + 1 : (v.loop ? 0 : i);
            const float x = s[i] + (s[j] - s[i]) * frac;
            out[2 * f] += x * left;
            out[2 * f + 1] += x * right;
            v.position += v.step;
        }
        // Frees the slot in the same call that reaches the end, so IsPlaying is false as soon as
        // Mix returns.
        if (!v.loop && v.position >= length) v = Voice{};
    }
    // Runs even when no voice plays, which lets the envelope decay through silence.
    Limit(out, frames);
}

void AudioMixer::Limit(float* out, int frames) {
    const float headroom = Decibels::ToGain(kHeadroomDb);
    const float ceiling = Decibels::ToGain(kCeilingDb);
    // The envelope falls by 60 dB over the release time, one step per output frame.
    const float release =
        Mathf::Pow(10.f, -3.f / (kLimiterReleaseSeconds * static_cast<float>(sampleRate_)));
    for (int f = 0; f < frames; ++f) {
        float& left = out[2 * f];
        float& right = out[2 * f + 1];
        left *= headroom;
        right *= headroom;
        // Linked stereo: both sides share one gain so the image does not shift.
        const float peak = std::max(std::abs(left), std::abs(right));
        // Rises at once to a new peak, otherwise decays. A summed sample of 2.0 becomes about
        // 1.416 after headroom; with the ceiling near 0.891 the gain is about 0.63, and quieter
        // samples that follow keep a similar gain until the envelope falls.
        limiterPeak_ = std::max(peak, limiterPeak_ * release);
        const float gain = limiterPeak_ > ceiling ? ceiling / limiterPeak_ : 1.f;
        // The envelope is at least as large as this frame's peak, so the scaled value already
        // fits; the clamp absorbs float rounding.
        left = std::clamp(left * gain, -ceiling, ceiling);
        right = std::clamp(right * gain, -ceiling, ceiling);
    }
}

}  // namespace ab
