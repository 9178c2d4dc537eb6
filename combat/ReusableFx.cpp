/*
 * Keeps an effect's object switched on until a game-time deadline, which its own update checks.
 */
#include "combat/ReusableFx.h"

#include "platform/core/Time.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab {

void ReusableFx::Activate() {
    Activate(lifeTime);
}

void ReusableFx::Activate(float seconds) {
    timeToDie = Time::time() + seconds;
    gameObject().SetActive(true);
    BuildLookIfDrawn();
}

void ReusableFx::BuildLookIfDrawn() {
    if (lookBuilt_ || !buildLook || !engine().sceneDrawn()) return;
    // Set before the call, so a callback that reactivates this effect does not build a second
    // look.
    lookBuilt_ = true;
    buildLook(transform());
}

void ReusableFx::Deactivate() {
    gameObject().SetActive(false);
}

bool ReusableFx::isActive() const {
    return gameObject().activeSelf();
}

void ReusableFx::Update() {
    // Activated at 10 for 1 second, it still shows at exactly 11 and goes off on the first later
    // update.
    if (timeToDie < Time::time()) return Deactivate();
    BuildLookIfDrawn();  // shown since before the scene was drawn (a window opened on it)
}

}  // namespace ab
