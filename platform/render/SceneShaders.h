#pragma once

#include <string>

namespace ab {

// The GLSL sources of the scene shader, without a version line (ShaderPrelude gives it): instanced
// meshes with one sun, hemispheric ambient light, a highlight, a rim, emission, world-space surface
// patterns, soft shadow discs and distance fog. Attribute locations match GpuMeshCache; uniforms
// are set by Renderer.
//
// A software rasteriser (llvmpipe) runs every branch of a shader for every pixel, masking out
// the lanes that did not take it, so the one shader pays for all patterns and shading kinds at
// once. FragmentVariant gives the same shader with one shading kind (Shading), one
// SurfacePattern, the presence of a highlight (specular strength above 0) and of fog fixed at
// compile time: the same arithmetic, without the branches not taken (a scene without fog pays
// nothing for it). A lit surface is lit by the sun and the ambient light per vertex there (its
// highlight, rim, pattern and fog stay per pixel): exact on flat faces, which most of the game's
// models are made of, and nearly so on the few rounded ones.
struct SceneShaders {
    static const char* const kVertex;
    static const char* const kFragment;
    // The pass that scales a scene drawn smaller than the window up over it (SceneTarget): one
    // triangle over the whole framebuffer, made from the vertex index (no attributes), sampling
    // the uniform uScene bilinearly.
    static const char* const kUpscaleVertex;
    static const char* const kUpscaleFragment;
    static std::string FragmentVariant(int shading, int pattern, bool highlight, bool fog);
};

}  // namespace ab
