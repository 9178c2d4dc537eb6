/*
 * Draws one frame of the 3D scene through OpenGL. Draw picks the camera, binds either the scaled
 * target or the window, has SceneCollector fill list_, uploads all instances into one buffer and
 * submits the batches, then scales the picture up if needed. Batches use one general shader or,
 * when variants are on, a specialised program built on demand, with the general one standing in
 * until it exists. The UI shares the GL context, so each frame sets the state it relies on and
 * resets much of it at the end.
 */
#include "platform/render/Renderer.h"

#include <algorithm>
#include <chrono>
#include <cmath>

#include <glm/gtc/type_ptr.hpp>
#include "platform/render/Gl.h"

#include "platform/core/Log.h"
#include "platform/render/Camera.h"
#include "platform/render/SceneCollector.h"
#include "platform/render/SceneShaders.h"
#include "platform/render/Screenshot.h"
#include "platform/render/Window.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

constexpr int kCollectEveryFrames = 600;  // how often GPU copies of vanished meshes are freed

double MillisecondsSince(std::chrono::steady_clock::time_point t) {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - t).count();
}

}  // namespace

// Only a failure of the general shader makes this return null, with the reason in `error`. A
// scaled target that can't be set up is just logged, and BindSceneTarget then keeps to full size.
// The scale starts as the one for stills.
std::unique_ptr<Renderer> Renderer::Create(Engine& engine, Window& window, std::string* error) {
    std::unique_ptr<Renderer> r(new Renderer(engine, window));
    if (!r->program_.Build(SceneShaders::kVertex, SceneShaders::kFragment, error)) return nullptr;
    r->u_ = UniformsOf(r->program_);
    const bool software = Window::IsSoftwareRenderer(window.glRenderer());
    if (software) {  // each variant is built the first time a batch needs it (see Submit)
        r->useVariants_ = true;
        r->list_.SplitByVariant(true);
    }
    glGenBuffers(1, &r->instanceBuffer_);
    std::string why;
    r->targetReady_ = r->target_.Init(&why);
    if (!r->targetReady_) Log::Warn("render: the scene draws at full size only: {}", why);
    r->software_ = software;
    r->scale_ = RenderScale::ForStills();
    return r;
}

// `v` packs two choices as kind * kPatternKinds + pattern. The highlight kind is no shading of its
// own: it becomes Lit with the highlight flag set. The outcome is remembered, so a failed variant
// isn't compiled again, and later calls return false without writing to `error`.
bool Renderer::BuildVariant(int fog, int v, std::string* error) {
    VariantState& state = variantState_[static_cast<size_t>(fog)][static_cast<size_t>(v)];
    if (state != VariantState::Unbuilt) return state == VariantState::Built;
    const int kind = v / kPatternKinds;
    const bool highlight = kind == kLitWithHighlight;
    const int shading = highlight ? static_cast<int>(Shading::Lit) : kind;
    const std::string fragment =
        SceneShaders::FragmentVariant(shading, v % kPatternKinds, highlight, fog == 1);
    ShaderProgram& p = variants_[static_cast<size_t>(fog)][static_cast<size_t>(v)];
    if (!p.Build(SceneShaders::kVertex, fragment.c_str(), error)) {
        state = VariantState::Failed;
        return false;
    }
    variantUniforms_[static_cast<size_t>(fog)][static_cast<size_t>(v)] = UniformsOf(p);
    state = VariantState::Built;
    return true;
}

// Turning variants on builds every one up front, unlike the gradual building in Submit. A failure
// returns before either switch changes, so useVariants_ and the list's splitting stay in step;
// variants built so far are kept.
bool Renderer::UseShaderVariants(bool on, std::string* error) {
    if (on)
        for (int fog = 0; fog < kFogSets; ++fog)
            for (int v = 0; v < kShaderVariants; ++v)
                if (!BuildVariant(fog, v, error)) return false;
    useVariants_ = on;
    list_.SplitByVariant(on);
    return true;
}

int Renderer::builtShaderVariants() const {
    int n = 0;
    for (const auto& set : variantState_)
        for (VariantState s : set)
            n += s == VariantState::Built;
    return n;
}

