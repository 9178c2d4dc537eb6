/*
 * Draws the scene into an offscreen image and stretches that image over another framebuffer. Init
 * builds the upscaling pass once; after that each frame goes Bind, scene drawing, Present. Bind
 * creates the buffers on first use and again when the size or sample count changes. With
 * multisampling the scene goes to a second framebuffer, which Present resolves into the texture
 * before sampling it. All of it, destruction included, needs the GL context to be current.
 */
#include "platform/render/SceneTarget.h"

#include <algorithm>

#include "platform/render/Gl.h"
#include "platform/render/SceneShaders.h"

namespace ab {

namespace {

// Tests whichever framebuffer is bound at the moment, so it must follow the attachments before
// another one is bound.
bool Complete() {
    return glCheckFramebufferStatus(GL_FRAMEBUFFER) == GL_FRAMEBUFFER_COMPLETE;
}

}  // namespace

// The vertex array is deleted here and not in Release, which also runs at each rebuild and must
// leave the upscaling pass usable.
SceneTarget::~SceneTarget() {
    Release();
    if (vao_) glDeleteVertexArrays(1, &vao_);
}

bool SceneTarget::Init(std::string* error, ShaderDialect dialect) {
    if (!upscale_.Build(SceneShaders::kUpscaleVertex, SceneShaders::kUpscaleFragment, error,
                        dialect))
        return false;
    sceneUniform_ = upscale_.Uniform("uScene");
    // Stays empty: the upscaling triangle has no attributes, but a core profile still requires a
    // bound vertex array to draw.
    glGenVertexArrays(1, &vao_);
    return true;
}

void SceneTarget::Release() {
    if (colorFbo_) glDeleteFramebuffers(1, &colorFbo_);
    if (msFbo_) glDeleteFramebuffers(1, &msFbo_);
    if (colorTexture_) glDeleteTextures(1, &colorTexture_);
    const unsigned buffers[] = {depth_, msColor_, msDepth_};
    for (unsigned b : buffers)
        if (b) glDeleteRenderbuffers(1, &b);
    // Zeroed handles make a repeated call delete nothing, and the zero size makes the next Bind
    // with a valid size rebuild.
    colorFbo_ = colorTexture_ = depth_ = msFbo_ = msColor_ = msDepth_ = 0;
    width_ = height_ = samples_ = 0;
    askedSamples_ = -1;
}

// On failure everything made so far is released, so a later Bind tries again. Either way
// framebuffer 0 is left bound.
bool SceneTarget::Make(int width, int height, int samples) {
    Release();
    GLint most = 0;
    glGetIntegerv(GL_MAX_SAMPLES, &most);
    const int ms = std::clamp(samples, 0, static_cast<int>(most));

    // The texture the upscaling pass reads: colour only, no mipmaps, edges clamped.
    glGenTextures(1, &colorTexture_);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    glBindTexture(GL_TEXTURE_2D, 0);
    glGenFramebuffers(1, &colorFbo_);
    glBindFramebuffer(GL_FRAMEBUFFER, colorFbo_);
    glFramebufferTexture2D(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_TEXTURE_2D, colorTexture_, 0);
    if (ms == 0) {  // drawn straight into the texture, with depth and stencil beside it
        glGenRenderbuffers(1, &depth_);
        glBindRenderbuffer(GL_RENDERBUFFER, depth_);
        glRenderbufferStorage(GL_RENDERBUFFER, GL_DEPTH24_STENCIL8, width, height);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  depth_);
    }
    bool ok = Complete();
    if (ok && ms > 0) {  // drawn multisampled, resolved into the texture
        glGenRenderbuffers(1, &msColor_);
        glBindRenderbuffer(GL_RENDERBUFFER, msColor_);
        // Colour and depth take the same sample count and size, as a complete framebuffer needs.
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, ms, GL_RGBA8, width, height);
        glGenRenderbuffers(1, &msDepth_);
        glBindRenderbuffer(GL_RENDERBUFFER, msDepth_);
        glRenderbufferStorageMultisample(GL_RENDERBUFFER, ms, GL_DEPTH24_STENCIL8, width, height);
        glGenFramebuffers(1, &msFbo_);
        glBindFramebuffer(GL_FRAMEBUFFER, msFbo_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_COLOR_ATTACHMENT0, GL_RENDERBUFFER, msColor_);
        glFramebufferRenderbuffer(GL_FRAMEBUFFER, GL_DEPTH_STENCIL_ATTACHMENT, GL_RENDERBUFFER,
                                  msDepth_);
        ok = Complete();
    }
    glBindRenderbuffer(GL_RENDERBUFFER, 0);
    glBindFramebuffer(GL_FRAMEBUFFER, 0);
    if (!ok) {
        Release();
        return false;
    }
    width_ = width;
    height_ = height;
    samples_ = ms;
    // The count asked for is kept apart from the one granted. If 8 is asked and the driver allows
    // 4, comparing with 4 would rebuild the buffers at every Bind.
    askedSamples_ = samples;
    return true;
}

// After false the target is not bound, so the caller must choose another framebuffer before
// drawing.
bool SceneTarget::Bind(int width, int height, int samples) {
    if (width <= 0 || height <= 0) return false;
    if ((width != width_ || height != height_ || samples != askedSamples_) &&
        !Make(width, height, samples))
        return false;
    glBindFramebuffer(GL_FRAMEBUFFER, msFbo_ ? msFbo_ : colorFbo_);
    glViewport(0, 0, width_, height_);
    return true;
}

void SceneTarget::Present(unsigned framebuffer, int width, int height) {
    if (!colorFbo_) return;
    // A multisampled renderbuffer cannot be sampled as a texture, so it is resolved first. Both
    // rectangles have the same size because a resolving blit cannot scale; the triangle below does
    // that.
    if (msFbo_) {
        glBindFramebuffer(GL_READ_FRAMEBUFFER, msFbo_);
        glBindFramebuffer(GL_DRAW_FRAMEBUFFER, colorFbo_);
        glBlitFramebuffer(0, 0, width_, height_, 0, 0, width_, height_, GL_COLOR_BUFFER_BIT,
                          GL_NEAREST);
    }
    // Sets the read and draw bindings together, ending the split made for the resolve.
    glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
    glViewport(0, 0, width, height);
    // With the depth test off the triangle neither fails against old depth nor writes any. These
    // states are not restored, so later drawing must set its own.
    glDisable(GL_DEPTH_TEST);
    glDisable(GL_BLEND);
    glDisable(GL_CULL_FACE);
    glDisable(GL_SCISSOR_TEST);
    upscale_.Use();
    glActiveTexture(GL_TEXTURE0);
    glBindTexture(GL_TEXTURE_2D, colorTexture_);
    glUniform1i(sceneUniform_, 0);
    glBindVertexArray(vao_);
    glDrawArrays(GL_TRIANGLES, 0, 3);
    glBindVertexArray(0);
    glBindTexture(GL_TEXTURE_2D, 0);
}

}  // namespace ab
