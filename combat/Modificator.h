#pragma once

#include "combat/Modification.h"
#include "platform/scene/Component.h"

namespace ab {

// One effect of an ability, placed on the ability's object; an ability may carry several,
// applied in component order (AbilitiesImpact::Impact and SelfImpact).
class Modificator : public Component {
public:
    Modificator() = default;
    Modificator(Modification m, float v, float d) : modification(m), value(v), duration(d) {}

    Modification modification = Modification::Stun;
    float value = 0;     // a multiplier, a fraction or a chance, by kind
    float duration = 0;  // seconds (stun, buffs, multipliers)
};

}  // namespace ab
