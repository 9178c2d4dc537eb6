#pragma once

#include "platform/audio/AudioClip.h"
#include "platform/core/Rng.h"

namespace ab {

// The recipes of the game's short sounds. `variant` changes pitch and colour a little so the
// variants of one sound do not repeat exactly; `rng` gives the noise.
class SoundEffects {
public:
    // Arena.
    static ClipPtr Step(int rate, int variant, Rng& rng);
    static ClipPtr Swing(int rate, int variant, Rng& rng);
    static ClipPtr Hit(int rate, int variant, Rng& rng);
    static ClipPtr ChestHit(int rate, int variant, Rng& rng);
    static ClipPtr ChestOpen(int rate, Rng& rng);
    static ClipPtr Death(int rate, int variant, Rng& rng);
    static ClipPtr DamageRune(int rate, Rng& rng);
    static ClipPtr HasteRune(int rate);
    static ClipPtr HealRune(int rate);
    // Interface.
    static ClipPtr Click(int rate);
    static ClipPtr Play(int rate);
    static ClipPtr SelectMode(int rate, Rng& rng);
    static ClipPtr SelectCharacter(int rate, int variant);
    static ClipPtr SelectWeapon(int rate, int variant);
    static ClipPtr Upgrade(int rate);
};

}  // namespace ab
