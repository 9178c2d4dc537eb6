#include "platform/navigation/CrowdMember.h"

#include <algorithm>
#include <cmath>

#include "platform/core/Log.h"
#include "platform/core/Mathf.h"
#include "platform/navigation/Crowd.h"
#include "platform/navigation/CrowdAgentEdit.h"
#include "platform/navigation/NavMesh.h"
#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavigationWorld.h"
#include "platform/scene/GameObject.h"

namespace ab {

namespace {

constexpr float kHandMoveEpsilon = 1e-4f;     // smaller differences are float noise, not moves
constexpr float kArrivalTolerance = 0.05f;    // "there" even with stopping distance 0
constexpr float kRetargetTolerance = 0.05f;   // a destination this close keeps the route
constexpr float kCollisionRangeRadii = 12.f;  // neighbours are looked for this many radii away
constexpr float kPathOptimizationRadii = 30.f;
constexpr float kSeparationWeight = 2.f;
constexpr float kGhostQueryRange = 0.01f;  // a ghosting agent sees (almost) no neighbours
constexpr float kCrowdSlackRadii = 4.f;    // this close to the goal, no headway is arrival
constexpr float kTurnMinSpeed = 0.05f;     // slower drift does not turn the character
constexpr float kMinAgentRadius = 0.05f;
constexpr float kMinAgentHeight = 0.1f;
constexpr float kSearch = NavMesh::kDefaultSearchDistance;
// An agent far from the focus looks for a shortcut past its next corner (a raycast along its
// route) only every this many updates, in turns by crowd index.
constexpr unsigned kFarShortcutEvery = 4;

float Sanitized(float value, float low) {
    return std::isfinite(value) ? std::max(value, low) : low;
}

float HorizontalDistance(const Vec3& a, const Vec3& b) {
    const float dx = a.x - b.x, dz = a.z - b.z;
    return std::sqrt(dx * dx + dz * dz);
}

Vec3 ToVec3(const float* v) {
    return Vec3{v[0], v[1], v[2]};
}

}  // namespace

// ---- membership ---------------------------------------------------------------------------

bool CrowdMember::Place(CrowdContext& c) {
    const Vec3 at = owner_->transform().position();
    std::uint32_t polygon = 0;
    const auto onMesh = c.mesh.NearestPoint(at, kSearch, &polygon);
    if (onMesh) crowdIndex_ = c.crowd.Add(polygon, *onMesh, CrowdAgentParams{});
    if (!onMesh || crowdIndex_ < 0) {
        if (!warned_ && !onMesh)
            Log::Warn("navigation: agent '{}' at ({}, {}, {}) is far from the mesh and waits",
                      owner_->gameObject().name(), at.x, at.y, at.z);
        if (!warned_ && onMesh)
            Log::Error("navigation: the crowd is full ({} agents); agent '{}' waits",
                       c.settings.maxAgents, owner_->gameObject().name());
        warned_ = true;
        crowdIndex_ = -1;
        return false;
    }
    warned_ = false;
    ApplyParameters(c);
    if (hasTarget_) RequestTarget(c);
    stuck_.Reset(*onMesh);
    ghostSecondsLeft_ = 0.f;
    WriteBack(c, 0.f);
    return true;
}

void CrowdMember::Leave(CrowdContext& c) {
    if (crowdIndex_ >= 0) c.crowd.Remove(crowdIndex_);
    crowdIndex_ = -1;
}

void CrowdMember::Drop(const NavMesh* next) {
    crowdIndex_ = -1;
    targetPolygon_ = 0;  // polygon references belong to the old mesh
    const auto target =
        next && hasTarget_ ? next->NearestPoint(target_, kSearch, &targetPolygon_) : std::nullopt;
    hasTarget_ = target.has_value();
    if (target) target_ = *target;
}

// ---- the update ---------------------------------------------------------------------------

void CrowdMember::BeforeStep(CrowdContext& c) {
    FollowObject(c);
    ApplyParameters(c);
}

void CrowdMember::Slide(CrowdContext& c, const Vec3& target) {
    CrowdAgentEdit::SlideTo(c.crowd.agent(crowdIndex_), target, c.crowd.query(), c.crowd.filter());
}

void CrowdMember::AfterStep(CrowdContext& c, float frameSeconds) {
    CheckArrival(c);
    CheckHeadway(c, frameSeconds);
    WriteBack(c, frameSeconds);
}

void CrowdMember::FollowObject(CrowdContext& c) {
    const Vec3 wanted = owner_->transform().position();
    const Vec3 diff = wanted - written_;
    if (std::abs(diff.x) <= kHandMoveEpsilon && std::abs(diff.y) <= kHandMoveEpsilon &&
        std::abs(diff.z) <= kHandMoveEpsilon)
        return;
    const CrowdAgent& agent = c.crowd.agent(crowdIndex_);
    if (HorizontalDistance(agent.position, wanted) > NavigationWorld::kFollowSlideDistance) {
        std::uint32_t polygon = 0;
        if (const auto to = c.mesh.NearestPoint(wanted, kSearch, &polygon)) {
            c.crowd.PlaceAt(crowdIndex_, polygon, *to);
            if (hasTarget_) RequestTarget(c);
            stuck_.Reset(*to);
            return;
        }
    }
    Slide(c, wanted);
}

void CrowdMember::ApplyParameters(CrowdContext& c) {
    const NavMeshAgent& a = *owner_;
    const bool ghost = ghostSecondsLeft_ > 0.f;
    const float speed = Sanitized(a.speed, 0.f);
    CrowdAgent& agent = c.crowd.agent(crowdIndex_);
    CrowdAgentParams& p = agent.params;
    p.radius = std::min(Sanitized(a.radius, kMinAgentRadius), c.settings.maxAgentRadius);
    p.height = Sanitized(a.height, kMinAgentHeight);
    p.maxAcceleration = Sanitized(a.acceleration, 0.f);
    p.maxSpeed = speed;
    p.collisionQueryRange = ghost ? kGhostQueryRange : p.radius * kCollisionRangeRadii;
    p.pathOptimizationRange = p.radius * kPathOptimizationRadii;
    p.separationWeight = kSeparationWeight;
    p.anticipateTurns = true;
    p.optimizeTopology = true;
    // A halted agent skips avoidance: sampling velocities for a top speed of 0 has no answer.
    // So does one at rest (no route, no wish to move): every sample around a desired velocity
    // of zero at a desired speed of zero is zero, the velocity it gets without avoidance too.
    atRest_ = CrowdAgentEdit::AtRest(agent);
    sampling_ = speed > 0.f && !atRest_;
    p.avoid = sampling_;
    p.separate = !ghost;
    coarse_ = false;
    if (c.hasFocus && !owner_->detailFocus)
        coarse_ = HorizontalDistance(agent.position, c.focus) > c.settings.detailRadius;
    p.avoidanceSet = coarse_ ? kCoarseAvoidance : kFullAvoidance;
    p.shortcut =
        !coarse_ || (c.update + static_cast<unsigned>(crowdIndex_)) % kFarShortcutEvery == 0;
    shortcutting_ = p.shortcut;
    if (speed <= 0.f) CrowdAgentEdit::Halt(agent);
}

void CrowdMember::CheckArrival(CrowdContext& c) {
    if (!hasTarget_) return;
    const CrowdAgent& agent = c.crowd.agent(crowdIndex_);
    if (agent.route == RouteState::Failed) return ResetPath(c);
    if (agent.route != RouteState::Valid) return;
    // The corners end with the route's end only when it is near: no need to measure before.
    if (agent.cornerCount > 0 && !(agent.cornerFlags[agent.cornerCount - 1] & DT_STRAIGHTPATH_END))
        return;
    float left = 0;
    Vec3 from = agent.position;
    for (int i = 0; i < agent.cornerCount; ++i) {
        const Vec3 corner = ToVec3(&agent.cornerVerts[i * 3]);
        left += HorizontalDistance(from, corner);
        from = corner;
    }
    if (left <= std::max(owner_->stoppingDistance, kArrivalTolerance)) ResetPath(c);
}

void CrowdMember::CheckHeadway(CrowdContext& c, float frameSeconds) {
    const Vec3 at = c.crowd.agent(crowdIndex_).position;
    if (ghostSecondsLeft_ > 0.f) {
        ghostSecondsLeft_ -= frameSeconds;
        stuck_.Reset(at);
        return;
    }
    const float speed = Sanitized(owner_->speed, 0.f);
    const bool wantsToMove = hasTarget_ && speed > 0.f;
    if (!stuck_.Update(frameSeconds, at, wantsToMove, speed, c.settings.stuckSeconds)) return;
    // Close to the goal, no headway means the agent got as near as walls and other agents
    // let it (a goal against a wall, a crowd around the same spot): it has arrived.
    const float slack = owner_->stoppingDistance + kCrowdSlackRadii * owner_->radius;
    if (HorizontalDistance(at, target_) <= slack) return ResetPath(c);
    Log::Debug("navigation: agent '{}' got nowhere for {} s; re-planning and slipping past",
               owner_->gameObject().name(), c.settings.stuckSeconds);
    RequestTarget(c);
    ghostSecondsLeft_ = c.settings.ghostSeconds;
}

void CrowdMember::WriteBack(CrowdContext& c, float frameSeconds) {
    const CrowdAgent& agent = c.crowd.agent(crowdIndex_);
    Transform& t = owner_->transform();
    t.SetPosition(agent.position);
    const Vec3 heading{agent.velocity.x, 0.f, agent.velocity.z};
    if (owner_->updateRotation && frameSeconds > 0.f && glm::length(heading) > kTurnMinSpeed) {
        const Quat from = t.rotation();
        const Quat to = Mathf::LookRotation(heading);
        const float cosHalf = std::min(1.f, std::abs(glm::dot(from, to)));
        const float angle = glm::degrees(2.f * Mathf::Acos(cosHalf));
        const float step = Sanitized(owner_->angularSpeed, 0.f) * frameSeconds;
        t.SetRotation(angle <= step ? to : Mathf::Slerp(from, to, step / angle));
    }
    written_ = t.position();
}

void CrowdMember::RequestTarget(CrowdContext& c) {
    c.crowd.RequestRoute(crowdIndex_, targetPolygon_, target_);
}

// ---- requests -----------------------------------------------------------------------------

bool CrowdMember::SetDestination(CrowdContext& c, const Vec3& point, Vec3* onMesh) {
    if (crowdIndex_ < 0) return false;
    std::uint32_t polygon = 0;
    const auto target = c.mesh.NearestPoint(point, kSearch, &polygon);
    if (!target) return false;
    *onMesh = *target;
    // Bots re-send their goal several times a second; an unchanged goal keeps its route.
    if (hasTarget_ && polygon == targetPolygon_ &&
        glm::length(*target - target_) <= kRetargetTolerance)
        return true;
    hasTarget_ = true;
    target_ = *target;
    targetPolygon_ = polygon;
    RequestTarget(c);
    return true;
}

void CrowdMember::ResetPath(CrowdContext& c) {
    hasTarget_ = false;
    if (crowdIndex_ < 0) return;
    c.crowd.ResetRoute(crowdIndex_);
}

bool CrowdMember::Warp(CrowdContext& c, const Vec3& point) {
    if (crowdIndex_ < 0) return false;
    std::uint32_t polygon = 0;
    const auto to = c.mesh.NearestPoint(point, kSearch, &polygon);
    if (!to) return false;
    c.crowd.PlaceAt(crowdIndex_, polygon, *to);
    if (hasTarget_) RequestTarget(c);
    stuck_.Reset(*to);
    WriteBack(c, 0.f);
    return true;
}

void CrowdMember::Move(CrowdContext& c, const Vec3& offset) {
    if (crowdIndex_ < 0) return;
    Slide(c, c.crowd.agent(crowdIndex_).position + offset);
    WriteBack(c, 0.f);
}

Vec3 CrowdMember::Velocity(const CrowdContext& c) const {
    return crowdIndex_ < 0 ? Vec3{0} : c.crowd.agent(crowdIndex_).velocity;
}

bool CrowdMember::IsOnMesh(const CrowdContext& /*c*/) const {
    return crowdIndex_ >= 0;
}

bool CrowdMember::PathPending(const CrowdContext& c) const {
    if (!hasTarget_ || crowdIndex_ < 0) return false;
    const RouteState route = c.crowd.agent(crowdIndex_).route;
    return route == RouteState::Requesting || route == RouteState::Queued ||
           route == RouteState::InQueue;
}

float CrowdMember::RemainingDistance(const CrowdContext& c) const {
    if (!hasTarget_ || crowdIndex_ < 0) return 0.f;
    const CrowdAgent& agent = c.crowd.agent(crowdIndex_);
    if (PathPending(c)) return HorizontalDistance(agent.position, target_);
    return CrowdAgentEdit::RemainingPathLength(agent, c.crowd.query());
}

}  // namespace ab
