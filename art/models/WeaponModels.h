#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "art/models/WeaponKind.h"

namespace ab {

class Engine;
class GameObject;
class Transform;

// Builds the procedural model of a catalogue weapon, by the record's exact name ("Sword1" …
// "Spear5"). The model lies along its root's +Z from the grip at the origin: build it under the
// character's "RightHand" joint (or the rig's right-hand attach point) and the fist holds it.
// A child named "Tip" marks the striking end.
class WeaponModels {
public:
    // The model's root, named after the weapon, or nullptr with a warning for an unknown name.
    static GameObject* Build(Engine& engine, Transform* parent, std::string_view name);
    // The family of a catalogue weapon (how it is swung); none for an unknown name.
    static std::optional<WeaponKind> KindOf(std::string_view name);
    // The catalogue names in order.
    static std::vector<std::string> Names();
};

}  // namespace ab
