#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/scene/PersistentService.h"
#include "platform/scene/Ref.h"

namespace ab {

class AudioSource;

// The music: one looping track at a time on its own player, the lobby track in the menu and
// the battle track in battles. The track changes only when asked (the menu's start, a battle
// started from the menu or the league map); it keeps playing across scene loads. A scene
// service kept across scene loads; a copy made by a later scene load destroys itself at once.
class MusicManager : public PersistentService<MusicManager> {
public:
    // The player (the AudioSource on this object, taken when the service wakes) and the track
    // it plays.
    Ref<AudioSource> source;
    ClipPtr clip;

    // clip = AudioManager's lobby (battle) track; with music on, (re)starts it.
    void PlayLobbyMusic();
    void PlayBattleMusic();
    // With music off stops the player; else plays `clip` on it from its beginning, looping.
    void ControlMusic();

protected:
    void ServiceAwake() override;
};

}  // namespace ab
