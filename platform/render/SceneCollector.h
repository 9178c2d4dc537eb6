#pragma once

#include "platform/render/DrawList.h"
#include "platform/render/RenderStats.h"

namespace ab {

class Camera;
class Engine;

// Walks the scene once per frame and turns what a camera sees into a DrawList: every visible
// MeshRenderer (culled against the view volume by its bounding sphere), the particles of every
// ParticleEmitter, one soft shadow per BlobShadow and per shadow-casting renderer, and the
// first DirectionalLight met. World matrices are built top-down along the way, so a deep model
// costs one multiplication per object. Inactive objects and their subtrees are skipped, as are
// objects being destroyed and scenes still loading in the background. Headless.
class SceneCollector {
public:
    static constexpr float kShadowLift = 0.02f;            // world units above the feet / bottom
    static constexpr float kFootprintShadowScale = 1.15f;  // shadow size / renderer footprint

    // Clears `out`, fills and finishes it; adds the counts to `stats` (visible and culled
    // renderers, particles, shadows, instances, batches, triangles).
    static void Collect(const Engine& engine, const Camera& camera, DrawList& out,
                        RenderStats& stats);
};

}  // namespace ab
