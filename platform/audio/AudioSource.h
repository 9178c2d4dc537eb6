#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

// A player of one clip on a scene object. Play starts the clip from its beginning (cutting what
// this source was playing); Stop, hiding or destroying the object stops it. It plays in the
// Sounds or Music group of the engine's AudioSystem; without one it plays nothing.
//
// Positioned sound (spatialBlend > 0) is heard from the object's position relative to the
// AudioListener: full volume within minDistance, then falling as minDistance / distance and
// faded out linearly to silence at maxDistance (world units); panned towards the side it is on.
// spatialBlend 0 plays the same everywhere (interface sounds, music); values between blend.
class AudioSource : public Component {
public:
    ClipPtr clip;
    float volume = 1.f;  // 0..1
    bool loop = false;
    bool playOnAwake = false;  // plays when the object starts
    MixGroup output = MixGroup::Sounds;
    float spatialBlend = 0.f;  // 0..1
    float minDistance = 2.f;   // world units, > 0
    float maxDistance = 40.f;  // world units, > minDistance

    void Play();
    void Stop();
    bool isPlaying() const;
    float time() const;  // seconds into the clip

    // The distance factor 0..1 described above.
    static float Attenuation(float distance, float minDistance, float maxDistance);
    // The gain and balance this source plays at, heard from `listener` (position, right
    // direction); without a listener it plays unpositioned.
    struct Mix {
        float gain;
        float pan;
    };
    Mix MixFor(const Vec3* listenerPosition, const Vec3* listenerRight) const;

    void Start() override;
    void OnDisable() override { Stop(); }
    void OnDestroy() override { Stop(); }

private:
    friend class AudioSystem;
    VoiceHandle voice_;
};

}  // namespace ab
