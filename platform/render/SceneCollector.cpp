/*
 * Builds one camera's draw list from the tree of game objects. Collect stores the camera's
 * matrices, then a Walker descends depth first from each root, handing every object's world matrix
 * to its children. Components met on the way become instances in the opaque, transparent, shadow
 * or see-through pass. Two pieces of Walker state outlive a single object: whether a light has
 * been taken, and the silhouette colour in force for the current subtree. The list is finished
 * after the walk, and the totals are read from it then.
 */
#include "platform/render/SceneCollector.h"

#include <cmath>

#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtx/quaternion.hpp>

#include "platform/render/BlobShadow.h"
#include "platform/render/Camera.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Frustum.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/render/SeenThrough.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

glm::vec4 ToVec4(const Color& c) {
    return {c.r, c.g, c.b, c.a};
}
Vec3 ToVec3(const Color& c) {
    return {c.r, c.g, c.b};
}

// Scaling the columns of the rotation gives rotation * scale without a second matrix product, and
// the position goes straight into the last column. A scale of (2, 1, 1) doubles the first column
// alone.
glm::mat4 LocalMatrix(const Transform& t) {
    glm::mat4 m = glm::toMat4(t.localRotation());
    const Vec3& s = t.localScale();
    m[0] *= s.x;
    m[1] *= s.y;
    m[2] *= s.z;
    m[3] = glm::vec4(t.localPosition(), 1.f);
    return m;
}

// Length of the longest axis column, with one square root because the squares are compared first.
// Columns of length 1, 3 and 2 give 3, so a bounding radius of 0.5 is tested as 1.5.
float MaxScale(const glm::mat4& m) {
    return std::sqrt(std::max({glm::dot(Vec3(m[0]), Vec3(m[0])), glm::dot(Vec3(m[1]), Vec3(m[1])),
                               glm::dot(Vec3(m[2]), Vec3(m[2]))}));
}

// Packs a material the way the scene shader unpacks it: the pattern number travels as a float in
// patternColor.w, the shading kind in params.y, the highlight strength in params.z. An opaque
// material gets alpha 1 whatever its colour says.
DrawInstance FromMaterial(const Material& mat, const glm::mat4& model) {
    DrawInstance d;
    d.model = model;
    d.color = ToVec4(mat.color);
    if (!mat.transparent()) d.color.a = 1.f;
    d.emission = glm::vec4(ToVec3(mat.emission), 0.f);
    d.patternColor = glm::vec4(ToVec3(mat.patternColor), static_cast<float>(mat.pattern));
    // The vertex shader takes the reciprocal of this scale, floored at 0.001, so a zero let
    // through would mean 1000 cells per unit; zero and negative scales become 1 instead.
    d.params = {mat.patternScale > 0 ? mat.patternScale : 1.f,
                static_cast<float>(mat.unlit ? Shading::Unlit : Shading::Lit),
                Mathf::Clamp01(mat.specular), 0};
    return d;
}

// The sizes are full widths, not radii. Height keeps scale 1 because the plane is flat, and the
// shader fades the disc to nothing half a plane width from its centre.
DrawInstance ShadowDisc(const Vec3& center, float sizeX, float sizeZ, float opacity) {
    DrawInstance d;
    d.model = glm::scale(glm::translate(glm::mat4(1.f), center), Vec3{sizeX, 1.f, sizeZ});
    d.color = {0, 0, 0, Mathf::Clamp01(opacity)};
    d.params = {1.f, static_cast<float>(Shading::SoftDisc), 0, 0};
    return d;
}

// A silhouette of a hidden part: flat, unlit, in the SeenThrough colour.
DrawInstance Silhouette(const glm::mat4& model, const Color& c) {
    DrawInstance d;
    d.model = model;
    d.color = ToVec4(c);
    d.params = {1.f, static_cast<float>(Shading::Unlit), 0, 0};
    return d;
}

// Lives for one Collect call. `view` refers to the matrix inside `out`, so that matrix must stay
// unchanged during the walk.
struct Walker {
    const glm::mat4& view;
    const Frustum& frustum;
    DrawList& out;
    RenderStats& stats;
    bool lightFound = false;
    const Color* seenThrough = nullptr;  // the silhouette colour of the subtree being visited

