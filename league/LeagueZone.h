#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Text;

// A zone card of the league map, on the first child of its page. Locked, active (with the best
// progress in the zone, "BestStage / TotalStages") or passed. Every frame the card shrinks with
// its distance from the screen's middle: full size there, 80 % at the edges and beyond.
class LeagueZone : public Component {
public:
    enum class State { Active = 0, Locked = 1, Passed = 2 };
    static constexpr float kMinScale = 0.8f;

    Ref<GameObject> locked;  // may be none
    Ref<GameObject> active;
    Ref<GameObject> passed;
    Ref<Text> progress;

    void UpdateState(State state);
    State state() const { return state_; }
    // The card's scale for its horizontal screen position `x` on a screen `width` pixels wide.
    static float ScaleAt(float x, int width);

    void Update() override;

private:
    State state_ = State::Locked;
};

}  // namespace ab
