#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Ref.h"

namespace ab {

class AudioSource;

// The interface's sounds (clicks, the mode start, selections, upgrades) on one player of its
// own: a new sound cuts the one before. Nothing plays while sound is off. A scene service kept
// across scene loads; a copy made by a later scene load destroys itself at once. Callers reach
// it through Instance(), which is none in headless runs.
class UiSoundsManager : public PersistentService<UiSoundsManager> {
public:
    // The AudioSource on this object, taken when the service starts.
    Ref<AudioSource> source;

    void Click();
    void Play();
    void SelectMode();
    void SelectCharacter();
    void SelectWeapon();
    void Upgrade();

    void Start() override;

private:
    void PlayClip(const ClipPtr& clip);
};

}  // namespace ab
