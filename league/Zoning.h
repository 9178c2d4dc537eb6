#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Collider;
class Transform;

// The shrinking safe zone of a league arena. The zone's centre is this object's position; its
// current radius is the x-extent of `safeCollider`'s world bounds, so it follows the scale this
// component drives on `safeZone` (usually a child holding the collider and the zone's look).
//
// Life in a scene, driven by the match controller: inactive at scale 1 → Activate() once the
// stage's last combatant is placed → shrinking every frame → Stop() when the stage is cleared
// → Hide() (object deactivated) when the user moves to the bonus island. Never restarted.
//
// Shrinking, every frame while isActive: rate = kFastRate above startScale, else `speed`;
// scale -= frame time × rate, clamped to [endScale, 1]; safeZone's local scale = (scale, 1,
// scale), so the zone narrows but never flattens. With the defaults it goes from 1 to 0.15 in
// 34 s and stays there.
//
// Combatants outside the zone take damage; the distance rule lives in Player: outside means a
// 3D distance to the centre greater than Radius() (the border itself is inside; see Contains).
class Zoning : public Component {
public:
    static constexpr float kFastRate = 0.1f;  // scale units per second above startScale

    Ref<Transform> safeZone;         // the object whose local scale is driven (scene data)
    Ref<ab::Collider> safeCollider;  // the collider whose bounds give the radius (scene data)
    float speed = 0.025f;            // scale units per second at or below startScale, > 0
    float startScale = 1.f;          // above it the zone shrinks at kFastRate, in [endScale, 1]
    float endScale = 0.15f;          // the smallest scale, in (0, 1]
    float scale = 1.f;               // the current scale
    bool isActive = false;           // shrinking

    // The safe area's collider (none before the scene set it).
    ab::Collider* Collider() const { return safeCollider.get(); }

    void Activate() { isActive = true; }
    void Stop() { isActive = false; }
    // Deactivates the zone's object (the user left for the bonus island).
    void Hide();

    // The zone's centre: this object's world position.
    Vec3 Center() const;
    // The current radius in world units: the x-extent of the collider's world bounds; 0 without
    // a collider.
    float Radius() const;
    // True when `point` is at most Radius() from Center() (3D distance; the border counts as
    // inside).
    bool Contains(const Vec3& point) const;

    void Update() override;
    // One shrink step of `seconds`; Update calls it with the frame time.
    void Advance(float seconds);
};

}  // namespace ab
