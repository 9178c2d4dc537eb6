// The crowd's steering: phases 2 to 5 of an update (see Crowd.h). The per-agent ones write only
// the agent they are given and read the others' state as the previous phase left it.
#include <algorithm>
#include <cfloat>
#include <cmath>

#include "DetourCommon.h"
#include "platform/navigation/Crowd.h"

namespace ab {

namespace {

constexpr int kMaxGridHits = 32;            // agents read from the grid around one agent
constexpr float kWallRebuildShare = 0.25f;  // walls are gathered again this share of the range away
constexpr float kSlowDownRadii = 2.f;       // an agent slows down this many radii from its goal
constexpr int kPushPasses = 4;              // passes that push overlapping agents apart
constexpr float kPushShare = 0.7f;          // share of an overlap one pass resolves
constexpr float kTouching = 1e-4f;          // closer centres than this count as one point
constexpr float kStepAside = 0.01f;         // how far agents on one point step apart in a pass
constexpr float kStill = 1e-4f;             // a slower agent stands still

float FlatLengthSq(const Vec3& v) {
    return v.x * v.x + v.z * v.z;
}

Vec3 Flat(const Vec3& v) {
    return Vec3{v.x, 0.f, v.z};
}

Vec3 Corner(const CrowdAgent& a, int i) {
    return Vec3{a.cornerVerts[i * 3], a.cornerVerts[i * 3 + 1], a.cornerVerts[i * 3 + 2]};
}

// The direction to walk in: towards the next corner, or with anticipation already bending
// towards the one after it (half the way to the next corner is taken off along the second).
Vec3 SteerDirection(const CrowdAgent& a) {
    const Vec3 toNext = Flat(Corner(a, 0) - a.position);
    Vec3 dir = toNext;
    if (a.params.anticipateTurns && a.cornerCount > 1) {
        Vec3 toSecond = Flat(Corner(a, 1) - a.position);
        const float second = std::sqrt(FlatLengthSq(toSecond));
        if (second > 1e-3f) toSecond /= second;
        dir = toNext - toSecond * (std::sqrt(FlatLengthSq(toNext)) * 0.5f);
    }
    const float length = std::sqrt(FlatLengthSq(dir));
    return length > 0.f ? dir / length : Vec3{0};
}

}  // namespace

void Crowd::FindNeighbours(CrowdAgent& a, int index) {
    a.neighbourCount = 0;
    const float range = a.params.collisionQueryRange;
    unsigned short hits[kMaxGridHits];
    const int found =
        grid_->queryItems(a.position.x - range, a.position.z - range, a.position.x + range,
                          a.position.z + range, hits, kMaxGridHits);
    float distanceSq[CrowdAgent::kMaxNeighbours];
    for (int h = 0; h < found; ++h) {
        const int j = hits[h];
        if (j == index || std::find(a.neighbours, a.neighbours + a.neighbourCount, j) !=
                              a.neighbours + a.neighbourCount)
            continue;
        const CrowdAgent& o = agent(j);
        if (std::abs(a.position.y - o.position.y) >= (a.params.height + o.params.height) * 0.5f)
            continue;  // on another floor
        const float d = FlatLengthSq(a.position - o.position);
        if (d > range * range) continue;
        // Nearest first; of equal distances the one the grid gave first.
        int at = a.neighbourCount;
        while (at > 0 && distanceSq[at - 1] > d)
            --at;
        if (at >= CrowdAgent::kMaxNeighbours) continue;
        const int last = std::min(a.neighbourCount, CrowdAgent::kMaxNeighbours - 1);
        for (int k = last; k > at; --k) {
            a.neighbours[k] = a.neighbours[k - 1];
            distanceSq[k] = distanceSq[k - 1];
        }
        a.neighbours[at] = j;
        distanceSq[at] = d;
        a.neighbourCount = std::min(a.neighbourCount + 1, CrowdAgent::kMaxNeighbours);
    }
}

void Crowd::Steer(CrowdAgent& a, Worker& w) {
    a.desiredVelocity = Vec3{0};
    a.cornerCount = 0;
    if (!a.hasRoute()) {
        a.desiredSpeed = 0;
        return;  // nothing to steer by; separation has no speed to work with either
    }
    // Walls matter only to an agent that avoids: gathered again once it has gone a good way from
    // where they were gathered (a reset leaves their centre at infinity).
    if (a.params.avoid) {
        const float rebuild = a.params.collisionQueryRange * kWallRebuildShare;
        if (dtVdist2DSqr(&a.position.x, a.walls.getCenter()) > rebuild * rebuild)
            a.walls.update(a.corridor.getFirstPoly(), &a.position.x, a.params.collisionQueryRange,
                           w.query, &filter_);
    }
    a.cornerCount = a.corridor.findCorners(a.cornerVerts, a.cornerFlags, a.cornerPolys,
                                           CrowdAgent::kMaxCorners, w.query, &filter_);
    if (a.params.shortcut && a.cornerCount > 0) {
        const int towards = std::min(1, a.cornerCount - 1);
        a.corridor.optimizePathVisibility(&a.cornerVerts[towards * 3],
                                          a.params.pathOptimizationRange, w.query, &filter_);
    }
    a.desiredSpeed = a.params.maxSpeed;
    if (a.cornerCount == 0) return;

    float scale = 1.f;
    const int last = a.cornerCount - 1;
    if (a.cornerFlags[last] & DT_STRAIGHTPATH_END) {
        const float slow = a.params.radius * kSlowDownRadii;
        const float left = std::sqrt(FlatLengthSq(Corner(a, last) - a.position));
        scale = std::min(left, slow) / slow;
    }
    a.desiredVelocity = SteerDirection(a) * (a.desiredSpeed * scale);

    if (!a.params.separate || a.neighbourCount == 0) return;
    const float range = a.params.collisionQueryRange;
    Vec3 away{0};
    int pushing = 0;
    for (int k = 0; k < a.neighbourCount; ++k) {
        const Vec3 diff = Flat(a.position - agent(a.neighbours[k]).position);
        const float d = FlatLengthSq(diff);
        if (d < 1e-5f || d > range * range) continue;
        const float weight = a.params.separationWeight * (1.f - d / (range * range));
        away += diff * (weight / std::sqrt(d));
        ++pushing;
    }
    if (pushing == 0) return;
    a.desiredVelocity += away / static_cast<float>(pushing);
    // Pushed past the speed it wants, an agent gives way the more the harder it is pushed (its
    // speed becomes desired² / pushed): a crowd thins out instead of shoving.
    const float speedSq = glm::dot(a.desiredVelocity, a.desiredVelocity);
    const float desiredSq = a.desiredSpeed * a.desiredSpeed;
    if (speedSq > desiredSq) a.desiredVelocity *= desiredSq / speedSq;
}

void Crowd::Avoid(CrowdAgent& a, Worker& w) {
    a.velocitySamples = 0;
    if (!a.params.avoid) {
        a.plannedVelocity = a.desiredVelocity;
        return;
    }
    dtObstacleAvoidanceQuery& q = *w.avoidance;
    q.reset();
    for (int k = 0; k < a.neighbourCount; ++k) {
        const CrowdAgent& o = agent(a.neighbours[k]);
        q.addCircle(&o.position.x, o.params.radius, &o.velocity.x, &o.desiredVelocity.x);
    }
    for (int s = 0; s < a.walls.getSegmentCount(); ++s) {
        const float* wall = a.walls.getSegment(s);
        if (dtTriArea2D(&a.position.x, wall, wall + 3) < 0.f) continue;  // seen from behind
        q.addSegment(wall, wall + 3);
    }
    a.velocitySamples = q.sampleVelocityAdaptive(
        &a.position.x, a.params.radius, a.desiredSpeed, &a.velocity.x, &a.desiredVelocity.x,
        &a.plannedVelocity.x, &avoidance_[a.params.avoidanceSet]);
}

void Crowd::Integrate(CrowdAgent& a, float seconds) {
    Vec3 change = a.plannedVelocity - a.velocity;
    const float most = a.params.maxAcceleration * seconds;
    const float length = glm::length(change);
    if (length > most) change *= most / length;
    a.velocity += change;
    if (glm::length(a.velocity) > kStill)
        a.position += a.velocity * seconds;
    else
        a.velocity = Vec3{0};
}

void Crowd::Separate() {
    for (int pass = 0; pass < kPushPasses; ++pass) {
        for (int i : active_) {
            CrowdAgent& a = agent(i);
            a.push = Vec3{0};
            int overlaps = 0;
            for (int k = 0; k < a.neighbourCount; ++k) {
                const int j = a.neighbours[k];
                const CrowdAgent& o = agent(j);
                Vec3 diff = Flat(a.position - o.position);
                const float reach = a.params.radius + o.params.radius;
                const float d2 = FlatLengthSq(diff);
                if (d2 > reach * reach) continue;
                const float d = std::sqrt(d2);
                float share;
                if (d < kTouching) {
                    // On one point: the two step aside across where this one wants to go, in
                    // opposite directions (by index), or along x when it wants nowhere.
                    const float side = i < j ? 1.f : -1.f;
                    diff = FlatLengthSq(a.desiredVelocity) > 0.f
                               ? Vec3{-a.desiredVelocity.z, 0.f, a.desiredVelocity.x} * side
                               : Vec3{side, 0.f, 0.f};
                    share = kStepAside;
                } else {
                    share = (reach - d) * 0.5f * kPushShare / d;
                }
                a.push += diff * share;
                ++overlaps;
            }
            if (overlaps > 0) a.push /= static_cast<float>(overlaps);
        }
        for (int i : active_)
            agent(i).position += agent(i).push;
    }
}

void Crowd::MoveOnSurface(CrowdAgent& a, Worker& w) {
    a.corridor.movePosition(&a.position.x, w.query, &filter_);
    const float* on = a.corridor.getPos();
    a.position = Vec3{on[0], on[1], on[2]};
    // Without a route the corridor is just the polygon the agent stands on.
    if (!a.hasRoute()) a.corridor.reset(a.corridor.getFirstPoly(), &a.position.x);
}

}  // namespace ab
