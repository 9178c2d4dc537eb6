#pragma once

#include <algorithm>
#include <set>
#include <string>
#include <tuple>
#include <vector>

#include "platform/render/MeshRenderer.h"
#include "platform/render/RenderBounds.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/GameObject.h"

namespace ab::test {

// Stands in for a renderer: what only shows (poses, particles) is worked out only while
// something draws the scene. Add it to an engine it outlives.
struct SceneViewer : EngineSystem {
    bool DrawsScene() const override { return true; }
};

// World-space bounds of every renderer under `root` (inactive parts included).
inline RenderBounds WorldBounds(const GameObject& root) {
    RenderBounds b;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        const glm::mat4 m = r->transform().localToWorldMatrix();
        const RenderBounds& local = r->mesh()->bounds();
        for (int i = 0; i < 8; ++i) {
            const Vec3 corner{i & 1 ? local.max.x : local.min.x, i & 2 ? local.max.y : local.min.y,
                              i & 4 ? local.max.z : local.min.z};
            b.Encapsulate(Vec3(m * glm::vec4(corner, 1.f)));
        }
    }
    return b;
}

// What a look is made of: every part's mesh and colour (rounded), as a sorted list, so two
// looks that came out the same compare equal.
inline std::vector<std::tuple<std::string, int, int, int>> Signature(const GameObject& root) {
    std::vector<std::tuple<std::string, int, int, int>> s;
    for (MeshRenderer* r : root.GetComponentsInChildren<MeshRenderer>(true)) {
        const Color& c = r->sharedMaterial()->color;
        s.emplace_back(r->mesh()->name(), static_cast<int>(c.r * 255), static_cast<int>(c.g * 255),
                       static_cast<int>(c.b * 255));
    }
    std::sort(s.begin(), s.end());
    return s;
}

inline std::set<std::tuple<int, int, int>> Colours(const GameObject& root) {
    std::set<std::tuple<int, int, int>> out;
    for (const auto& [mesh, r, g, b] : Signature(root))
        out.emplace(r, g, b);
    return out;
}

}  // namespace ab::test