// The values are matched to the members of Uniforms by position, so the order here must follow
// their declaration.
Renderer::Uniforms Renderer::UniformsOf(const ShaderProgram& p) {
    return {p.Uniform("uViewProjection"), p.Uniform("uLightDir"),
            p.Uniform("uLightColor"),     p.Uniform("uSkyAmbient"),
            p.Uniform("uGroundAmbient"),  p.Uniform("uCameraPos"),
            p.Uniform("uFogColor"),       p.Uniform("uFog")};
}

Renderer::~Renderer() {
    if (instanceBuffer_) glDeleteBuffers(1, &instanceBuffer_);
}

// With null, Draw falls back to Camera::Main.
void Renderer::SetCamera(Camera* camera) {
    camera_ = camera;
}

void Renderer::Draw() {
    const auto start = std::chrono::steady_clock::now();
    // Reset before the size check, so a window without area reports zeros and not the last frame's
    // counts.
    stats_ = RenderStats{};
    window_.DrawableSize(&width_, &height_);
    stats_.pixelWidth = width_;
    stats_.pixelHeight = height_;
    if (width_ <= 0 || height_ <= 0) return;
    Camera* cam = camera_ ? camera_.get() : Camera::Main(engine_);
    // Without a camera the scaled target isn't touched; the branch below binds the window itself
    // and clears it to a plain colour.
    const bool scaled = cam && BindSceneTarget();
    // The UI draws between our frames and may leave scissoring or masks on.
    glDisable(GL_SCISSOR_TEST);
    // glClear obeys the scissor box and the write masks, so these must be reset before either
    // clear below.
    glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
    glDepthMask(GL_TRUE);
    if (!cam) {
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
        glClearColor(kNoCameraColor.r, kNoCameraColor.g, kNoCameraColor.b, 1);
        glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
        return;
    }
    // The camera gets the window's drawable size even when the scene is drawn smaller.
    cam->SetPixelSize(width_, height_);
    SceneCollector::Collect(engine_, *cam, list_, stats_);
    stats_.collectMilliseconds = MillisecondsSince(start);

    const auto submitStart = std::chrono::steady_clock::now();
    const Color& bg = list_.clearColor;
    glClearColor(bg.r, bg.g, bg.b, 1);
    // The stencil must start at 0 everywhere, because the silhouettes in Submit are drawn only
    // where it still is; its clear obeys this mask too.
    glStencilMask(0xFF);
    glClearStencil(0);
    glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT | GL_STENCIL_BUFFER_BIT);
    Upload();
    Submit();
    // Must follow Submit, since it copies the finished scene to framebuffer 0, the window. Its CPU
    // time counts as submission, as does the occasional mesh clean-up below.
    if (scaled) target_.Present(0, width_, height_);
    if (++framesSinceCollect_ >= kCollectEveryFrames) {
        framesSinceCollect_ = 0;
        meshes_.Collect();
    }
    stats_.submitMilliseconds = MillisecondsSince(submitStart);
}

// Returns true only if the scene goes to the scaled target, which tells Draw to present it. A
// 1280-wide window at 0.75 gives 960; at least one pixel is kept on each axis. If the rounded size
// equals the window's, or the target can't be bound, the window is used directly and the stats
// report scale 1.
bool Renderer::BindSceneTarget() {
    const float scale = targetReady_ ? scale_.scale() : 1.f;
    const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(width_) * scale)));
    const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(height_) * scale)));
    const bool scaled = (w != width_ || h != height_) && target_.Bind(w, h, window_.multisamples());
    if (!scaled) {
        target_.Release();  // its memory back while the scene draws at full size
        glBindFramebuffer(GL_FRAMEBUFFER, 0);
        glViewport(0, 0, width_, height_);
    }
    stats_.sceneWidth = scaled ? w : width_;
    stats_.sceneHeight = scaled ? h : height_;
    stats_.renderScale = scaled ? scale : 1.f;
    return scaled;
}

// Copies the instances of all batches into the one buffer that Submit's draws read from. Capacity
// only grows, to one and a half times the need and at least 64 KiB: 100,000 bytes reserve 150,000,
// so a slowly growing scene doesn't resize it every frame.
void Renderer::Upload() {
    const auto& inst = list_.instances();
    const std::size_t bytes = inst.size() * sizeof(DrawInstance);
    glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
    if (bytes > instanceCapacity_)
        instanceCapacity_ = std::max<std::size_t>(bytes * 3 / 2, 64 * 1024);
    // Orphan last frame's storage so the driver need not wait for it.
    glBufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(instanceCapacity_), nullptr,
                 GL_STREAM_DRAW);
    if (bytes) glBufferSubData(GL_ARRAY_BUFFER, 0, static_cast<GLsizeiptr>(bytes), inst.data());
}

