#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

// A league badge of the league map: the league being played is shown larger (x1.2), a league
// still to come carries its lock, a passed one its mark.
class LeagueIndicator : public Component {
public:
    enum class State { Active = 0, Locked = 1, Passed = 2 };
    static constexpr float kActiveScale = 1.2f;

    Ref<GameObject> locked;
    Ref<GameObject> passed;

    void UpdateState(State state);
    State state() const { return state_; }

private:
    State state_ = State::Active;
};

}  // namespace ab
