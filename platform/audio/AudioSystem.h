#pragma once

#include <vector>

#include "platform/audio/AudioMixer.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Ref.h"

namespace ab {

class AudioDevice;
class AudioListener;
class AudioSource;

// Plays the scene's audio sources through the mixer. At the end of every frame (the Draw phase)
// it sets each playing source's gain and balance from its position and the listener, then
// feeds the output device with just enough mixed sound to keep about kLatencySeconds queued.
// Without an open device it runs the mixer silently at the pace of game time, so sounds still
// start and end when they would (headless runs, tests).
// Register it as the engine's service so sources and listeners find it:
//   engine.SetService<AudioSystem>(&audio); engine.AddSystem(&audio);
class AudioSystem : public EngineSystem {
public:
    static constexpr double kLatencySeconds = 0.08;
    // After a long hitch at most this much sound is made up at once.
    static constexpr double kMaxCatchUpSeconds = 0.25;

    explicit AudioSystem(AudioDevice* device = nullptr, int sampleRate = 48000);  // non-owning

    AudioMixer& mixer() { return mixer_; }
    const AudioMixer& mixer() const { return mixer_; }
    bool hasOutput() const;

    void SetListener(AudioListener* listener);
    void ClearListener(AudioListener* listener);
    AudioListener* listener() const { return listener_.get(); }

    // Used by AudioSource.
    void Start(AudioSource& source);
    void Stop(AudioSource& source);

    void Draw() override;

private:
    void UpdateSources();
    void Feed(int frames);

    AudioDevice* device_;
    AudioMixer mixer_;
    Ref<AudioListener> listener_;
    std::vector<Ref<AudioSource>> playing_;
    std::vector<float> scratch_;
    double owedFrames_ = 0;  // silent mode: fractional frames of game time not yet mixed
};

}  // namespace ab
