#pragma once

#include <array>
#include <chrono>
#include <memory>
#include <string>

#include "platform/render/DrawList.h"
#include "platform/render/GpuMeshCache.h"
#include "platform/render/PixelImage.h"
#include "platform/render/RenderScale.h"
#include "platform/render/RenderStats.h"
#include "platform/render/SceneTarget.h"
#include "platform/render/ShaderProgram.h"
#include "platform/scene/EngineSystem.h"
#include "platform/scene/Ref.h"

namespace ab {

class Camera;
class Engine;
class Window;

// The forward renderer: an EngineSystem that draws the scene in the Draw phase, through the
// main camera (or the one set with SetCamera) into the window's back buffer at its current
// drawable size. One pass per frame: opaque instances grouped by mesh, soft blob shadows, then
// transparent instances back to front; each group is one instanced draw call. Last, the
// silhouettes of what a SeenThrough shows through (the window's stencil buffer keeps them to
// the pixels where the parts are hidden, one layer deep).
//
// Render scale: below 1 (RenderScale: the asked scale or 1, and in the game's own window
// ScaleForGame's, dynamic by default) the
// scene is drawn into an offscreen target of drawable x scale pixels (SceneTarget, multisampled
// as the window is) and scaled up over the whole back buffer in one pass, before the interface
// draws there at the window's own resolution. At 1 it draws straight into the back buffer, as
// ever. The camera keeps the drawable's size: its projection (and every point the interface
// places over the scene) does not change with the scale.
//
// Under a software rasteriser every batch is drawn with the shader variant of its shading kind
// and pattern, with or without fog as the frame has it (SceneShaders::FragmentVariant), which draws
// the same pixels for a fraction of the rasteriser's time; a GPU draws everything with the one
// shader. A variant is built the first time a batch needs it (a couple in a frame, so the first
// frame comes quickly); the one shader draws a batch whose variant is not built yet.
//
// Create it after the window (its GL context must be current) and destroy it before the window.
// The app registers it with engine.AddSystem, draws the UI after it, then calls
// Window::SwapBuffers. A minimised window (zero drawable size) draws nothing.
class Renderer : public EngineSystem {
public:
    // Nullptr with the reason in `error` when the shaders do not build.
    static std::unique_ptr<Renderer> Create(Engine& engine, Window& window, std::string* error);
    ~Renderer() override;

    void Draw() override;
    bool DrawsScene() const override { return true; }

    // Draws through this camera instead of the main camera; nullptr goes back to the main one.
    void SetCamera(Camera* camera);
    // True when the shader variants are used (by default when the window's renderer is a
    // software rasteriser). UseShaderVariants switches, building every variant now (false with
    // the reason in `error` when one does not build), for comparing the two.
    bool usesShaderVariants() const { return useVariants_; }
    bool UseShaderVariants(bool on, std::string* error);
    // Of the variants (with and without fog), how many are built so far.
    int builtShaderVariants() const;
    // The last frame's counts and CPU times.
    const RenderStats& stats() const { return stats_; }
    // The scale the scene is drawn at (see above); SetRenderScale replaces the policy.
    const RenderScale& renderScale() const { return scale_; }
    void SetRenderScale(const RenderScale& scale) { scale_ = scale; }
    // The game's own window: RenderScale::ForGame for this renderer's rasteriser.
    void ScaleForGame() { scale_ = RenderScale::ForGame(software_); }
    // What the frame just shown cost (RenderScale::FrameCost): a dynamic scale follows it.
    void FrameCost(double milliseconds) { scale_.FrameCost(milliseconds); }
    // Or, where the frame's cost cannot be read, the time between shown frames.
    void FrameInterval(double milliseconds) { scale_.FrameInterval(milliseconds); }
    // The frame drawn so far, from the back buffer (call after Draw, before SwapBuffers).
    PixelImage CaptureFrame() const;

    static constexpr Color kNoCameraColor{0.06f, 0.06f, 0.08f, 1};  // cleared to without a camera

private:
    Renderer(Engine& engine, Window& window) : engine_(engine), window_(window) {}
    // Binds where the scene draws this frame: the scaled target, or the back buffer.
    bool BindSceneTarget();
    void Upload();
    void Submit();
    void SetPass(DrawPass pass);
    struct Uniforms {
        int viewProjection, lightDir, lightColor, skyAmbient, groundAmbient, cameraPos, fogColor,
            fog;
    };
    static Uniforms UniformsOf(const ShaderProgram& p);
    void SetUniforms(const Uniforms& u) const;

    Engine& engine_;
    Window& window_;
    Ref<Camera> camera_;
    ShaderProgram program_;
    GpuMeshCache meshes_;
    DrawList list_;
    RenderStats stats_;
    unsigned instanceBuffer_ = 0;
    std::size_t instanceCapacity_ = 0;  // bytes
    int width_ = 0, height_ = 0;
    int framesSinceCollect_ = 0;
    Uniforms u_{};
    RenderScale scale_ = RenderScale::Fixed(RenderScale::kMax);
    SceneTarget target_;
    bool targetReady_ = false;  // its shader built: scales below 1 can be drawn
    bool software_ = false;     // a software rasteriser draws
    bool useVariants_ = false;
    // Each variant is built the first time a batch needs it, at most this many in a frame: the
    // first frames need few, and the one shader draws the rest of their batches meanwhile.
    static constexpr int kVariantBuildsPerFrame = 2;
    enum class VariantState : unsigned char { Unbuilt, Built, Failed };
    bool BuildVariant(int fog, int variant, std::string* error);
    static constexpr int kFogSets = 2;  // [0] without fog, [1] with it
    std::array<std::array<ShaderProgram, kShaderVariants>, kFogSets> variants_;
    std::array<std::array<Uniforms, kShaderVariants>, kFogSets> variantUniforms_{};
    std::array<std::array<VariantState, kShaderVariants>, kFogSets> variantState_{};
};

}  // namespace ab
