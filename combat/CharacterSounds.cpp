#include "combat/CharacterSounds.h"

#include "platform/scene/Transform.h"

namespace ab {
namespace {

CharacterSounds::Output& CurrentOutput() {
    static CharacterSounds::Output output;
    return output;
}

}  // namespace

std::string_view EnumName(CombatClip clip) {
    switch (clip) {
        case CombatClip::Step:
            return "Step";
        case CombatClip::Swing:
            return "Swing";
        case CombatClip::Hit:
            return "Hit";
        case CombatClip::DamageRune:
            return "DamageRune";
        case CombatClip::HasteRune:
            return "HasteRune";
        case CombatClip::HealRune:
            return "HealRune";
        case CombatClip::Death:
            return "Death";
        case CombatClip::ChestHit:
            return "ChestHit";
        case CombatClip::ChestOpen:
            return "ChestOpen";
    }
    return "";
}

void CharacterSounds::SetOutput(Output output) {
    CurrentOutput() = std::move(output);
}

void CharacterSounds::PlayAt(CombatClip clip, const Vec3& position) {
    if (const Output& out = CurrentOutput()) out(clip, position, false);
}

void CharacterSounds::SetupSource(bool isPlayer) {
    hasSource_ = true;
    isPlayer_ = isPlayer;
}

void CharacterSounds::Play(CombatClip clip) {
    if (!hasSource_) return;
    if (const Output& out = CurrentOutput()) out(clip, transform().position(), isPlayer_);
}

}  // namespace ab
