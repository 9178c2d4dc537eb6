/*
 * Hands playback to the engine's AudioSystem, which stores the resulting handle in voice_;
 * isPlaying and time then ask the mixer about that handle. MixFor changes nothing: the system
 * calls it at the start and again on each update, so moving the object or changing its volume is
 * heard while the sound plays.
 */
#include "platform/audio/AudioSource.h"

#include <algorithm>
#include <cmath>

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace ab {

void AudioSource::Start() {
    if (playOnAwake) Play();
}

void AudioSource::Play() {
    AudioSystem* audio = engine().Service<AudioSystem>();
    if (!audio || !isActiveAndEnabled()) return;
    audio->Start(*this);
}

void AudioSource::Stop() {
    if (AudioSystem* audio = engine().Service<AudioSystem>()) audio->Stop(*this);
    voice_ = {};
}

bool AudioSource::isPlaying() const {
    const AudioSystem* audio = engine().Service<AudioSystem>();
    return audio && audio->mixer().IsPlaying(voice_);
}

float AudioSource::time() const {
    const AudioSystem* audio = engine().Service<AudioSystem>();
    return audio ? audio->mixer().Position(voice_) : 0.f;
}

float AudioSource::Attenuation(float d, float minD, float maxD) {
    minD = std::max(minD, 1e-3f);
    if (d <= minD) return 1.f;
    // Together with the test above this also covers maxD <= minD, so the division below never sees
    // a zero range.
    if (d >= maxD) return 0.f;
    // With distances 2 and 40, d = 21 gives 2/21 * 19/38, about 0.048.
    return (minD / d) * ((maxD - d) / (maxD - minD));
}

AudioSource::Mix AudioSource::MixFor(const Vec3* listenerPos, const Vec3* listenerRight) const {
    const float blend = Mathf::Clamp01(spatialBlend);
    const float base = Mathf::Clamp01(volume);
    if (!listenerPos || blend <= 0.f) return {base, 0.f};
    const Vec3 offset = transform().position() - *listenerPos;
    const float distance =
        std::sqrt(offset.x * offset.x + offset.y * offset.y + offset.z * offset.z);
    const float att = Attenuation(distance, minDistance, maxDistance);
    float pan = 0.f;
    // Almost on top of the listener there is no usable direction, so the sound stays centred.
    if (distance > 1e-4f && listenerRight)
        pan = std::clamp(glm::dot(offset / distance, *listenerRight), -1.f, 1.f);
    // Blend moves the factor from 1 towards att: att 0.25 at blend 0.5 gives 0.625.
    return {base * (1.f + (att - 1.f) * blend), pan * blend};
}

}  // namespace ab
