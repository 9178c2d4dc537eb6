/*
 * Integrates a body's velocity and finds how far it may move by shifting copies of its shapes, not
 * the body itself. Step fills shapes_ once; each push and sweep then moves those copies and adds
 * the same amount to the offset, so obstacles are gathered and measured from where the body has
 * got to. Only at the end does the summed offset reach the transform and the registry.
 */
#include "platform/physics/BodySolver.h"

#include <algorithm>
#include <cmath>

#include <glm/geometric.hpp>

#include "platform/core/Mathf.h"
#include "platform/physics/Collider.h"
#include "platform/physics/ColliderRegistry.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/ShapeDistance.h"
#include "platform/scene/GameObject.h"

namespace ab {
namespace {

constexpr float kClosing = 1e-4f;  // below this rate of approach an obstacle is not in the way

// With the height frozen, only the horizontal part of a contact direction can act. Returns the
// scale between the two (0 when the contact is mostly vertical and is to be ignored).
float Flatten(Vec3& n, bool freezeY) {
    if (!freezeY) return 1.f;
    const float h = Mathf::Hypot(n.x, n.z);
    if (h < BodySolver::kMinHorizontal) return 0.f;
    // The shortened normal is made unit length again: (0.6, 0.8, 0) becomes (1, 0, 0) and 0.6 is
    // returned.
    n = Vec3{n.x / h, 0, n.z / h};
    return h;
}

}  // namespace

void BodySolver::Step(Rigidbody& body, float dt, const Vec3& gravity) {
    const float mass = std::max(body.mass, Rigidbody::kMinMass);
    // Dividing by the drag term slows the body without ever reversing it, however large the drag:
    // drag 2 over 0.5 s halves the velocity.
    Vec3 v = body.velocity / (1.f + std::max(body.drag, 0.f) * dt);
    v += body.accumulatedForce() * (dt / mass);
    if (body.useGravity) v += gravity * dt;
    body.ClearForces();
    if (body.freezePositionY) v.y = 0.f;
    const float speed = glm::length(v);
    // A NaN speed would slip past the cap below and an infinite one would turn into NaN there, so
    // either stops the body before it can spoil its position.
    if (!std::isfinite(speed))
        v = Vec3{0};
    else if (speed > body.maxSpeed)
        v *= body.maxSpeed / speed;

    CollectShapes(body);
    Vec3 offset{0};
    if (shapes_.empty()) {
        offset = v * dt;
    } else {
        // This comes before the displacement is computed because it may also take speed out of v.
        offset += PushOut(body, v);
        Vec3 remaining = v * dt;
        for (int slide = 0; slide < kMaxSlides; ++slide) {
            const float length = glm::length(remaining);
            if (length < kMinMove) break;
            const Vec3 dir = remaining / length;
            CollectObstacles(body, remaining);
            const Trace trace = Sweep(dir, length);
            Translate(dir * trace.travel);
            offset += dir * trace.travel;
            if (!trace.blocked) break;
            Vec3 n = trace.normal;
            if (Flatten(n, body.freezePositionY) == 0.f) break;
            remaining = dir * (length - trace.travel);
            // Only the part heading into the surface is removed: (3, 0, 4) against the normal (-1,
            // 0, 0) leaves (0, 0, 4). The velocity gets the same cut, so the body does not press
            // into the wall again next step.
            if (const float into = glm::dot(remaining, n); into < 0.f) remaining -= n * into;
            if (const float into = glm::dot(v, n); into < 0.f) v -= n * into;
        }
        offset += PushOut(body, v);
    }
    body.velocity = v;
    if (glm::dot(offset, offset) <= kMinMove * kMinMove) return;
    Transform& t = body.transform();
    t.SetPosition(t.position() + offset);
    // The registry's shapes must shift with the transform, since the next step's CollectShapes
    // reads them from there.
    registry_.TranslateBody(body, offset);
}

void BodySolver::CollectShapes(const Rigidbody& body) {
    shapes_.clear();
    for (int i : registry_.BodyEntries(body)) {
        const ColliderEntry& e = registry_.entries()[static_cast<size_t>(i)];
        if (!e.collider->isTrigger) shapes_.push_back(e.shape);
    }
}

void BodySolver::CollectObstacles(const Rigidbody& body, const Vec3& sweep) {
    // Needs at least one shape, which Step ensures. The boxes at both ends of the sweep are
    // joined, so the region also covers everything between them.
    Bounds region = shapes_.front().Aabb();
    for (const WorldShape& s : shapes_) {
        Bounds b = s.Aabb();
        region = region.Union(b);
        b.center += sweep;
        region = region.Union(b);
    }
    registry_.Gather(
        region.Expanded(kSkin), body.collisionMask, candidates_,
        [&](const ColliderEntry& e) { return e.body != &body && !e.collider->isTrigger; });
    obstacles_.clear();
    for (int i : candidates_)
        obstacles_.push_back(registry_.entries()[static_cast<size_t>(i)].shape);
}

BodySolver::Trace BodySolver::Sweep(const Vec3& dir, float length) const {
    float t = 0.f;
    for (int step = 0; step < kMaxTraceSteps; ++step) {
        float advance = length - t;
        // Each shape is a copy moved from its starting place by the whole distance t, so shapes_
        // stays put until Step translates it.
        for (WorldShape s : shapes_) {
            s.Translate(dir * t);
            for (const WorldShape& o : obstacles_) {
                const Separation sep = ShapeDistance::Between(s, o);
                const float closing = -glm::dot(dir, sep.normal);
                if (closing < kClosing) continue;  // moving along or away: never in the way
                if (sep.distance <= kSkin) return Trace{t, true, sep.normal};
                // Aiming for half the skin brings the next look within kSkin, where the contact
                // counts as blocked. A gap of 0.105 closing at 0.5 allows (0.105 - 0.005) / 0.5 =
                // 0.2.
                advance = std::min(advance, (sep.distance - 0.5f * kSkin) / closing);
            }
        }
        t += advance;
        if (t >= length) return Trace{length, false, Vec3{0}};
    }
    return Trace{t, false, Vec3{0}};  // still creeping along a grazed obstacle: stop here
}

Vec3 BodySolver::PushOut(const Rigidbody& body, Vec3& v) {
    Vec3 total{0};
    for (int pass = 0; pass < kMaxPushOutPasses; ++pass) {
        CollectObstacles(body, Vec3{0});
        bool moved = false;
        for (size_t k = 0; k < shapes_.size(); ++k) {
            for (const WorldShape& o : obstacles_) {
                const Separation sep = ShapeDistance::Between(shapes_[k], o);
                if (sep.distance >= 0.f) continue;
                Vec3 n = sep.normal;
                const float scale = Flatten(n, body.freezePositionY);
                if (scale == 0.f) continue;
                // A flattened push gains only its scale's share along the true normal, so the
                // depth is divided by it: 0.06 deep at scale 0.6 gives 0.1, plus 0.005 of
                // clearance.
                const Vec3 push = n * (-sep.distance / scale + 0.5f * kSkin);
                // All shapes move at once, so later pairs are measured from the new place. A push
                // may cause another overlap, hence the repeated passes, which end early once
                // nothing moves.
                Translate(push);
                total += push;
                moved = true;
                if (const float into = glm::dot(v, n); into < 0.f) v -= n * into;
            }
        }
        if (!moved) break;
    }
    return total;
}

void BodySolver::Translate(const Vec3& offset) {
    for (WorldShape& s : shapes_)
        s.Translate(offset);
}

}  // namespace ab
