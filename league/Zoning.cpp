/*
 * Shrinks the safe zone through its transform and measures it through its collider, so Contains
 * depends on the collider's bounds following that scale.
 */
#include "league/Zoning.h"

#include "platform/core/Time.h"
#include "platform/physics/Collider.h"
#include "platform/scene/GameObject.h"

namespace ab {

void Zoning::Hide() {
    gameObject().SetActive(false);
}

Vec3 Zoning::Center() const {
    return transform().position();
}

float Zoning::Radius() const {
    const ab::Collider* c = safeCollider.get();
    return c ? c->bounds().extents.x : 0.f;
}

bool Zoning::Contains(const Vec3& point) const {
    return Mathf::Distance(point, Center()) <= Radius();
}

void Zoning::Update() {
    if (isActive) Advance(Time::deltaTime());
}

void Zoning::Advance(float seconds) {
    // With startScale 0.5, the zone takes 5 s from 1 to 0.5, then 14 s to 0.15 at the default
    // speed.
    const float rate = scale > startScale ? kFastRate : speed;
    scale = Mathf::Clamp(scale - seconds * rate, endScale, 1.f);
    if (Transform* zone = safeZone.get()) zone->SetLocalScale(Vec3{scale, 1.f, scale});
}

}  // namespace ab