// Sets every state a pass depends on, including what another pass switched on, so passes can
// follow each other in any order.
void Renderer::SetPass(DrawPass pass) {
    glFrontFace(GL_CW);  // the view flips Z (our cameras look along +Z), which mirrors winding
    glCullFace(GL_BACK);
    glEnable(GL_DEPTH_TEST);
    glDepthFunc(GL_LEQUAL);
    glEnable(GL_CULL_FACE);
    if (pass == DrawPass::Opaque) {
        glDepthMask(GL_TRUE);
        glDisable(GL_BLEND);
        glDisable(GL_POLYGON_OFFSET_FILL);
        return;
    }
    // Blended surfaces are still hidden by nearer opaque ones, but write no depth, so they don't
    // cut each other out.
    glDepthMask(GL_FALSE);
    glEnable(GL_BLEND);
    glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
    if (pass == DrawPass::Shadow) {
        glEnable(GL_POLYGON_OFFSET_FILL);
        // Pulls shadows slightly towards the camera so they don't flicker against the ground they
        // lie on.
        glPolygonOffset(-1.f, -2.f);
    } else {
        glDisable(GL_POLYGON_OFFSET_FILL);
    }
}

// Writes to the program in use, so call Use() first. Fog from 10 to 60 sends 1/50 = 0.02; without
// fog the factor is 0, which also avoids dividing by an empty range.
void Renderer::SetUniforms(const Uniforms& u) const {
    const glm::mat4 vp = list_.projection * list_.view;
    const DrawLight& l = list_.light;
    glUniformMatrix4fv(u.viewProjection, 1, GL_FALSE, glm::value_ptr(vp));
    glUniform3fv(u.lightDir, 1, glm::value_ptr(l.direction));
    glUniform3fv(u.lightColor, 1, glm::value_ptr(l.color));
    glUniform3fv(u.skyAmbient, 1, glm::value_ptr(l.skyAmbient));
    glUniform3fv(u.groundAmbient, 1, glm::value_ptr(l.groundAmbient));
    glUniform3fv(u.cameraPos, 1, glm::value_ptr(list_.cameraPosition));
    glUniform3fv(u.fogColor, 1, glm::value_ptr(l.fogColor));
    // The shader multiplies by the fog's reciprocal depth instead of dividing per pixel.
    glUniform2f(u.fog, l.fogStart, l.hasFog() ? 1.f / (l.fogEnd - l.fogStart) : 0.f);
}

