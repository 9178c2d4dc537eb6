#include "combat/Ability.h"

#include "combat/Player.h"
#include "platform/core/Mathf.h"
#include "platform/core/Time.h"
#include "platform/scene/Engine.h"

namespace ab {

Ability* Ability::Init(Player* newCaster) {
    caster = newCaster;
    Disable();
    CreatePool();
    return this;
}

float Ability::CooldownValue() const {
    const float lockOut = cooldown * cooldownMod;
    // An ability without cooldown never shows a lock-out (and never divides by zero).
    if (!(lockOut > 0)) return 0;
    return cooldownValue / lockOut;
}

void Ability::Enqueue() {
    cooldownValue = cooldown;
    cooldownMod = 1;
}

void Ability::Gcd() {
    if (cooldownValue >= kGlobalCooldownSeconds) return;
    cooldownValue = kGlobalCooldownSeconds;
    // The fill starts full for the lock-out: cooldown × cooldownMod = 0.5 s.
    cooldownMod = cooldown > 0 ? kGlobalCooldownSeconds / cooldown : 1;
}

void Ability::Enable() {
    if (GameObject* fx = mainFx.get()) {
        // Effects play from the moment they become active: a recast restarts a showing one.
        fx->SetActive(false);
        fx->SetActive(true);
    }
    buffDone = stopMove = hitTheWall = false;
    ttlImpact = duration;
    ttlFx = mainFxDuration;
}

void Ability::Disable() {
    if (GameObject* fx = mainFx.get()) fx->SetActive(false);
    for (const Ref<GameObject>& fx : hitFxPool)
        if (fx) fx->SetActive(false);
    // A spark left on the ability itself (a wall hit) would otherwise ride home on the caster.
    for (size_t i = lentHitFx_.size(); i-- > 0;) {
        GameObject* fx = lentHitFx_[i].fx.get();
        if (fx && fx->transform().parent() == &transform()) ReturnHitFx(i);
    }
    ttlImpact = 0;  // at rest nothing acts, whatever time was left
    if (Player* p = caster.get()) {
        hadCaster_ = true;
        transform().SetParent(&p->transform(), false);
        transform().SetLocalPosition(Vec3{0});
        transform().SetLocalRotation(Quat{1, 0, 0, 0});
    } else if (hadCaster_) {
        engine().Destroy(&gameObject());  // a projectile whose caster was removed meanwhile
    }
}

void Ability::Update() {
    ReturnDueHitFx();
    const float dt = Time::deltaTime();
    if (cooldownValue > kReadyThresholdSeconds) {
        cooldownValue = Mathf::Clamp(cooldownValue - dt, 0.f, cooldown);
    } else {
        cooldownValue = 0;
        cooldownMod = 1;
    }
    if (ttlImpact > 0 || ttlFx > 0) {
        ttlImpact -= dt;
        ttlFx -= dt;
        if (ttlFx <= 0) Disable();
    }
}

}  // namespace ab
