#pragma once

#include <functional>

#include "platform/scene/Component.h"

namespace ab {

// A visual effect that switches its own object off after a lifetime: blood on a hit, a level-up
// ring, the rune auras. Activating it again while it shows restarts its time; nothing stacks.
// The effect is "active" exactly while its object is active (isActive) — for the rune auras that
// is the buff itself.
//
// Its look (the objects that show it, made by `buildLook` under the effect's object) is built the
// first time the effect is active while the scene is drawn: a headless run never builds one, and
// a pooled combatant carries only the looks it has shown.
class ReusableFx : public Component {
public:
    explicit ReusableFx(float lifeTimeSeconds = 1.f) : lifeTime(lifeTimeSeconds) {}

    float lifeTime;                                   // seconds, for Activate()
    float timeToDie = 0;                              // game time at which it switches off
    std::function<void(Transform& under)> buildLook;  // none: the object shows as it is
    bool lookBuilt() const { return lookBuilt_; }

    void Activate();  // for its own lifetime
    void Activate(float seconds);
    void Deactivate();
    bool isActive() const;

    void Update() override;

private:
    void BuildLookIfDrawn();
    bool lookBuilt_ = false;
};

}  // namespace ab