void Renderer::Submit() {
    // Uniform values stay with their program, so each program needs them once a frame however
    // often batches switch back to it.
    std::array<bool, kShaderVariants> ready{};  // a variant's uniforms set this frame
    bool oneReady = false;                      // the one shader's
    constexpr int kOne = -1;
    // One below kOne matches neither the general shader nor a variant, so the first batch always
    // binds a program.
    int current = kOne - 1;  // none yet
    // The set of variants with fog only when the frame has fog.
    const int fog = list_.light.hasFog() ? 1 : 0;
    auto& variants = variants_[fog];
    const auto& variantUniforms = variantUniforms_[fog];
    int builds = kVariantBuildsPerFrame;
    // A batch's variant, built now if this frame may still build one; the one shader draws the
    // batches whose variant is not there (yet, or because it failed: said once).
    const auto variantOf = [&](const DrawBatch& b) {
        if (!useVariants_) return kOne;
        const VariantState state =
            variantState_[static_cast<size_t>(fog)][static_cast<size_t>(b.variant)];
        if (state == VariantState::Built) return b.variant;
        if (state == VariantState::Failed || builds == 0) return kOne;
        // Failed builds use up the allowance too, so compiling can't stall one frame for long; the
        // remaining variants wait for later frames.
        --builds;
        std::string error;
        if (BuildVariant(fog, b.variant, &error)) return b.variant;
        Log::Warn("render: shader variant {} draws with the one shader: {}", b.variant, error);
        return kOne;
    };
    const auto draw = [&](const DrawBatch& b) {
        // Programs are switched only when the wanted one changes, so neighbouring batches with the
        // same variant share one bind.
        if (const int want = variantOf(b); want != current) {
            current = want;
            if (want == kOne) {
                program_.Use();
                if (!oneReady) SetUniforms(u_);
                oneReady = true;
            } else {
                variants[static_cast<size_t>(want)].Use();
                if (!ready[static_cast<size_t>(want)])
                    SetUniforms(variantUniforms[static_cast<size_t>(want)]);
                ready[static_cast<size_t>(want)] = true;
            }
        }
        const GpuMeshCache::Entry& e = meshes_.Get(b.mesh, instanceBuffer_);
        glBindVertexArray(e.vao);
        // Attribute pointers take the buffer bound at the moment they are set, so this must come
        // right before PointInstances. The draw call counts instances from 0, so a batch starting
        // at instance 10 is reached by moving the pointers 10 * sizeof(DrawInstance) bytes in.
        glBindBuffer(GL_ARRAY_BUFFER, instanceBuffer_);
        GpuMeshCache::PointInstances(static_cast<std::size_t>(b.first) * sizeof(DrawInstance));
        glDrawElementsInstanced(GL_TRIANGLES, e.indexCount, GL_UNSIGNED_INT, nullptr, b.count);
        ++stats_.drawCalls;
    };
    const std::vector<DrawBatch>& batches = list_.batches();
    // The silhouettes come last: the scene's depth must be complete before they are drawn.
    const auto silhouettes = std::find_if(batches.begin(), batches.end(), [](const DrawBatch& b) {
        return b.pass == DrawPass::SeenThrough;
    });
    // `pass` already starts as Opaque; without this flag a leading opaque batch would skip SetPass
    // and inherit whatever state the UI left.
    bool first = true;
    DrawPass pass = DrawPass::Opaque;
    for (auto it = batches.begin(); it != silhouettes; ++it) {
        if (first || it->pass != pass) {
            SetPass(it->pass);
            pass = it->pass;
            first = false;
        }
        draw(*it);
    }
    if (silhouettes != batches.end()) {
        // First the parts in view mark their pixels; then the parts behind something are drawn
        // where nothing is marked yet, each pixel once (the pass marks what it draws).
        SetPass(DrawPass::Opaque);
        glDepthMask(GL_FALSE);
        glEnable(GL_STENCIL_TEST);
        glStencilMask(0xFF);
        glStencilFunc(GL_ALWAYS, 1, 0xFF);
        // Only fragments that pass the depth test write the 1, so the marks cover just the parts
        // in view. Colour and depth stay as the scene left them.
        glStencilOp(GL_KEEP, GL_KEEP, GL_REPLACE);
        glColorMask(GL_FALSE, GL_FALSE, GL_FALSE, GL_FALSE);
        // Pulled a little towards the camera: the same surface as drawn, on any shader variant.
        glEnable(GL_POLYGON_OFFSET_FILL);
        glPolygonOffset(-1.f, -2.f);
        for (auto it = silhouettes; it != batches.end(); ++it)
            draw(*it);
        glDisable(GL_POLYGON_OFFSET_FILL);
        glColorMask(GL_TRUE, GL_TRUE, GL_TRUE, GL_TRUE);
        glEnable(GL_BLEND);
        glBlendFunc(GL_SRC_ALPHA, GL_ONE_MINUS_SRC_ALPHA);
        // The reversed test keeps only fragments lying behind the scene's depth.
        glDepthFunc(GL_GREATER);
        glStencilFunc(GL_EQUAL, 0, 0xFF);
        // Raising the mark from 0 to 1 makes a second hidden fragment on that pixel fail the test,
        // so overlapping parts don't blend twice and show darker patches.
        glStencilOp(GL_KEEP, GL_KEEP, GL_INCR);
        for (auto it = silhouettes; it != batches.end(); ++it)
            draw(*it);
        glDisable(GL_STENCIL_TEST);
        glDepthFunc(GL_LEQUAL);
    }
    // Unbound so that a later element buffer binding can't alter a cached mesh's vertex array.
    glBindVertexArray(0);
    // Leave the state the UI expects to find.
    glDepthMask(GL_TRUE);
    glDisable(GL_POLYGON_OFFSET_FILL);
    glDisable(GL_CULL_FACE);
    glDisable(GL_BLEND);
}

// Uses the size stored by the last Draw, so call it after drawing and before the buffers are
// swapped, when the back buffer's content is no longer guaranteed.
PixelImage Renderer::CaptureFrame() const {
    return Screenshot::CaptureBackBuffer(width_, height_);
}

}  // namespace ab
