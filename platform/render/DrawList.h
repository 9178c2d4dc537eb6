#pragma once

#include <memory>
#include <vector>

#include <glm/mat4x4.hpp>
#include <glm/vec4.hpp>

#include "platform/core/Mathf.h"
#include "platform/render/Mesh.h"

namespace ab {

// SeenThrough holds silhouettes of hidden parts (see SeenThrough), drawn after everything else.
enum class DrawPass { Opaque, Shadow, Transparent, SeenThrough };
constexpr int kDrawPasses = 4;

// How an instance is shaded (DrawInstance::params.y).
enum class Shading { Lit = 0, Unlit = 1, SoftDisc = 2 };

// One drawn copy of a mesh, laid out exactly as the GPU's per-instance attributes (8 vec4).
struct DrawInstance {
    glm::mat4 model{1.f};            // mesh -> world
    glm::vec4 color{1.f};            // linear rgba
    glm::vec4 emission{0.f};         // rgb glow added after lighting
    glm::vec4 patternColor{0.f};     // rgb, w = SurfacePattern as a number
    glm::vec4 params{1.f, 0, 0, 0};  // x pattern scale (world units), y Shading, z specular
};
static_assert(sizeof(DrawInstance) == 8 * sizeof(glm::vec4), "GPU layout");

// Shader variants (see SceneShaders::FragmentVariant): one per shader kind and SurfacePattern
// pair, the kinds being the Shading values and, after them, Lit with a highlight.
constexpr int kShadingKinds = 3;  // Lit, Unlit, SoftDisc
constexpr int kLitWithHighlight = kShadingKinds;
constexpr int kShaderKinds = kShadingKinds + 1;
constexpr int kPatternKinds = 5;  // None .. Speckle
constexpr int kShaderVariants = kShaderKinds * kPatternKinds;
// kind * kPatternKinds + pattern, 0 .. kShaderVariants - 1.
int ShaderVariantOf(const DrawInstance& instance);

// Instances of one mesh drawn in one call.
struct DrawBatch {
    std::shared_ptr<const Mesh> mesh;
    DrawPass pass = DrawPass::Opaque;
    int first = 0;  // index into instances()
    int count = 0;
    int variant = 0;  // ShaderVariantOf its instances; meaningful with SplitByVariant only
};

// The light the frame is drawn with (see DirectionalLight).
struct DrawLight {
    Vec3 direction{0.4f, -0.8f, 0.45f};  // unit, the way light travels
    Vec3 color{1.f, 0.96f, 0.88f};       // already multiplied by intensity
    Vec3 skyAmbient{0.45f, 0.50f, 0.58f};
    Vec3 groundAmbient{0.25f, 0.22f, 0.20f};
    Vec3 fogColor{0.6f, 0.7f, 0.8f};
    float fogStart = 60.f;
    float fogEnd = 0.f;  // <= fogStart: no fog

    bool hasFog() const { return fogEnd > fogStart; }
};

// Everything one frame draws, grouped for few draw calls: opaque instances grouped by mesh,
// background ones after the rest; then blob shadows; then transparent instances back to front,
// neighbours of the same mesh merged; last the silhouettes, grouped by mesh. Built by
// SceneCollector, consumed by the GL renderer; plain data, so batching is testable without a
// window.
class DrawList {
public:
    void Clear();
    // Off by default (one shader draws every instance). On: a batch holds instances of one
    // shader variant only, and opaque batches of one variant come together, so a renderer that
    // draws with one program per variant switches programs rarely.
    void SplitByVariant(bool on) { splitByVariant_ = on; }
    // `depth` is the distance along the view direction (sorts transparent instances).
    // `background` opaque instances come after every other opaque batch (Material::background).
    void Add(DrawPass pass, const std::shared_ptr<const Mesh>& mesh, const DrawInstance& instance,
             float depth, bool background = false);
    // Sorts and groups what was added; instances() and batches() are valid afterwards.
    void Finish();

    const std::vector<DrawInstance>& instances() const { return instances_; }
    const std::vector<DrawBatch>& batches() const { return batches_; }
    int triangleCount() const;

    glm::mat4 view{1.f};
    glm::mat4 projection{1.f};
    Vec3 cameraPosition{0};
    Color clearColor{0, 0, 0, 1};
    DrawLight light;

private:
    struct Pending {
        std::shared_ptr<const Mesh> mesh;
        DrawInstance instance;
        float depth;
        int order;    // insertion order, keeps sorting stable and deterministic
        int variant;  // ShaderVariantOf(instance) when split by variant, else 0
        bool background;
    };
    void Group(std::vector<Pending>& items, DrawPass pass);

    std::vector<Pending> pending_[kDrawPasses];
    std::vector<DrawInstance> instances_;
    std::vector<DrawBatch> batches_;
    bool splitByVariant_ = false;
};

}  // namespace ab
