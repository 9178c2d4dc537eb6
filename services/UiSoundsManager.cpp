/*
 * Plays each interface sound by asking AudioManager for its clip and passing it to PlayClip, which
 * puts it on one AudioSource and starts it. A request is dropped silently when there is no
 * AudioManager, source or clip, or when sound is off.
 */
#include "services/UiSoundsManager.h"

#include "platform/audio/AudioSource.h"
#include "services/AudioManager.h"

namespace ab {

void UiSoundsManager::Start() {
    source = GetComponent<AudioSource>();
    if (AudioSource* s = source.get()) {
        s->output = MixGroup::Sounds;
        s->loop = false;
        s->spatialBlend = 0.f;
    }
}

void UiSoundsManager::PlayClip(const ClipPtr& clip) {
    if (!source) source = GetComponent<AudioSource>();  // a sound asked for before Start
    AudioSource* s = source.get();
    // The switch is read on each request, so turning sound off blocks the next clip but does not
    // stop one that is already playing.
    if (!AudioManager::isSoundsOn || !s || !clip) return;
    s->clip = clip;
    s->Play();
}

void UiSoundsManager::Click() {
    if (AudioManager* a = AudioManager::Instance()) PlayClip(a->Click());
}
void UiSoundsManager::Play() {
    if (AudioManager* a = AudioManager::Instance()) PlayClip(a->Play());
}
void UiSoundsManager::SelectMode() {
    if (AudioManager* a = AudioManager::Instance()) PlayClip(a->SelectMode());
}
void UiSoundsManager::SelectCharacter() {
    if (AudioManager* a = AudioManager::Instance()) PlayClip(a->SelectCharacter());
}
void UiSoundsManager::SelectWeapon() {
    if (AudioManager* a = AudioManager::Instance()) PlayClip(a->SelectWeapon());
}
void UiSoundsManager::Upgrade() {
    if (AudioManager* a = AudioManager::Instance()) PlayClip(a->Upgrade());
}

}  // namespace ab
