/*
 * Draws random clips from the list sounds and turns the two switches into mixer levels. The
 * switches are static, so ApplySwitches can store them before a service exists; the levels are
 * written only through an instance that has a mixer.
 */
#include "services/AudioManager.h"

#include "platform/audio/AudioMixer.h"
#include "platform/audio/AudioSystem.h"

namespace ab {

void AudioManager::ServiceAwake() {
    // A mixer set in the scene data takes precedence over the engine's.
    if (!mixer)
        if (AudioSystem* audio = engine().Service<AudioSystem>()) mixer = &audio->mixer();
}

ClipPtr AudioManager::Draw(const std::vector<ClipPtr>& list) {
    if (list.empty()) return nullptr;
    // Relies on Range leaving out its upper end: three clips give indices 0 to 2.
    return list[static_cast<size_t>(variety_.Range(0, static_cast<int>(list.size())))];
}

void AudioManager::ApplySwitches(bool soundsOn, bool musicOn) {
    isSoundsOn = soundsOn;
    isMusicOn = musicOn;
    if (AudioManager* audio = Instance()) {
        audio->ControlSounds();
        audio->ControlMusic();
    }
}

void AudioManager::ControlSounds() {
    if (mixer) mixer->SetFloat(kSoundsLevel, isSoundsOn ? kOnDb : kOffDb);
}

void AudioManager::ControlMusic() {
    if (mixer) mixer->SetFloat(kMusicLevel, isMusicOn ? kOnDb : kOffDb);
}

}  // namespace ab
