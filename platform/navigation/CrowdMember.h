#pragma once

#include <cstdint>

#include "platform/core/Mathf.h"
#include "platform/navigation/CrowdSettings.h"
#include "platform/navigation/StuckMonitor.h"

namespace ab {

class Crowd;
class NavMesh;
class NavMeshAgent;

// What a crowd member needs to act: the crowd, the mesh and the crowd's tuning. Valid for one
// call; NavigationWorld makes it while it has a mesh.
struct CrowdContext {
    Crowd& crowd;
    const NavMesh& mesh;
    const CrowdSettings& settings;
    // Where the player looks (the focus agent's position), if an agent is the focus: agents
    // farther than CrowdSettings::detailRadius avoid each other with the cheaper set.
    bool hasFocus = false;
    Vec3 focus{0};
    bool stepping = false;  // the crowd moves after this round of BeforeStep
    unsigned update = 0;    // counts navigation updates (far agents take turns by it)
};

// One enabled NavMeshAgent's membership of the navigation crowd: its crowd agent (once it is
// on a mesh), its destination, and the bookkeeping of hand moves and headway. Plain data owned
// by NavigationWorld, which calls BeforeStep and AfterStep around every crowd update.
class CrowdMember {
public:
    // The crowd's avoidance settings (NavigationWorld fills them).
    static constexpr unsigned char kFullAvoidance = 0;
    static constexpr unsigned char kCoarseAvoidance = 1;

    explicit CrowdMember(NavMeshAgent* owner) : owner_(owner) {}

    NavMeshAgent* owner() const { return owner_; }
    bool placed() const { return crowdIndex_ >= 0; }

    // Joins the crowd at the surface point nearest the object; false while there is none near
    // or the crowd is full (warned once).
    bool Place(CrowdContext& c);
    void Leave(CrowdContext& c);
    // The crowd is gone (a new mesh): the member waits to be placed; its destination is put
    // on `next` (the new mesh) or dropped if that has no surface near it.
    void Drop(const NavMesh* next);

    void BeforeStep(CrowdContext& c);
    // The last BeforeStep chose the cheaper avoidance (far from the focus).
    bool coarseAvoidance() const { return coarse_; }
    // The last BeforeStep let the crowd sample avoidance velocities.
    bool samplesAvoidance() const { return sampling_; }
    // The last BeforeStep let the crowd look for a shortcut past the next corner.
    bool looksForShortcut() const { return shortcutting_; }
    void AfterStep(CrowdContext& c, float frameSeconds);

    bool SetDestination(CrowdContext& c, const Vec3& point, Vec3* onMesh);
    void ResetPath(CrowdContext& c);
    bool Warp(CrowdContext& c, const Vec3& point);
    void Move(CrowdContext& c, const Vec3& offset);

    bool hasTarget() const { return hasTarget_; }
    Vec3 Velocity(const CrowdContext& c) const;
    bool IsOnMesh(const CrowdContext& c) const;
    bool PathPending(const CrowdContext& c) const;
    float RemainingDistance(const CrowdContext& c) const;

private:
    void FollowObject(CrowdContext& c);
    void ApplyParameters(CrowdContext& c);
    void CheckArrival(CrowdContext& c);
    void CheckHeadway(CrowdContext& c, float frameSeconds);
    void WriteBack(CrowdContext& c, float frameSeconds);
    void RequestTarget(CrowdContext& c);
    void Slide(CrowdContext& c, const Vec3& target);

    NavMeshAgent* owner_;
    int crowdIndex_ = -1;  // -1: not on a mesh
    bool hasTarget_ = false;
    Vec3 target_{0};  // on the mesh
    std::uint32_t targetPolygon_ = 0;
    Vec3 written_{0};  // the object position written last
    StuckMonitor stuck_;
    float ghostSecondsLeft_ = 0.f;
    bool warned_ = false;
    bool coarse_ = false;
    bool sampling_ = false;
    bool atRest_ = false;
    bool shortcutting_ = false;
};

}  // namespace ab
