/*
 * Applies a league's state to its badge; each call sets the scale and both marks anew, so states
 * can follow in any order.
 */
#include "league/LeagueIndicator.h"

#include "platform/scene/GameObject.h"

namespace ab {

void LeagueIndicator::UpdateState(State state) {
    state_ = state;
    const float scale = state == State::Active ? kActiveScale : 1.f;
    transform().SetLocalScale(Vec3{scale, scale, 1.f});
    if (GameObject* o = locked.get()) o->SetActive(state == State::Locked);
    if (GameObject* o = passed.get()) o->SetActive(state == State::Passed);
}

}  // namespace ab
