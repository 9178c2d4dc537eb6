#pragma once

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"

namespace ab {

class NavigationWorld;

// A character that walks the navigation mesh: a Detour crowd agent driven by the engine's
// NavigationWorld (found as an engine service when the component is enabled). The agent owns
// its object's position: each navigation update writes it back from the crowd (and, with
// `updateRotation`, turns the object to face where it walks), so the object never leaves the
// mesh. Game code may still move the object by hand - the agent follows along the surface at
// the next update (see NavigationWorld) - or call Move and Warp.
//
// Enabling places the agent at the surface point nearest its object; disabling (or
// deactivating the object) takes it out of the crowd, where it neither moves nor blocks others,
// and drops its route. Tunables are plain fields read at every navigation update.
class NavMeshAgent : public Component {
public:
    float speed = 3.5f;            // top speed, units/s (>= 0); 0 halts the agent at once
    float acceleration = 20.f;     // units/s^2 (>= 0)
    float angularSpeed = 720.f;    // turn rate when facing its velocity, degrees/s (>= 0)
    float radius = 0.5f;           // units, for keeping apart from other agents
    float height = 2.f;            // units
    float stoppingDistance = 0.f;  // stops this far (along the route) from the destination
    bool updateRotation = true;    // face the direction of motion while moving
    // The agent the player watches (the user's combatant): agents far from it avoid each other
    // more cheaply (CrowdSettings::detailRadius). At most one agent should be the focus.
    bool detailFocus = false;

    NavMeshAgent() = default;
    ~NavMeshAgent() override;

    // Walks to the surface point nearest `point` (looked for within NavMesh's default search
    // distance). False, keeping the current route, when the agent is not on a mesh or no
    // surface is near. A destination that cannot be reached is approached as near as the mesh
    // allows.
    bool SetDestination(const Vec3& point);
    // The last destination accepted, as placed on the mesh (zero before the first).
    const Vec3& destination() const { return destination_; }
    // Forgets the route; the agent comes to rest.
    void ResetPath();
    // True while walking to a destination (false once it has stopped there).
    bool hasPath() const;
    // True while the route to a new destination is still being planned.
    bool pathPending() const;
    // The distance left along the route (0 without one; straight-line while pending).
    float remainingDistance() const;
    // The current velocity in world units/s (zero when not on a mesh).
    Vec3 velocity() const;
    // True when the agent is in the crowd and standing on the mesh.
    bool isOnNavMesh() const;

    // Jumps at once to the surface point nearest `point`, at rest, keeping its destination
    // (re-planned from there). False, moving nothing, when the agent is not on a mesh or no
    // surface is near.
    bool Warp(const Vec3& point);
    // Moves by `offset` (world units) along the surface at once, sliding along walls.
    void Move(const Vec3& offset);

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class NavigationWorld;
    void Detach();

    NavigationWorld* world_ = nullptr;  // set while registered
    int slot_ = -1;
    Vec3 destination_{0};
};

}  // namespace ab
