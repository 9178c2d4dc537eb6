#pragma once

#include <memory>
#include <string_view>

#include "platform/audio/AudioClip.h"
#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Template.h"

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

// Plays one combatant's sounds. Each sound gets its own copy of the chosen player template
// (the user's or the bots'), made a child of the combatant so it follows it, playing the clip
// AudioManager draws, and removed kClipTailSeconds after the clip ends: a combatant's sounds
// overlap freely. Nothing plays while sound is off, without an AudioManager (headless runs) or
// before a template is chosen (SetupSource, when the combatant is spawned).
class CharacterSounds : public Component {
public:
    static constexpr float kClipTailSeconds = 0.1f;
    // How far the bots' (and the chests') sounds carry, in world units: full volume within
    // kHeardFullWithin (about the camera's distance to the user), silent beyond kHeardUpTo.
    static constexpr float kHeardFullWithin = 12.f;
    static constexpr float kHeardUpTo = 45.f;

    // Each sound's level in the mix (its player's volume, 0..1): footsteps well under the
    // blows, a blow landing over its swing, a death over both, so a crowd's many sounds leave
    // room on the master bus (the mixer also keeps only its nearest and loudest).
    static float Level(CombatClip clip);

    // Scene data: the two player templates (an object with an AudioSource). By default the
    // user's sounds are heard the same wherever the camera is, the bots' from where they are.
    std::shared_ptr<const Template> playerAudioSource = PlayerSourceTemplate();
    std::shared_ptr<const Template> botAudioSource = BotSourceTemplate();

    static std::shared_ptr<const Template> PlayerSourceTemplate();
    static std::shared_ptr<const Template> BotSourceTemplate();

    // Chooses the user's template (true) or the bots'.
    void SetupSource(bool isPlayer);
    const Template* sourceTemplate() const { return sourceTemplate_.get(); }
    bool hasSource() const { return sourceTemplate_ != nullptr; }
    bool isPlayerSource() const { return hasSource() && sourceTemplate_ == playerAudioSource; }

    void Step() { Play(CombatClip::Step); }
    void Swing() { Play(CombatClip::Swing); }
    void Hit() { Play(CombatClip::Hit); }
    void DamageRune() { Play(CombatClip::DamageRune); }
    void HasteRune() { Play(CombatClip::HasteRune); }
    void HealRune() { Play(CombatClip::HealRune); }
    void Death() { Play(CombatClip::Death); }

    // A sound that belongs to no combatant (a chest's), on a player of the bots' kind at
    // `position`, under the same rules.
    static void PlayAt(CombatClip clip, const Vec3& position);

private:
    void Play(CombatClip clip);
    // AudioManager's clip for `clip`, drawn from its list; none without an AudioManager.
    static ClipPtr ClipFor(CombatClip clip);

    std::shared_ptr<const Template> sourceTemplate_;
};

}  // namespace ab
