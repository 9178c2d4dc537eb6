#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace ab {

class Engine;
class GameObject;
class Transform;

// Builds the procedural model of a catalogue character, by the record's exact name. A model is
// an object tree named after the record: jointed body (see CharacterBody for the joint names),
// headgear, face and clothing, a BlobShadow and a PoseDriver on the root (it poses the model
// from the combatant's Animator), uniform root scale for the character's height. It stands on its
// root's origin facing +Z; the weapon grip is the "RightHand" joint. Build it under the combatant's
// `models` transform; the game shows one model at a time.
class CharacterModels {
public:
    // The model's root (active), or nullptr with a warning for a name not in the catalogue.
    static GameObject* Build(Engine& engine, Transform* parent, std::string_view name);
    // Every catalogue model under `models`, in catalogue order; all inactive unless `active`.
    static std::vector<GameObject*> BuildAll(Engine& engine, Transform& models,
                                             bool active = false);
    // The catalogue names in order ("Warrior" … "Admiral").
    static std::vector<std::string> Names();
    // The first descendant of `model` (depth-first, child order) with that name, or nullptr.
    static Transform* FindJoint(Transform& model, std::string_view name);
};

}  // namespace ab
