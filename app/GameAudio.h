#pragma once

#include <memory>

#include "art/sound/GameClips.h"
#include "combat/CharacterSounds.h"
#include "platform/audio/AudioMixer.h"
#include "platform/core/Rng.h"

namespace ab {

class AudioDevice;
class AudioSystem;
class Engine;

// The sound of the windowed game: the output device (falling back to SDL's silent "dummy"
// driver without sound hardware), the audio system as the engine's system and service, every
// clip synthesised once, and the combatants' and chests' sounds (the process-wide
// CharacterSounds output), each played on its own short-lived positioned player that removes
// itself when the clip is over. The two switches come from the stored settings ("sound",
// "music"): a switch that is off sets its mixer level to kSilentDb and plays nothing in that
// group; on, the level is 0 dB.
//
// Create it before the first scene loads; it unregisters itself (service, system, sound output)
// when destroyed, so it may go before the engine.
class GameAudio {
public:
    static constexpr float kOnDb = 0.f;
    static constexpr float kSilentDb = -80.f;
    static constexpr float kHeardFullWithin = 12.f;  // about the camera's distance to the user
    static constexpr float kHeardUpTo = 45.f;        // world units
    static constexpr float kClipTailSeconds = 0.1f;  // a player outlives its clip by this much
    static constexpr float kMusicGain = 0.55f;

    // `openDevice` false keeps the mixer silent (no SDL audio at all).
    GameAudio(Engine& engine, bool openDevice);
    ~GameAudio();
    GameAudio(const GameAudio&) = delete;
    GameAudio& operator=(const GameAudio&) = delete;

    // Reads the stored switches and sets the mixer's "Sounds" and "Music" levels.
    void ApplySettings();
    // The battle track, looping, unless music is off. Playing it again changes nothing.
    void PlayBattleMusic();
    // Ends the music that is playing, if any.
    void StopMusic();

    bool soundsOn() const { return soundsOn_; }
    bool musicOn() const { return musicOn_; }
    AudioSystem& system() { return *system_; }
    const GameClips& clips() const { return clips_; }
    // Positioned players made so far (one per combatant or chest sound).
    int soundsPlayed() const { return soundsPlayed_; }

private:
    void Play(CombatClip clip, const Vec3& position, bool isPlayer);
    ClipPtr Pick(CombatClip clip);

    Engine& engine_;
    std::unique_ptr<AudioDevice> device_;
    std::unique_ptr<AudioSystem> system_;
    GameClips clips_;
    Rng variety_{};  // the clip variants; the game's shared generator stays untouched
    VoiceHandle music_;
    bool soundsOn_ = true;
    bool musicOn_ = true;
    int soundsPlayed_ = 0;
};

}  // namespace ab
