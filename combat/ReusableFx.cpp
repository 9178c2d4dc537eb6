/*
 * Sets a deadline in game time and switches the object off in the first Update past it, so
 * activating again just moves the deadline.
 */
#include "combat/ReusableFx.h"

#include "platform/core/Time.h"
#include "platform/scene/GameObject.h"

namespace ab {

void ReusableFx::Activate() {
    Activate(lifeTime);
}

void ReusableFx::Activate(float seconds) {
    // Set before the object is switched on, so no Update sees the old deadline.
    timeToDie = Time::time() + seconds;
    gameObject().SetActive(true);
}

void ReusableFx::Deactivate() {
    gameObject().SetActive(false);
}

bool ReusableFx::isActive() const {
    return gameObject().activeSelf();
}

void ReusableFx::Update() {
    if (timeToDie < Time::time()) Deactivate();
}

}  // namespace ab
