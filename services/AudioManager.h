#pragma once

#include <vector>

#include "platform/audio/AudioClip.h"
#include "platform/core/Rng.h"
#include "platform/scene/PersistentService.h"

namespace ab {

class AudioMixer;

// The game's sounds and the two sound switches. It holds every clip (set where the first scene
// is built) and the mixer with its two exposed levels, "Sounds" and "Music" (decibels), and
// sets those levels from the switches. A scene service kept across scene loads; a copy made by
// a later scene load destroys itself at once.
//
// A list clip's property draws one entry uniformly on every read. The draw uses a generator of
// the sound's own, so which footstep plays never changes what happens in a battle (seeded runs
// stay the same with sound on or off).
class AudioManager : public PersistentService<AudioManager> {
public:
    static constexpr float kOnDb = 0.f;
    static constexpr float kOffDb = -80.f;  // silent
    static constexpr const char* kSoundsLevel = "Sounds";
    static constexpr const char* kMusicLevel = "Music";

    // The user's switches; true until the stored settings are applied at start-up.
    static inline bool isSoundsOn = true;
    static inline bool isMusicOn = true;

    // Scene data. Without a mixer the engine's AudioSystem mixer is taken when it wakes.
    AudioMixer* mixer = nullptr;
    ClipPtr lobbyMusic, battleMusic;
    ClipPtr click, play, selectMode, upgrade;
    std::vector<ClipPtr> selectCharacter, selectWeapon;
    std::vector<ClipPtr> steps, weaponSwing, weaponHit, chestHit, chestOpen, death;
    ClipPtr damageRune, hasteRune, healRune;

    ClipPtr LobbyMusic() const { return lobbyMusic; }
    ClipPtr BattleMusic() const { return battleMusic; }
    ClipPtr Click() const { return click; }
    ClipPtr Play() const { return play; }
    ClipPtr SelectMode() const { return selectMode; }
    ClipPtr Upgrade() const { return upgrade; }
    ClipPtr SelectCharacter() { return Draw(selectCharacter); }
    ClipPtr SelectWeapon() { return Draw(selectWeapon); }
    ClipPtr Step() { return Draw(steps); }
    ClipPtr WeaponSwing() { return Draw(weaponSwing); }
    ClipPtr WeaponHit() { return Draw(weaponHit); }
    ClipPtr ChestHit() { return Draw(chestHit); }
    ClipPtr ChestOpen() { return Draw(chestOpen); }
    ClipPtr Death() { return Draw(death); }
    ClipPtr DamageRune() const { return damageRune; }
    ClipPtr HasteRune() const { return hasteRune; }
    ClipPtr HealRune() const { return healRune; }

    // Start-up: sets both switches and, when the service exists, both mixer levels.
    static void ApplySwitches(bool soundsOn, bool musicOn);
    // The mixer's "Sounds" level: kOnDb while isSoundsOn, else kOffDb.
    void ControlSounds();
    // The mixer's "Music" level likewise, by isMusicOn.
    void ControlMusic();

protected:
    void ServiceAwake() override;

private:
    ClipPtr Draw(const std::vector<ClipPtr>& list);
    Rng variety_;
};

}  // namespace ab
