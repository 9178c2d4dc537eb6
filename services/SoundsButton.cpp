#include "services/SoundsButton.h"

#include "ads_analytics/ProfileEvents.h"
#include "platform/scene/GameObject.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "profile/Preferences.h"
#include "profile/RankManager.h"
#include "services/AudioManager.h"
#include "services/MusicManager.h"

namespace ab {

void SoundsButton::Awake() {
    if (Button* b = GetComponent<Button>(); b && !b->onClick) b->onClick = [this] { OnBtnClick(); };
}

void SoundsButton::Start() {
    img = GetComponent<Image>();
    UpdateImage();
}

void SoundsButton::UpdateImage() {
    if (Image* i = img.get()) i->sprite = AudioManager::isSoundsOn ? on : off;
}

void SoundsButton::OnBtnClick() {
    AudioManager::isSoundsOn = !AudioManager::isSoundsOn;
    AudioManager::isMusicOn = AudioManager::isSoundsOn;  // one switch for both
    UpdateImage();
    Preferences& prefs = Preferences::Instance();
    prefs.SetSound(AudioManager::isSoundsOn);
    prefs.SetMusic(AudioManager::isMusicOn);
    // The mixer's "Music" level keeps what start-up applied: the music is restarted or stopped
    // on its player instead.
    if (AudioManager* audio = AudioManager::Instance()) audio->ControlSounds();
    if (MusicManager* music = MusicManager::Instance()) music->ControlMusic();
    ProfileEvents::SoundsToggled(AudioManager::isSoundsOn, RankManager::Instance().Rank() + 1);
}

}  // namespace ab
