#pragma once

#include <string_view>

namespace ab {

// Implemented by a game component that reacts to its animations (a combatant's "Hit" with the
// swing's combo index, "Step", a fade overlay's "OnFadeComplete" …). An Animator delivers each
// event of its clips to every enabled component on its own object that implements this, in
// component order. The name lives as long as the controller that holds it; copy it to keep it.
// A handler may change the animator (parameters, Play, Rebind, SetController) — see Animator.h
// for what that does to the rest of the frame.
class AnimationEventReceiver {
public:
    virtual void OnAnimationEvent(std::string_view name, int value) = 0;

protected:
    ~AnimationEventReceiver() = default;
};

}  // namespace ab
