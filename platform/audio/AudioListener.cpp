/*
 * Registers itself with the engine's AudioSystem when enabled and withdraws when disabled; without
 * that service neither step does anything.
 */
#include "platform/audio/AudioListener.h"

#include "platform/audio/AudioSystem.h"
#include "platform/scene/Engine.h"

namespace ab {

void AudioListener::OnEnable() {
    if (AudioSystem* audio = engine().Service<AudioSystem>()) audio->SetListener(this);
}

void AudioListener::OnDisable() {
    if (AudioSystem* audio = engine().Service<AudioSystem>()) audio->ClearListener(this);
}

}  // namespace ab
