#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Template.h"

namespace ab {

struct CombatantTuning;

// The recipes of a combatant and of a weapon.
//
// A combatant (object on layer "Character"):
//   components, in order: CapsuleCollider (standing on the ground), Rigidbody (kinematic, with
//   drag, so a push-back dies out), NavMeshAgent, Animator (the held weapon brings its
//   controller), CharacterSounds, AbilitiesImpact, Player, Character, FocusArea
//   children: "models" (one model per listed character, named as its record, all hidden),
//   "rightHand", the effects "blood", "levelUp", "stunned", "yellowUp", "greenUp", "redUp",
//   "damageRune", "hasteRune" (each a hidden ReusableFx with its look), and "circle" (the
//   ground ring).
// A weapon: an object named as the catalogue weapon with a Weapon component (name and move set)
// and the weapon's model under it.
class CombatantTemplates {
public:
    // The combatant carrying the models of `characterNames` (every catalogue character for the
    // ordinary one); `healPotion` is the rune a dead bot drops.
    static std::shared_ptr<const Template> Combatant(std::string name,
                                                     std::shared_ptr<const CombatantTuning> tuning,
                                                     std::vector<std::string> characterNames,
                                                     std::shared_ptr<const Template> healPotion);
    static std::shared_ptr<const Template> WeaponTemplate(
        std::string name, std::shared_ptr<const AnimatorController> moveSet);
};

}  // namespace ab
