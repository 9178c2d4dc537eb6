#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "platform/core/Mathf.h"
#include "platform/navigation/CrowdMember.h"
#include "platform/navigation/CrowdSettings.h"
#include "platform/navigation/NavMesh.h"
#include "platform/scene/EngineSystem.h"

namespace ab {

class Crowd;
class Engine;
class NavMeshAgent;
class WorkerPool;

// The engine's navigation: the current navigation mesh and a crowd (Crowd) that moves every
// enabled NavMeshAgent over it in the NavigationUpdate phase (frame step 5). Constructing it
// registers it as a system and as the engine service NavigationWorld (agents find it there);
// it must be destroyed before its engine, and agents still enabled then simply stop.
//
// Each update, for every agent in registration order:
//   1 an agent not yet on a mesh is placed at the surface point nearest its object;
//   2 if game code moved the object since the last update (a joystick step, a push-back),
//     the agent follows along the surface, sliding along walls and stopping at the mesh
//     border; a move longer than kFollowSlideDistance counts as a jump to the surface point
//     nearest the new position;
//   3 its speed, acceleration and size are handed to the crowd; speed 0 halts it at once; an
//     agent at rest (no route) skips avoidance sampling, and with it the walls around it;
// then the crowd moves (its per-agent phases spread over the worker pool, see Crowd), and every
// agent writes its position (and facing) back to its object,
// stops once within its stopping distance, and is checked for lack of headway: an agent that
// should be walking but got nowhere for `stuckSeconds` re-plans its route and for
// `ghostSeconds` ignores other agents, so it slips out of a jam instead of standing forever;
// near its goal (four radii) the same lack of headway means walls or a crowd keep it from
// getting closer, and it stops there as arrived.
// Agents farther than CrowdSettings::detailRadius from the focus agent (the user's combatant)
// are steered more cheaply: fewer avoidance samples, and a shortcut past the next corner looked
// for only every fourth update.
// Agents are updated in the order they were enabled; nothing depends on addresses, time of day
// or the number of worker threads, so a seeded run repeats exactly.
class NavigationWorld : public EngineSystem {
public:
    using Settings = CrowdSettings;

    // Hand moves up to this far (world units) slide along the surface; longer ones jump.
    static constexpr float kFollowSlideDistance = 3.f;

    explicit NavigationWorld(Engine& engine, Settings settings = {});
    ~NavigationWorld() override;
    NavigationWorld(const NavigationWorld&) = delete;
    NavigationWorld& operator=(const NavigationWorld&) = delete;

    // Replaces the mesh agents walk on (nullptr: none). Every enabled agent is placed afresh
    // at the surface point nearest its object and keeps its destination if the new mesh has
    // surface near it. False (and no mesh) when the crowd cannot be created.
    bool SetNavMesh(std::shared_ptr<const NavMesh> mesh);
    const std::shared_ptr<const NavMesh>& navMesh() const { return mesh_; }
    const Settings& settings() const { return settings_; }
    int agentCount() const;    // enabled agents
    int agentsOnMesh() const;  // of those, the ones the crowd moves
    // Of those, the ones whose last update used the cheaper avoidance (far from the focus).
    int coarseAgents() const { return coarseAgents_; }
    // Of those on the mesh, the ones whose last update sampled avoidance velocities (agents at
    // rest and halted ones skip it).
    int samplingAgents() const { return samplingAgents_; }
    // Of those on the mesh, the ones whose last update looked for a shortcut past their next
    // corner (far agents do so only every few updates).
    int shortcuttingAgents() const { return shortcuttingAgents_; }

    // The pool the crowd's per-agent phases run on: WorkerPool::Shared() unless set (nullptr:
    // back to the shared one). Tests compare thread counts with it.
    void SetWorkers(WorkerPool* pool) { workers_ = pool; }

    void NavigationUpdate(float frameSeconds) override;

private:
    friend class NavMeshAgent;

    // ---- what NavMeshAgent asks for, by slot ----------------------------------------------
    int Register(NavMeshAgent& agent);
    void Unregister(int slot);
    // The member in `slot` with a context to act in; null member when there is no mesh.
    struct Access {
        CrowdMember* member;
        std::optional<CrowdContext> context;
        explicit operator bool() const { return member && context; }
    };
    Access At(int slot);
    CrowdContext Context();
    void FreeCrowd();
    WorkerPool& workers() const;

    Engine& engine_;
    Settings settings_;
    std::shared_ptr<const NavMesh> mesh_;
    std::unique_ptr<Crowd> crowd_;
    WorkerPool* workers_ = nullptr;
    std::vector<std::optional<CrowdMember>> slots_;  // empty: a free slot
    int coarseAgents_ = 0;
    int samplingAgents_ = 0;
    int shortcuttingAgents_ = 0;
    unsigned updates_ = 0;
};

}  // namespace ab
