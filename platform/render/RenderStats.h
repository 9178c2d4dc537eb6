#pragma once

namespace ab {

// What one frame cost to draw. Filled by the scene collection (counts) and by the GL renderer
// (draw calls, timing). Reset at the start of every frame.
struct RenderStats {
    int drawCalls = 0;         // GL draw calls issued (instanced draws count once)
    int batches = 0;           // groups of instances sharing a mesh and pass
    int instances = 0;         // mesh instances drawn (renderers, particles, shadows)
    int triangles = 0;         // triangles submitted
    int visibleRenderers = 0;  // MeshRenderers that passed culling
    int culledRenderers = 0;   // MeshRenderers outside the camera's view
    int transparentInstances = 0;
    int particles = 0;
    int shadows = 0;                 // blob shadows drawn
    double collectMilliseconds = 0;  // CPU: walking the scene and building the draw list
    double submitMilliseconds = 0;   // CPU: uploading instances and issuing GL calls
    int pixelWidth = 0;              // the window's drawable, where the interface draws
    int pixelHeight = 0;
    // Where the 3D scene was drawn: the drawable x renderScale (RenderScale), scaled up after.
    int sceneWidth = 0;
    int sceneHeight = 0;
    float renderScale = 1.f;
};

}  // namespace ab
