#pragma once

#include <memory>
#include <string>

#include "platform/animation/AnimatorController.h"
#include "platform/scene/Component.h"

namespace ab {

// On the root of every weapon template: the weapon's name and the animation controller of its
// move set (swings, casts, run, stun, dance, death), which the combatant's animator plays while
// the weapon is held. The template's object name is the catalogue weapon's name.
class Weapon : public Component {
public:
    Weapon(std::string weaponName, std::shared_ptr<const AnimatorController> moveSet)
        : name(std::move(weaponName)), controller_(std::move(moveSet)) {}

    std::string name;
    const std::shared_ptr<const AnimatorController>& controller() const { return controller_; }

private:
    std::shared_ptr<const AnimatorController> controller_;
};

}  // namespace ab
