/*
 * Adds the beard and the optional face pieces to the head joint, driven by the look's beard style
 * and extras bits. The pieces are independent of each other, so a look can combine several.
 * Offsets and sizes are written for a head of scale 1 and multiplied by the look's head size,
 * while the loops over s = -1 and 1 mirror a piece to both sides of the face.
 */
#include "art/models/FaceFeatures.h"

#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"

namespace ab {

namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;

// Position and size grow together with h, so a piece keeps its place on a larger head; angles stay
// as given. With h = 1.25 an ear offset of 0.19 becomes 0.2375.
void Part(const ModelKit& kit, Transform& head, float h, const char* name,
          const std::shared_ptr<const Mesh>& m, const std::shared_ptr<Material>& mat, Vec3 pos,
          Vec3 size, Vec3 euler = Vec3{0}) {
    kit.Part(head, name, m, mat, pos * h, size * h, euler);
}

void BuildBeard(const ModelKit& kit, Transform& head, const CharacterLook& l) {
    const float h = l.head;
    const auto hair = MP::Solid(l.hair);
    if (l.beard == Beard::None) return;
    // Built for every style except None, so the goatee and the beards below are added to it, and
    // Beard::Moustache needs no case of its own.
    Part(kit, head, h, "Moustache", P::Box(), hair, {0, 0.09f, 0.135f}, {0.13f, 0.025f, 0.03f});
    for (float s : {-1.f, 1.f})
        Part(kit, head, h, "MoustacheEnd", P::Box(), hair, {s * 0.065f, 0.075f, 0.13f},
             {0.03f, 0.04f, 0.025f}, {0, 0, s * 20});
    switch (l.beard) {
        case Beard::Goatee:
            // The pitch of 180 turns the cone over so that it narrows downwards; the long beard
            // does the same.
            Part(kit, head, h, "Goatee", P::Cone(), hair, {0, 0.02f, 0.115f}, {0.06f, 0.08f, 0.05f},
                 {180, 0, 0});
            break;
        case Beard::Full:
            Part(kit, head, h, "Beard", P::Sphere(), hair, {0, 0.05f, 0.075f},
                 {0.25f, 0.18f, 0.14f});
            break;
        case Beard::Long:
            Part(kit, head, h, "Beard", P::Cone(), hair, {0, -0.07f, 0.1f}, {0.15f, 0.3f, 0.09f},
                 {180, 0, 0});
            break;
        case Beard::Braided:
            Part(kit, head, h, "Beard", P::Sphere(), hair, {0, 0.04f, 0.075f},
                 {0.26f, 0.2f, 0.15f});
            for (float s : {-1.f, 1.f}) {
                Part(kit, head, h, "Braid", P::LowCapsule(), hair, {s * 0.05f, -0.1f, 0.12f},
                     {0.045f, 0.07f, 0.045f});
                Part(kit, head, h, "BraidTie", P::Cylinder(), MP::Metal(0xD0A040),
                     {s * 0.05f, -0.14f, 0.12f}, {0.05f, 0.02f, 0.05f});
            }
            break;
        default:
            break;
    }
}

}  // namespace

void FaceFeatures::Build(const ModelKit& kit, const BodyFrame& body, const CharacterLook& l) {
    Transform& head = *body.head;
    const float h = l.head;
    BuildBeard(kit, head, l);
    const auto skin = MP::Solid(l.skin);
    // The roll of 75 degrees away from the centre lays the cones almost flat, with the tips
    // pointing outwards.
    if (l.extras & kPointedEars)
        for (float s : {-1.f, 1.f})
            Part(kit, head, h, "Ear", P::Cone(), skin, {s * 0.19f, 0.19f, -0.01f},
                 {0.07f, 0.2f, 0.035f}, {0, 0, -s * 75});
    if (l.extras & kTusks)
        for (float s : {-1.f, 1.f})
            Part(kit, head, h, "Tusk", P::Cone(), MP::Solid(0xF0EAD8), {s * 0.05f, 0.08f, 0.13f},
                 {0.03f, 0.08f, 0.03f}, {0, 0, s * 10});
    if (l.extras & kEyePatch) {
        const auto black = MP::Solid(0x101010);
        Part(kit, head, h, "Patch", P::Box(), black, {0.055f, 0.17f, 0.132f},
             {0.065f, 0.06f, 0.02f});
        // The roll of -18 lowers the +X side of the band, which is the side the patch sits on.
        Part(kit, head, h, "PatchBand", P::Torus(0.08f), black, {0, 0.2f, 0}, {0.29f, 0.3f, 0.28f},
             {0, 0, -18});
    }
    if (l.extras & kEarrings)
        for (float s : {-1.f, 1.f})
            Part(kit, head, h, "Earring", P::Torus(0.2f), MP::Metal(0xE0B830),
                 {s * 0.145f, 0.09f, 0}, {0.05f, 0.05f, 0.05f}, {0, 0, 90});
}

}  // namespace ab
