#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// One rising combat number on the world-space canvas: a hit, a heal or a miss.
//
// Every frame it rises `speed` world units per second and drifts sideways (along its own right
// axis, the screen's horizontal: it took the camera's rotation when made) at `drift` world units
// per second, a rate of its own so numbers landing together fan out instead of covering each
// other. For `disappear` seconds it grows (its
// local scale gains scaleModifier × speed per second, scaleModifier being the scale it was made
// with); then its text fades out at 1 alpha per second while it shrinks at the same rate, and
// it is destroyed once the alpha is below 0. A normal number thus pops up for half a second and
// fades for about one; a critical one grows for 0.75 s to a larger size. The scale never goes
// below zero (a negative scale would draw the text mirrored in its last frame).
class FloatingCombatText : public Component {
public:
    static constexpr float kCriticalFactor = 1.5f;  // criticals: longer growth, larger font

    Ref<Text> textMesh;
    float disappear = 0.5f;  // seconds of growth left
    Vec3 scaleModifier{1};   // taken from the initial local scale when created
    float speed = 2.f;       // world units per second upwards, and the growth rate
    // World units per second to the right (negative: left); set when created, from the order
    // numbers are made in (the shared random generator is left alone), within ±kNumberDrift.
    float drift = 0.f;

    // The drift of the n-th number as a share of kNumberDrift, in [-1, 1): any few numbers in a
    // row get rates well apart, so they go different ways.
    static float DriftShare(unsigned n);

    // The value as text; a critical adds "!", grows longer and is 1.5 times as large; damage to
    // the user is red, other damage keeps the template colour.
    void SetDamage(int value, bool isCritical, bool isSelfDamage);
    // "+" and the value, in green.
    void SetHeal(int value);
    // The localized "miss" in capitals: white when the user evaded, yellow when the user's blow
    // missed.
    void SetMiss(bool isSelfDamage);

    void Awake() override;
    void Update() override;
};

}  // namespace ab
