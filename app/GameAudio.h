#pragma once

#include <memory>

#include "art/sound/GameClips.h"
#include "platform/scene/Ref.h"

namespace ab {

class AudioDevice;
class AudioManager;
class AudioSystem;
class Engine;
class GameObject;
class MusicManager;
class UiSoundsManager;

// The sound of the windowed game: the output device (falling back to SDL's silent "dummy"
// driver without sound hardware), the audio system as the engine's system and service, every
// clip synthesised once, and the three sound services built on them and kept across scene
// loads: AudioManager (the clips, the switches and the mixer's "Sounds" and "Music" levels),
// MusicManager (the lobby and battle tracks on their own player) and UiSoundsManager. The
// combatants' and chests' sounds play through AudioManager (CharacterSounds).
//
// Create it before the first scene loads; when destroyed it takes the audio system back out,
// so it may go before the engine.
class GameAudio {
public:
    static constexpr float kMusicGain = 0.55f;

    // `openDevice` false keeps the mixer silent (no SDL audio at all).
    GameAudio(Engine& engine, bool openDevice);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // Reads the stored switches ("sound", "music") into AudioManager and sets the mixer's two
    // levels from them, as the game's settings do at start-up (GameSettings); for runs without
    // the menu's scenes.
    void ApplySettings();

    AudioSystem& system() { return *system_; }
    const GameClips& clips() const { return clips_; }
    AudioManager* audio() const;
    MusicManager* music() const;
    UiSoundsManager* uiSounds() const;

private:
    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<AudioSystem> system_;
    GameClips clips_;
    Ref<GameObject> services_[3];
};

}  // namespace ab
