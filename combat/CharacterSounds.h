#pragma once

#include <functional>
#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

// The arena sounds of the game: combatant sounds and the chests'.
enum class CombatClip {
    Step,
    Swing,
    Hit,
    DamageRune,
    HasteRune,
    HealRune,
    Death,
    ChestHit,
    ChestOpen
};

std::string_view EnumName(CombatClip clip);

// Plays one combatant's sounds at its position. The audio side installs one output for the
// whole process (SetOutput): it draws the clip, checks the sound switch, and plays it on a
// positioned player made from the user's or the bots' source template. Without an output
// (headless runs, no audio device) every call does nothing; so does a combatant whose source was
// never chosen (SetupSource).
class CharacterSounds : public Component {
public:
    using Output = std::function<void(CombatClip clip, const Vec3& position, bool isPlayer)>;

    static void SetOutput(Output output);
    // Plays a sound that belongs to no combatant (a chest's), through the same output.
    static void PlayAt(CombatClip clip, const Vec3& position);

    // Chooses the user's source template (true) or the bots'.
    void SetupSource(bool isPlayer);
    bool hasSource() const { return hasSource_; }
    bool isPlayerSource() const { return isPlayer_; }

    void Step() { Play(CombatClip::Step); }
    void Swing() { Play(CombatClip::Swing); }
    void Hit() { Play(CombatClip::Hit); }
    void DamageRune() { Play(CombatClip::DamageRune); }
    void HasteRune() { Play(CombatClip::HasteRune); }
    void HealRune() { Play(CombatClip::HealRune); }
    void Death() { Play(CombatClip::Death); }

private:
    void Play(CombatClip clip);

    bool hasSource_ = false;
    bool isPlayer_ = false;
};

}  // namespace ab
