/*
 * Builds the stock meshes on first request and shares them afterwards. The round shapes and the
 * crystal describe a profile of radius, height and normal, which Lathe revolves around the Y axis;
 * boxes, plane, pyramid and wedge place their faces directly through MeshBuilder. Cached keeps
 * each result under a string key, so repeated calls return the same Mesh with the same id, which
 * lets its instances share a batch and one GPU upload.
 */
#include "platform/render/MeshPrimitives.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <map>
#include <numbers>
#include <string>
#include <vector>

#include <glm/geometric.hpp>

#include "platform/core/Mathf.h"
#include "platform/render/MeshBuilder.h"

namespace ab {

namespace {

constexpr int kRoundSegments = 12;  // around the Y axis
constexpr int kSphereRings = 8;     // pole to pole
constexpr int kCapRings = 3;        // per capsule half-sphere
constexpr int kTorusSegments = 12;
constexpr int kTorusTubeSides = 8;
constexpr int kRingSegments = 24;
constexpr int kLowSegments = 8, kLowSphereRings = 6, kLowCapRings = 2;
constexpr float kPi = std::numbers::pi_v<float>;

// One point of a profile revolved around Y: radius, height and the 2D normal (radial, up).
// `breakAfter` ends a strip, so the next point starts a new surface with its own normal.
struct ProfilePoint {
    float radius, y, nr, ny;
    bool breakAfter = false;
};

// Angle 0 points along +X and a quarter turn along +Z. Lathe also passes normals through here,
// with the radial part as the radius.
Vec3 Around(float radius, float y, float angle) {
    return {radius * Mathf::Cos(angle), y, radius * Mathf::Sin(angle)};
}

// Triangles of a revolved surface, turned so they face along the profile normal.
void AddOriented(MeshBuilder& b, std::uint32_t i0, std::uint32_t i1, std::uint32_t i2,
                 const std::vector<MeshVertex>& v, const Vec3& outward) {
    // The cross product follows the winding, so its sign against `outward` tells whether two
    // corners must be swapped. Its length is twice the triangle's area, near zero when two corners
    // coincide.
    const Vec3 n = glm::cross(v[i1].position - v[i0].position, v[i2].position - v[i0].position);
    if (glm::length(n) < 1e-9f) return;  // collapsed at a pole
    if (glm::dot(n, outward) >= 0)
        b.AddTriangle(i0, i1, i2);
    else
        b.AddTriangle(i0, i2, i1);
}

// Joins each pair of neighbouring profile points by a band of `segments` quads. Smooth bands give
// every quad four vertices of its own; the surface still shades smoothly because vertices that
// meet carry matching normals. With `flat`, each triangle gets its normal from its winding, and
// the profile normals only decide which way it faces.
std::shared_ptr<const Mesh> Lathe(const std::string& name, const std::vector<ProfilePoint>& profile,
                                  int segments, bool flat) {
    MeshBuilder b;
    std::vector<MeshVertex> verts;  // mirror of the builder's vertices, for orientation
    // Both vertex lists grow together, so an index returned by the builder also names the same
    // vertex in `verts`. Adding to the builder alone in the smooth path would make AddOriented
    // read the wrong positions.
    const auto add = [&](const Vec3& p, const Vec3& n) {
        verts.push_back({p, n});
        return b.AddVertex(p, n);
    };
    for (size_t i = 0; i + 1 < profile.size(); ++i) {
        // No band joins a breaking point to the next one. Two points at the same place with
        // different normals, split by a break, make a hard edge, such as a cylinder's rim.
        if (profile[i].breakAfter) continue;
        const ProfilePoint& p = profile[i];
        const ProfilePoint& q = profile[i + 1];
        for (int k = 0; k < segments; ++k) {
            const float a0 = 2 * kPi * static_cast<float>(k) / static_cast<float>(segments);
            const float a1 = 2 * kPi * static_cast<float>(k + 1) / static_cast<float>(segments);
            const Vec3 corners[4] = {Around(p.radius, p.y, a0), Around(p.radius, p.y, a1),
                                     Around(q.radius, q.y, a1), Around(q.radius, q.y, a0)};
            const float am = (a0 + a1) * 0.5f;
            // The mean of the two profile normals, taken at the middle of the segment, stands for
            // the whole quad when its triangles are oriented.
            const Vec3 outward = Mathf::Normalize(Around((p.nr + q.nr) * 0.5f, 0, am) +
                                                  Vec3{0, (p.ny + q.ny) * 0.5f, 0});
            if (flat) {
                for (const auto& tri : {std::array<int, 3>{0, 1, 2}, std::array<int, 3>{0, 2, 3}}) {
                    const Vec3 &x = corners[tri[0]], &y = corners[tri[1]], &z = corners[tri[2]];
                    const Vec3 n = glm::cross(y - x, z - x);
                    // A profile point of radius 0 puts two corners in one place, so one of the
                    // quad's triangles has no area and is dropped, leaving a single triangle.
                    if (glm::length(n) < 1e-9f) continue;
                    if (glm::dot(n, outward) >= 0)
                        b.AddFlatTriangle(x, y, z);
                    else
                        b.AddFlatTriangle(x, z, y);
                }
                continue;
            }
            const Vec3 n[4] = {Around(p.nr, p.ny, a0), Around(p.nr, p.ny, a1),
                               Around(q.nr, q.ny, a1), Around(q.nr, q.ny, a0)};
            std::uint32_t idx[4];
            for (int c = 0; c < 4; ++c) {
                Vec3 normal = n[c];
                // Corners 0 and 1 lie on the circle of p, 2 and 3 on that of q.
                normal.y = c < 2 ? p.ny : q.ny;
                idx[c] = add(corners[c], Mathf::Normalize(normal));
            }
            AddOriented(b, idx[0], idx[1], idx[2], verts, outward);
            AddOriented(b, idx[0], idx[2], idx[3], verts, outward);
        }
    }
    return b.Build(name);
}

// Quarter-circle arc points of a half sphere of radius r centred at height cy, from the pole
// (top when up) to the equator.
void AddCap(std::vector<ProfilePoint>& out, float r, float cy, bool top, int rings) {
    // The top cap runs from pole to equator and the bottom one from equator to pole, so a profile
    // can go downwards through both. With r 0.5, cy 0.5 and 3 rings, the top's i = 1 gives 30
    // degrees: radius 0.25, height about 0.93.
    for (int i = 0; i <= rings; ++i) {
        const float t = static_cast<float>(top ? i : rings - i) / static_cast<float>(rings);
        const float theta = t * kPi * 0.5f;  // 0 at the pole
        const float s = Mathf::Sin(theta), c = Mathf::Cos(theta);
        out.push_back({r * s, cy + (top ? c : -c) * r, s, top ? c : -c});
    }
}

using Cache = std::map<std::string, std::shared_ptr<const Mesh>>;
Cache& cache() {
    static Cache c;
    return c;
}

template <typename Make>
std::shared_ptr<const Mesh> Cached(const std::string& key, Make make) {
    // `make` runs only when the key is missing. The key must name everything that shapes the mesh,
    // or a call would get another shape's geometry. The map holds a shared_ptr, so a cached mesh
    // never expires and its GPU copy isn't collected while the map lives.
    auto& c = cache();
    auto it = c.find(key);
    if (it != c.end()) return it->second;
    return c.emplace(key, make()).first->second;
}

std::shared_ptr<const Mesh> SphereMesh(const char* name, int segments, int rings) {
    std::vector<ProfilePoint> profile;
    for (int i = 0; i <= rings; ++i) {
        // Goes from the top pole (0) to the bottom one (pi) at radius 0.5, so the sphere is 1
        // across; the normal is the same direction at unit length.
        const float theta = kPi * static_cast<float>(i) / static_cast<float>(rings);
        profile.push_back({0.5f * Mathf::Sin(theta), 0.5f * Mathf::Cos(theta), Mathf::Sin(theta),
                           Mathf::Cos(theta)});
    }
    return Lathe(name, profile, segments, false);
}

std::shared_ptr<const Mesh> CapsuleMesh(const char* name, int segments, int capRings) {
    std::vector<ProfilePoint> profile;
    // The upper cap ends at height 0.5 and the lower one starts at -0.5, both at radius 0.5 and
    // without a break, so Lathe joins them with the straight side. The whole capsule is 2 high and
    // 1 wide.
    AddCap(profile, 0.5f, 0.5f, true, capRings);
    AddCap(profile, 0.5f, -0.5f, false, capRings);
    return Lathe(name, profile, segments, false);
}

// A unit box; without `capped` only its four upright faces.
std::shared_ptr<const Mesh> BoxMesh(const std::string& name, bool capped) {
    MeshBuilder b;
    const float h = 0.5f;
    // Each face: centre n*h, tangents u, v with u x v = n.
    const Vec3 axes[3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}};
    for (int a = 0; a < 3; ++a) {
        // Axis 1 is Y, whose two faces are the top and the bottom.
        if (a == 1 && !capped) continue;
        for (float sign : {1.f, -1.f}) {
            const Vec3 n = axes[a] * sign;
            Vec3 u = axes[(a + 1) % 3], v = axes[(a + 2) % 3];
            // Swapping the tangents reverses u x v, so the negative face also winds
            // counter-clockwise seen from outside.
            if (sign < 0) std::swap(u, v);
            const Vec3 c = n * h;
            b.AddQuad(c - u * h - v * h, c + u * h - v * h, c + u * h + v * h, c - u * h + v * h,
                      n);
        }
    }
    return b.Build(name);
}

}  // namespace

