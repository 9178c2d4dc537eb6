#pragma once

#include <algorithm>
#include <cmath>
#include <initializer_list>
#include <memory>
#include <string>

#include <gtest/gtest.h>

#include "platform/navigation/NavMeshAgent.h"
#include "platform/navigation/NavMeshBuilder.h"
#include "platform/scene/Engine.h"

namespace ab::test {

// An axis-aligned box obstacle standing on the floor.
struct Box {
    Vec3 center;
    Vec3 half;
    // True when p is inside the box or closer to it than `margin`, in x and z.
    bool Contains(const Vec3& p, float margin = 0.f) const {
        const float dx = std::max(std::abs(p.x - center.x) - half.x, 0.f);
        const float dz = std::max(std::abs(p.z - center.z) - half.z, 0.f);
        return std::hypot(dx, dz) < margin || (dx == 0.f && dz == 0.f);
    }
};

// A square floor from -half to +half in x and z at height 0, with the given boxes on it.
inline NavMeshGeometry Arena(float half, std::initializer_list<Box> boxes = {}) {
    NavMeshGeometry g;
    g.AddFloorRect(-half, -half, half, half);
    for (const Box& b : boxes)
        g.AddObstacleBox(b.center, b.half);
    return g;
}

inline std::shared_ptr<const NavMesh> Build(const NavMeshGeometry& g,
                                            const NavMeshSettings& settings = {}) {
    NavMeshBuildResult r = NavMeshBuilder::Build(g, settings);
    EXPECT_TRUE(r.ok()) << r.error;
    return r.mesh;
}

inline NavMeshAgent* SpawnAgent(Engine& engine, const Vec3& at, const std::string& name = "agent",
                                float speed = 5.f) {
    GameObject* o = engine.CreateObject(name);
    o->transform().SetPosition(at);
    NavMeshAgent* a = o->AddComponent<NavMeshAgent>();
    a->speed = speed;
    return a;
}

inline float Horizontal(const Vec3& a, const Vec3& b) {
    return std::hypot(a.x - b.x, a.z - b.z);
}

inline Vec3 PositionOf(const NavMeshAgent* a) {
    return a->transform().position();
}

constexpr double kFrame = 1.0 / 60.0;

}  // namespace ab::test
