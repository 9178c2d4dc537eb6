#pragma once

#include <vector>

#include "platform/physics/WorldShape.h"

namespace ab {

class ColliderRegistry;
class Rigidbody;

// Moves one non-kinematic body through one physics step without passing through solid colliders.
//
// After the velocity update (see Rigidbody) the body is first pushed out of anything it already
// overlaps, then swept along v·dt: the sweep advances by steps that cannot reach any obstacle
// (the distance between two convex shapes along a line is convex, so a Newton step on it never
// overshoots) until the body is within kSkin of an obstacle it is closing in on. There the
// motion into the obstacle is removed from the remaining displacement and from the velocity,
// and the rest slides along it (up to kMaxSlides contacts per step). A last push-out removes
// what rounding left. The body ends every step outside every obstacle, at any speed.
//
// Obstacles: registered solid (non-trigger) colliders on a layer of the body's `collisionMask`,
// other than the body's own colliders, static or belonging to other bodies (kinematic or not).
class BodySolver {
public:
    static constexpr float kSkin = 0.01f;      // m: the gap a blocked body keeps
    static constexpr int kMaxSlides = 4;       // contacts handled per step
    static constexpr int kMaxTraceSteps = 32;  // safe advances per sweep
    static constexpr int kMaxPushOutPasses = 4;
    static constexpr float kMinMove = 1e-6f;  // m: shorter displacements are dropped
    // With freezePositionY, a push-out direction whose horizontal part is below this (a floor
    // under the body) is ignored.
    static constexpr float kMinHorizontal = 0.3f;

    static constexpr size_t kReservedObstacles = 64;  // scratch room, so steps do not grow it
    explicit BodySolver(ColliderRegistry& registry) : registry_(registry) {
        shapes_.reserve(kReservedObstacles);
        obstacles_.reserve(kReservedObstacles);
        candidates_.reserve(kReservedObstacles);
    }

    void Step(Rigidbody& body, float dt, const Vec3& gravity);

private:
    struct Trace {
        float travel = 0.f;
        bool blocked = false;
        Vec3 normal{0};
    };

    void CollectShapes(const Rigidbody& body);
    void CollectObstacles(const Rigidbody& body, const Vec3& sweep);
    Trace Sweep(const Vec3& direction, float length) const;
    Vec3 PushOut(const Rigidbody& body, Vec3& velocity);
    void Translate(const Vec3& offset);

    ColliderRegistry& registry_;
    std::vector<WorldShape> shapes_;     // the body's solid shapes where the body now is
    std::vector<WorldShape> obstacles_;  // scratch
    std::vector<int> candidates_;        // scratch
};

}  // namespace ab
