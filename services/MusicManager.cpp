/*
 * Prepares its audio source when the service wakes; after that, a request for a track stores the
 * clip and leaves starting or stopping to ControlMusic.
 */
#include "services/MusicManager.h"

#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace ab {

void MusicManager::ServiceAwake() {
    source = GetComponent<AudioSource>();
    if (AudioSource* s = source.get()) {
        s->output = MixGroup::Music;
        s->loop = true;
        s->spatialBlend = 0.f;
    }
}

void MusicManager::PlayLobbyMusic() {
    // The clip is stored even with music off, so a later ControlMusic call has the requested track
    // to start.
    if (const AudioManager* audio = AudioManager::Instance()) clip = audio->LobbyMusic();
    if (AudioManager::isMusicOn) ControlMusic();
}

void MusicManager::PlayBattleMusic() {
    if (const AudioManager* audio = AudioManager::Instance()) clip = audio->BattleMusic();
    if (AudioManager::isMusicOn) ControlMusic();
}

void MusicManager::ControlMusic() {
    AudioSource* s = source.get();
    if (!s) return;
    if (!AudioManager::isMusicOn) {
        s->Stop();
        return;
    }
    s->clip = clip;
    s->Play();
}

}  // namespace ab
