#pragma once

#include <vector>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

class Ability;
class Collider;

// The jaws of a laid trap: a component on a Trap ability's main effect. A trap ability does
// nothing in its own physics steps; what it lays is this. While the main effect shows, the
// trap stays where it was laid (the ability itself rests on its moving caster), and from
// `armSeconds` after being laid it overlaps the ability's range around itself on "Character"
// every physics step. The first combatant the ability's Impact lands on (never the caster;
// evasion and invulnerability count as for any ability) springs it: the ability's hit effect
// shows on the victim and the trap disappears. An unsprung trap goes when the ability's main
// effect time runs out.
class TrapSnare : public Component {
public:
    static constexpr size_t kReservedBuffer = 32;  // colliders the query buffer holds
    // The query buffer gets its room when the trap is built, not when a pooled one wakes.
    explicit TrapSnare(float armSeconds) : armSeconds(armSeconds) {
        overlaps_.reserve(kReservedBuffer);
    }

    float armSeconds;  // seconds after laying before it can spring

    bool armed() const;

    void Awake() override;
    void OnEnable() override;
    void FixedUpdate() override;
    void LateUpdate() override;

private:
    void Hold();

    Ability* ability_ = nullptr;  // the ability whose main effect this is
    Vec3 laidAt_{0};
    Quat laidRotation_{1, 0, 0, 0};
    double armedAt_ = 0;
    std::vector<Collider*> overlaps_;
};

}  // namespace ab
