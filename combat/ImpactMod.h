#pragma once

#include "combat/Modification.h"

namespace ab {

// One running timed multiplier on a combatant, copied from a Modificator when applied.
struct ImpactMod {
    Modification modification = Modification::MoveSpeed;
    float value = 1;     // the multiplier
    float duration = 0;  // seconds left; counts down every frame
};

}  // namespace ab
