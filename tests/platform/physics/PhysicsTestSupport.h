/*
 * Builds small scenes for physics tests and steps them. The builders create a named object, place
 * it, set its layer and then attach a collider, so a test can query the world at once and compare
 * what it finds by name. Box, Sphere and Character all go through Object. Steps advances time, and
 * NamesOf turns a query result into names in the same order.
 */
#pragma once

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/physics/BoxCollider.h"
#include "platform/physics/CapsuleCollider.h"
#include "platform/physics/PhysicsWorld.h"
#include "platform/physics/Rigidbody.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"
#include "platform/scene/GameObject.h"

namespace ab::test {

// An engine with a physics world and small builders for the shapes an arena is made of.
class PhysicsFixture : public ::testing::Test {
protected:
    static constexpr double kStep = 0.02;  // one frame = one physics step

    GameObject* Object(const std::string& name, const Vec3& position, int layer = 0,
                       Transform* parent = nullptr) {
        GameObject* o = engine.CreateObject(name, parent);
        // Set after parenting, as a world position; a test that wants an offset from the parent
        // sets the local position afterwards.
        o->transform().SetPosition(position);
        o->SetLayer(layer);
        return o;
    }
    // Size is the full edge length: a box of size 1 at x = 4 has faces at 3.5 and 4.5.
    BoxCollider* Box(const std::string& name, const Vec3& position, const Vec3& size,
                     int layer = Layers::kWalls, float yawDegrees = 0.f) {
        GameObject* o = Object(name, position, layer);
        o->transform().SetRotation(Mathf::YawDegrees(yawDegrees));
        return o->AddComponent<BoxCollider>(size);
    }
    SphereCollider* Sphere(const std::string& name, const Vec3& position, float radius,
                           int layer = 0) {
        return Object(name, position, layer)->AddComponent<SphereCollider>(radius);
    }
    // A standing combatant: a capsule 2 high, radius 0.5, feet at `feet`, with a body.
    Rigidbody* Character(const std::string& name, const Vec3& feet, bool kinematic = false) {
        GameObject* o = Object(name, feet, Layers::kCharacter);
        // The offset lifts the centre by half the height, so the capsule spans y = 0 to 2 above
        // the object.
        o->AddComponent<CapsuleCollider>(0.5f, 2.f, Vec3{0, 1, 0});
        auto* body = o->AddComponent<Rigidbody>();
        body->SetKinematic(kinematic);
        return body;
    }
    void Steps(int n) {
        for (int i = 0; i < n; ++i)
            engine.Step(kStep);
    }

    static std::vector<std::string> NamesOf(const std::vector<Collider*>& colliders) {
        std::vector<std::string> out;
        for (const Collider* c : colliders)
            out.push_back(c->gameObject().name());
        return out;
    }

    // Must stay declared before the world, which is built from it: members are constructed in this
    // order and destroyed in reverse.
    Engine engine;
    PhysicsWorld world{engine};
};

}  // namespace ab::test