    // The camera looks down its negative z axis, so the sign is flipped: a point at view z -5 has
    // depth 5, and larger means farther.
    float DepthOf(const Vec3& world) const { return -(view * glm::vec4(world, 1.f)).z; }

    void Renderer(MeshRenderer& r, const glm::mat4& world) {
        const auto& mesh = r.mesh();
        const auto& mat = r.sharedMaterial();
        if (!r.visible || !mesh || !mat || mesh->vertices().empty()) return;
        const Vec3 center = Vec3(world * glm::vec4(mesh->boundingCenter(), 1.f));
        const float radius = mesh->boundingRadius() * MaxScale(world);
        // The shadow comes before the culling of the mesh and has its own test, because the ground
        // below an object can be in view while the object itself is not.
        if (r.castShadow) {
            // World footprint of the mesh bounds: |M| applied to the half extents.
            const Vec3 half = mesh->bounds().size() * 0.5f;
            // Absolute values keep terms of opposite sign from cancelling, so the result encloses
            // the turned box. Half extents (1, 2, 3) after a quarter turn about y become (3, 2,
            // 1).
            const glm::mat3 a(world);
            const Vec3 ext{std::fabs(a[0].x) * half.x + std::fabs(a[1].x) * half.y +
                               std::fabs(a[2].x) * half.z,
                           std::fabs(a[0].y) * half.x + std::fabs(a[1].y) * half.y +
                               std::fabs(a[2].y) * half.z,
                           std::fabs(a[0].z) * half.x + std::fabs(a[1].z) * half.y +
                               std::fabs(a[2].z) * half.z};
            const Vec3 ground{center.x, center.y - ext.y + SceneCollector::kShadowLift, center.z};
            // The disc reaches 1.15 times each extent, and a square one's corners about 1.63
            // times, so a radius of twice the larger extent covers it.
            if (frustum.Intersects(ground, std::max(ext.x, ext.z) * 2.f)) {
                const float k = 2.f * SceneCollector::kFootprintShadowScale;
                out.Add(DrawPass::Shadow, MeshPrimitives::Plane(),
                        ShadowDisc(ground, ext.x * k, ext.z * k, BlobShadow::kDefaultOpacity), 0.f);
                ++stats.shadows;
            }
        }
        if (!frustum.Intersects(center, radius)) {
            ++stats.culledRenderers;
            return;
        }
        ++stats.visibleRenderers;
        const DrawPass pass = mat->transparent() ? DrawPass::Transparent : DrawPass::Opaque;
        if (pass == DrawPass::Transparent) ++stats.transparentInstances;
        out.Add(pass, mesh, FromMaterial(*mat, world), DepthOf(center), mat->background);
        // Reached after culling, so a part outside the view adds no silhouette. The silhouette is
        // a second instance beside the normal one, and transparent parts get none.
        if (seenThrough && pass == DrawPass::Opaque)
            out.Add(DrawPass::SeenThrough, mesh, Silhouette(world, *seenThrough), 0.f);
    }

    // One depth, taken at the emitter's origin, serves all its particles, so they are not sorted
    // among themselves by distance. They are not tested against the view volume either.
    void Particles(ParticleEmitter& e, const glm::mat4& world) {
        const auto& s = e.settings;
        const auto mesh = e.mesh ? e.mesh : MeshPrimitives::Crystal();
        const float depth = DepthOf(Vec3(world[3]));
        const DrawPass pass = s.transparent ? DrawPass::Transparent : DrawPass::Opaque;
        for (const auto& p : e.particles()) {
            const float size = e.SizeOf(p);
            if (size <= 1e-3f) continue;
            // Local particles follow the emitter's matrix, while the others already hold world
            // positions. In both cases the size ignores the emitter's scale.
            const Vec3 pos = s.localSpace ? Vec3(world * glm::vec4(p.position, 1.f)) : p.position;
            DrawInstance d;
            d.model = glm::scale(glm::translate(glm::mat4(1.f), pos), Vec3{size});
            const Color c = e.ColorOf(p);
            d.color = {c.r, c.g, c.b, s.transparent ? c.a : 1.f};
            if (s.glow) d.emission = {c.r * 0.7f, c.g * 0.7f, c.b * 0.7f, 0};
            d.params = {1.f, static_cast<float>(Shading::Lit), 0, 0};
            out.Add(pass, mesh, d, depth);
            ++stats.particles;
            if (pass == DrawPass::Transparent) ++stats.transparentInstances;
        }
    }

