#pragma once

namespace ab {

// The GLSL 3.30 sources of the scene shader: instanced meshes with one sun, hemispheric
// ambient light, a highlight, a rim, emission, world-space surface patterns, soft shadow discs
// and distance fog. Attribute locations match GpuMeshCache; uniforms are set by Renderer.
struct SceneShaders {
    static const char* const kVertex;
    static const char* const kFragment;
};

}  // namespace ab
