#pragma once

#include <memory>

#include "platform/render/Mesh.h"

namespace ab {

// The shared unit primitives every procedural look is made of. Each call with the same
// arguments returns the same mesh, so renderers that use one primitive batch into one draw.
// Sizes are in mesh units (scale the object for other sizes); all are centred on the origin
// unless stated; "up" is +Y.
class MeshPrimitives {
public:
    static std::shared_ptr<const Mesh> Box();  // 1 x 1 x 1
    // The Box's four upright faces only: for a part whose top is always covered and whose
    // bottom is never seen (a platform's foundation), so no hidden face is rasterised.
    static std::shared_ptr<const Mesh> BoxSides();
    static std::shared_ptr<const Mesh> Sphere();   // diameter 1
    static std::shared_ptr<const Mesh> Capsule();  // diameter 1, total height 2 along Y
    // Coarser copies for small or thin parts (limbs, buttons, knobs), where the standard
    // tessellation costs triangles nobody sees.
    static std::shared_ptr<const Mesh> LowSphere();
    static std::shared_ptr<const Mesh> LowCapsule();
    static std::shared_ptr<const Mesh> Cylinder();  // diameter 1, height 1 along Y
    static std::shared_ptr<const Mesh> Cone();      // base diameter 1 at y -0.5, apex at +0.5
    // Tube around the Y axis in the XZ plane: the tube's centre line has radius 0.5;
    // `tubeRadius` in 0.01..0.5.
    static std::shared_ptr<const Mesh> Torus(float tubeRadius = 0.1f);
    static std::shared_ptr<const Mesh> Plane();  // 1 x 1 in XZ, facing +Y, one-sided
    // Flat annulus in XZ facing +Y with outer radius 0.5; `innerRatio` = inner / outer radius
    // in 0..0.99.
    static std::shared_ptr<const Mesh> Ring(float innerRatio = 0.8f);
    // Flat-shaded shapes for crystals, gems, spikes and roofs.
    static std::shared_ptr<const Mesh> Crystal();  // octahedron, 1 wide, 1 tall
    static std::shared_ptr<const Mesh> Pyramid();  // square base 1 x 1 at y -0.5, apex +0.5
    // Triangular prism along Z (length 1): the cross-section has its base edge 1 wide at
    // y -0.5 and its top edge along y +0.5 at x = 0 (a roof or an axe's wedge).
    static std::shared_ptr<const Mesh> Wedge();
};

}  // namespace ab