    // Intensity scales the sun alone, with negative values treated as 0; the two ambient colours
    // pass through unscaled. Setting lightFound makes Visit ignore later lights.
    void Light(const DirectionalLight& l, const Transform& t) {
        lightFound = true;
        DrawLight& d = out.light;
        d.direction = Mathf::Normalize(t.forward());
        d.color = ToVec3(l.color) * std::max(0.f, l.intensity);
        d.skyAmbient = ToVec3(l.skyAmbient);
        d.groundAmbient = ToVec3(l.groundAmbient);
        d.fogColor = ToVec3(l.fogColor);
        d.fogStart = l.fogStart;
        d.fogEnd = l.fogEnd;
    }

    void Visit(GameObject& o, const glm::mat4& parentWorld) {
        if (!o.activeSelf() || o.destroyRequested()) return;
        const glm::mat4 world = parentWorld * LocalMatrix(o.transform());
        const Color* outer = seenThrough;
        // The object's own renderers still use the colour inherited from above, whatever the
        // component order. A SeenThrough here replaces that colour for the children, and the last
        // enabled one wins.
        const Color* below = seenThrough;  // what this object's descendants are drawn with
        for (const auto& c : o.components()) {
            if (!c->enabled()) continue;
            Component* comp = c.get();
            if (auto* st = dynamic_cast<SeenThrough*>(comp)) {
                below = &st->color;
            } else if (auto* r = dynamic_cast<MeshRenderer*>(comp)) {
                Renderer(*r, world);
            } else if (auto* e = dynamic_cast<ParticleEmitter*>(comp)) {
                Particles(*e, world);
            } else if (auto* b = dynamic_cast<BlobShadow*>(comp)) {
                const Vec3 feet = Vec3(world[3]) + Vec3{0, SceneCollector::kShadowLift, 0};
                if (frustum.Intersects(feet, b->radius)) {
                    out.Add(DrawPass::Shadow, MeshPrimitives::Plane(),
                            ShadowDisc(feet, b->radius * 2.f, b->radius * 2.f, b->opacity), 0.f);
                    ++stats.shadows;
                }
            } else if (auto* l = dynamic_cast<DirectionalLight*>(comp); l && !lightFound) {
                Light(*l, o.transform());
            }
        }
        seenThrough = below;
        for (Transform* child : o.transform().children())
            Visit(child->gameObject(), world);
        // Restored so that siblings visited next do not inherit this subtree's colour.
        seenThrough = outer;
    }
};

}  // namespace

// The view and projection are stored first because the frustum and the Walker read them. Counts
// are added to `stats`, not assigned, so a caller wanting figures for one frame must reset it
// beforehand.
void SceneCollector::Collect(const Engine& engine, const Camera& camera, DrawList& out,
                             RenderStats& stats) {
    out.Clear();
    out.view = camera.viewMatrix();
    out.projection = camera.projectionMatrix();
    out.cameraPosition = camera.transform().position();
    out.clearColor = camera.backgroundColor;
    // With no enabled light in the scene, these defaults are what gets drawn with.
    out.light = DrawLight{};
    const Frustum frustum(out.projection * out.view);
    Walker walker{out.view, frustum, out, stats};
    for (GameObject* root : engine.RootObjects())
        walker.Visit(*root, glm::mat4(1.f));
    out.Finish();
    stats.instances += static_cast<int>(out.instances().size());
    stats.batches += static_cast<int>(out.batches().size());
    stats.triangles += out.triangleCount();
}

}  // namespace ab
