/*
 * Links sources, listener, mixer and device. Start gives a source a voice and lists it in
 * playing_; each Draw first refreshes gain and balance for the listed sources and drops ended
 * ones, then mixes as many frames as the device queue or elapsed time calls for. The list and the
 * listener are held through Ref and tested before use.
 */
#include "platform/audio/AudioSystem.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioDevice.h"
#include "platform/audio/AudioListener.h"
#include "platform/audio/AudioSource.h"
#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace ab {

// Mixed frames are queued without conversion, so an open device's rate overrides the requested
// one.
AudioSystem::AudioSystem(AudioDevice* device, int sampleRate)
    : device_(device), mixer_(device && device->isOpen() ? device->sampleRate() : sampleRate) {}

bool AudioSystem::hasOutput() const {
    return device_ && device_->isOpen();
}

void AudioSystem::SetListener(AudioListener* listener) {
    listener_ = Ref<AudioListener>(listener);
}

void AudioSystem::ClearListener(AudioListener* listener) {
    // A listener disabled after another took over must not remove its successor.
    if (listener_.get() == listener) listener_.reset();
}

void AudioSystem::Start(AudioSource& source) {
    // Stopping first keeps a source to one voice; if Play then refuses, the source is left silent
    // with an invalid handle.
    mixer_.Stop(source.voice_);
    const Vec3 pos = listener_ ? listener_->transform().position() : Vec3{0};
    const Vec3 right = listener_ ? listener_->transform().right() : Vec3{1, 0, 0};
    const AudioSource::Mix m =
        source.MixFor(listener_ ? &pos : nullptr, listener_ ? &right : nullptr);
    source.voice_ = mixer_.Play(source.clip, source.output, m.gain, m.pan, source.loop);
    if (!source.voice_.valid()) return;
    // A restarted source may still be listed, and a second entry would update it twice per frame.
    for (const Ref<AudioSource>& r : playing_)
        if (r.get() == &source) return;
    playing_.emplace_back(&source);
}

void AudioSystem::Stop(AudioSource& source) {
    mixer_.Stop(source.voice_);
    playing_.erase(
        std::remove_if(playing_.begin(), playing_.end(),
                       [&](const Ref<AudioSource>& r) { return !r || r.get() == &source; }),
        playing_.end());
}

void AudioSystem::UpdateSources() {
    const bool heard = static_cast<bool>(listener_);
    const Vec3 pos = heard ? listener_->transform().position() : Vec3{0};
    const Vec3 right = heard ? listener_->transform().right() : Vec3{1, 0, 0};
    std::vector<Ref<AudioSource>> still;
    for (const Ref<AudioSource>& r : playing_) {
        AudioSource* s = r.get();
        // Also drops sources whose voice was taken over by another sound, since their handle no
        // longer matches.
        if (!s || !mixer_.IsPlaying(s->voice_)) continue;
        const AudioSource::Mix m = s->MixFor(heard ? &pos : nullptr, heard ? &right : nullptr);
        mixer_.SetGain(s->voice_, m.gain);
        mixer_.SetPan(s->voice_, m.pan);
        still.push_back(r);
    }
    playing_ = std::move(still);
}

void AudioSystem::Feed(int frames) {
    if (frames <= 0) return;
    scratch_.resize(static_cast<size_t>(frames) * AudioMixer::kChannels);
    mixer_.Mix(scratch_.data(), frames);
    if (hasOutput()) device_->Queue(scratch_.data(), frames);
}

void AudioSystem::Draw() {
    UpdateSources();
    const double rate = mixer_.sampleRate();
    const int cap = static_cast<int>(kMaxCatchUpSeconds * rate);
    if (hasOutput()) {
        // At 48000 Hz the target is 3840 frames, so with 2800 still queued 1040 are mixed. A
        // fuller queue makes this negative, and Feed ignores it.
        const int want = static_cast<int>(kLatencySeconds * rate) - device_->QueuedFrames();
        Feed(std::min(want, cap));
        return;
    }
    owedFrames_ += static_cast<double>(Time::unscaledDeltaTime()) * rate;
    // At 44100 Hz a 1/120 s frame owes 367.5 frames: 367 are mixed now and the half carries over.
    const int frames = static_cast<int>(std::floor(owedFrames_));
    // Subtracts the full count even when the cap cuts it, so time beyond the cap is dropped, not
    // made up later.
    owedFrames_ -= frames;
    Feed(std::min(frames, cap));
}

}  // namespace ab
