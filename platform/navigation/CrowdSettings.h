#pragma once

namespace ab {

// Tuning of the engine's navigation crowd (NavigationWorld). Lengths are world units.
struct CrowdSettings {
    int maxAgents = 64;           // crowd capacity (16 combatants in an arena; >= 1)
    float maxAgentRadius = 1.5f;  // agents' radii are capped at this
    float stuckSeconds = 1.0f;    // headway window; 0 switches stuck handling off
    float ghostSeconds = 1.0f;    // how long a stuck agent ignores its neighbours
    // Agents farther than this (horizontally) from the focus agent (NavMeshAgent::detailFocus)
    // sample fewer avoidance velocities: off screen, a slightly coarser dodge shows nowhere.
    float detailRadius = 20.f;
};

}  // namespace ab
