#pragma once

#include <string>

#include "platform/render/ShaderProgram.h"

namespace ab {

// Where the 3D scene is drawn when it is drawn smaller than the window (RenderScale below 1): an
// offscreen colour texture and a depth and stencil buffer at the scene's size (the silhouettes
// draw with the stencil), with a multisampled colour and depth-stencil buffer of its own in front
// when the window is multisampled (resolved into the texture), and the one pass that scales the
// texture up over a framebuffer (bilinear). Written to the calls OpenGL 3.3 core and OpenGL ES 3.0
// (WebGL2) share: the resolve blits colour only, between two framebuffers of the same size, never
// into the window's own (multisampled) one. Needs a current GL context; its GL objects go with it
// (destroy it while the context is current).
class SceneTarget {
public:
    SceneTarget() = default;
    ~SceneTarget();
    SceneTarget(const SceneTarget&) = delete;
    SceneTarget& operator=(const SceneTarget&) = delete;

    // Builds the upscaling shader (in this build's dialect unless told). False with the reason
    // in `error`.
    bool Init(std::string* error, ShaderDialect dialect = ShaderPrelude::Native());
    // Binds the target for drawing `width` x `height` pixels with `samples` (0: none; capped at
    // what the driver offers), making or remaking its buffers when the size or samples changed,
    // and sets the viewport. False (nothing bound) when the driver refuses the buffers.
    bool Bind(int width, int height, int samples);
    // Resolves the drawing (when multisampled) and draws it scaled over the whole of
    // `framebuffer` (0: the window's), `width` x `height` pixels. Leaves `framebuffer` bound.
    void Present(unsigned framebuffer, int width, int height);
    // Frees the buffers (the scene draws at full size again); the shader stays.
    void Release();

    int width() const { return width_; }
    int height() const { return height_; }
    int samples() const { return samples_; }  // of the buffers made, 0: none

private:
    bool Make(int width, int height, int samples);

    ShaderProgram upscale_;
    int sceneUniform_ = -1;
    unsigned vao_ = 0;  // empty: the pass makes its triangle from the vertex index
    unsigned colorFbo_ = 0, colorTexture_ = 0, depth_ = 0;  // depth_: depth and stencil
    unsigned msFbo_ = 0, msColor_ = 0, msDepth_ = 0;
    int width_ = 0, height_ = 0, samples_ = 0;
    int askedSamples_ = -1;
};

}  // namespace ab
