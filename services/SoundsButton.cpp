#include "services/SoundsButton.h"

#include <string>

#include "ads_analytics/ProfileEvents.h"
#include "profile/Preferences.h"
#include "profile/ProfileTransaction.h"
#include "profile/RankManager.h"
#include "services/AudioManager.h"
#include "services/MusicManager.h"
#include "services/SettingsSprites.h"

namespace ab {

SoundsButton::SoundsButton()
    : SettingsToggle(std::string(SettingsSprites::kSoundOn),
                     std::string(SettingsSprites::kSoundOff)) {}

bool SoundsButton::isOn() const {
    return AudioManager::isSoundsOn;
}

void SoundsButton::OnBtnClick() {
    AudioManager::isSoundsOn = !AudioManager::isSoundsOn;
    AudioManager::isMusicOn = AudioManager::isSoundsOn;  // one switch for both
    UpdateImage();
    {
        // The one switch's two stored values change together.
        ProfileTransaction change("sound switch");
        Preferences& prefs = Preferences::Instance();
        if (change.active()) {
            prefs.SetSound(AudioManager::isSoundsOn);
            prefs.SetMusic(AudioManager::isMusicOn);
            change.Commit();
        }
    }
    // The mixer's "Music" level keeps what start-up applied: the music is restarted or stopped
    // on its player instead.
    if (AudioManager* audio = AudioManager::Instance()) audio->ControlSounds();
    if (MusicManager* music = MusicManager::Instance()) music->ControlMusic();
    ProfileEvents::SoundsToggled(AudioManager::isSoundsOn, RankManager::Instance().Rank() + 1);
}

}  // namespace ab