std::shared_ptr<const Mesh> MeshPrimitives::Box() {
    return Cached("Box", [] { return BoxMesh("Box", true); });
}

std::shared_ptr<const Mesh> MeshPrimitives::BoxSides() {
    return Cached("BoxSides", [] { return BoxMesh("BoxSides", false); });
}

std::shared_ptr<const Mesh> MeshPrimitives::Sphere() {
    return Cached("Sphere", [] { return SphereMesh("Sphere", kRoundSegments, kSphereRings); });
}

std::shared_ptr<const Mesh> MeshPrimitives::LowSphere() {
    return Cached("LowSphere",
                  [] { return SphereMesh("LowSphere", kLowSegments, kLowSphereRings); });
}

std::shared_ptr<const Mesh> MeshPrimitives::Capsule() {
    return Cached("Capsule", [] { return CapsuleMesh("Capsule", kRoundSegments, kCapRings); });
}

std::shared_ptr<const Mesh> MeshPrimitives::LowCapsule() {
    return Cached("LowCapsule",
                  [] { return CapsuleMesh("LowCapsule", kLowSegments, kLowCapRings); });
}

std::shared_ptr<const Mesh> MeshPrimitives::Cylinder() {
    return Cached("Cylinder", [] {
        // Three strips: top disc, side and bottom disc. Each rim appears twice, once with the
        // disc's normal and once with the side's, and the break between them keeps the edge hard.
        const std::vector<ProfilePoint> profile = {{0, 0.5f, 0, 1},      {0.5f, 0.5f, 0, 1, true},
                                                   {0.5f, 0.5f, 1, 0},   {0.5f, -0.5f, 1, 0, true},
                                                   {0.5f, -0.5f, 0, -1}, {0, -0.5f, 0, -1}};
        return Lathe("Cylinder", profile, kRoundSegments, false);
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Cone() {
    return Cached("Cone", [] {
        // The side falls from (0, 0.5) to (0.5, -0.5), a direction of (0.5, -1); (1, 0.5) is
        // perpendicular to it and points outwards.
        const Vec3 slant = Mathf::Normalize({1, 0.5f, 0});
        const std::vector<ProfilePoint> profile = {{0, 0.5f, slant.x, slant.y},
                                                   {0.5f, -0.5f, slant.x, slant.y, true},
                                                   {0.5f, -0.5f, 0, -1},
                                                   {0, -0.5f, 0, -1}};
        return Lathe("Cone", profile, kRoundSegments, false);
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Torus(float tubeRadius) {
    // At 0.5 the tube just reaches the axis, and a larger one would cross it. Clamping before the
    // key is made lets out-of-range values share the entry of the limit. The key has six decimals,
    // so radii equal to that precision share one mesh.
    tubeRadius = std::clamp(tubeRadius, 0.01f, 0.5f);
    return Cached("Torus" + std::to_string(tubeRadius), [tubeRadius] {
        std::vector<ProfilePoint> profile;
        // The last point repeats the first after a full turn, which closes the tube. The tube's
        // centre runs at radius 0.5, so the outer radius is 0.5 + tubeRadius.
        for (int i = 0; i <= kTorusTubeSides; ++i) {
            const float a = 2 * kPi * static_cast<float>(i) / kTorusTubeSides;
            profile.push_back({0.5f + tubeRadius * Mathf::Cos(a), tubeRadius * Mathf::Sin(a),
                               Mathf::Cos(a), Mathf::Sin(a)});
        }
        return Lathe("Torus", profile, kTorusSegments, false);
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Plane() {
    return Cached("Plane", [] {
        MeshBuilder b;
        // This corner order is counter-clockwise seen from above, matching the +Y normal.
        b.AddQuad({-0.5f, 0, -0.5f}, {-0.5f, 0, 0.5f}, {0.5f, 0, 0.5f}, {0.5f, 0, -0.5f},
                  {0, 1, 0});
        return b.Build("Plane");
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Ring(float innerRatio) {
    // The upper limit keeps some width in the ring, and 0 gives a full disc because the inner
    // triangles collapse. A ratio of 0.8 makes a band from radius 0.4 to 0.5.
    innerRatio = std::clamp(innerRatio, 0.f, 0.99f);
    return Cached("Ring" + std::to_string(innerRatio), [innerRatio] {
        const std::vector<ProfilePoint> profile = {{0.5f * innerRatio, 0, 0, 1}, {0.5f, 0, 0, 1}};
        return Lathe("Ring", profile, kRingSegments, false);
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Crystal() {
    return Cached("Crystal", [] {
        // Four segments put the middle corners on the X and Z axes. Each half gives one triangle
        // per segment, as the other collapses at the tip, so the crystal has eight flat faces.
        const std::vector<ProfilePoint> profile = {
            {0, 0.5f, 0, 1}, {0.5f, 0, 1, 0}, {0, -0.5f, 0, -1}};
        return Lathe("Crystal", profile, 4, true);
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Pyramid() {
    return Cached("Pyramid", [] {
        MeshBuilder b;
        const float h = 0.5f;
        const Vec3 apex{0, h, 0};
        const Vec3 base[4] = {{-h, -h, -h}, {h, -h, -h}, {h, -h, h}, {-h, -h, h}};
        // Going base corner, apex, next corner winds each side outwards: for i = 0 the normal is
        // along (0, 0.5, -1), facing -Z. The modulo joins the last corner to the first.
        for (int i = 0; i < 4; ++i)
            b.AddFlatTriangle(base[i], apex, base[(i + 1) % 4]);
        b.AddQuad(base[0], base[1], base[2], base[3], {0, -1, 0});
        return b.Build("Pyramid");
    });
}

std::shared_ptr<const Mesh> MeshPrimitives::Wedge() {
    return Cached("Wedge", [] {
        MeshBuilder b;
        const float h = 0.5f;
        const Vec3 l0{-h, -h, -h}, r0{h, -h, -h}, t0{0, h, -h};
        const Vec3 l1{-h, -h, h}, r1{h, -h, h}, t1{0, h, h};
        b.AddFlatTriangle(l0, t0, r0);  // back (-Z)
        b.AddFlatTriangle(l1, r1, t1);  // front (+Z)
        // This cross product comes out along (1, -0.5, 0), into the wedge, so the test on x below
        // flips it to (-1, 0.5, 0), the mirror image of the right side's normal.
        const Vec3 leftN = Mathf::Normalize(glm::cross(t1 - l0, l1 - l0));
        b.AddQuad(l0, l1, t1, t0, leftN.x < 0 ? leftN : -leftN);
        const Vec3 rightN = Mathf::Normalize({1, 0.5f, 0});
        b.AddQuad(r0, t0, t1, r1, rightN);
        b.AddQuad(l0, r0, r1, l1, {0, -1, 0});
        return b.Build("Wedge");
    });
}

}  // namespace ab
