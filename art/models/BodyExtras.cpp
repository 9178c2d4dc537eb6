/*
 * Dresses a finished body by adding parts to its joints, chosen by the bits in the look's extras.
 * It runs after CharacterBody::Build, since it reads the joints and torso measurements stored in
 * the BodyFrame. Pieces are placed in joint space, with +Z to the front and +Y up, and are sized
 * from the look's proportions so that they fit thin and bulky figures. Parts hang from the joint
 * they should follow: spine, hips or head.
 */
#include "art/models/BodyExtras.h"

#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/scene/Transform.h"

namespace ab {

namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;

constexpr std::uint32_t kFur = 0x8C7A62;
constexpr std::uint32_t kGold = 0xE0B830;

// The static is built on the first call and then shared by every collar, so altering the returned
// material would alter them all.
std::shared_ptr<Material> Ermine() {
    static const std::shared_ptr<Material> m = [] {
        auto e = Material::Create("Ermine", MP::Hex(0xF4F2EC));
        e->pattern = SurfacePattern::Speckle;
        e->patternColor = MP::Hex(0x202020);
        e->patternScale = 0.06f;
        return e;
    }();
    return m;
}

// Holds references only, so it must not outlive the Build call that fills it.
struct Ctx {
    const ModelKit& kit;
    const BodyFrame& f;
    const CharacterLook& l;
    float w() const { return l.bulk; }
    float th() const { return f.torsoHeight; }
    float d() const { return f.torsoDepth; }
    // Taken from the right arm's joint, which lies on +X; the left shoulder is at the negated
    // value.
    float shoulderX() const { return f.rightArm->localPosition().x; }
};

void Cape(const Ctx& c) {
    Transform& spine = *c.f.spine;
    // From shoulder height down past the hips. With a torso of 0.5 and hips at 0.94 this is 0.5 +
    // 0.517 = 1.017. Placing the centre at th - len / 2 keeps the upper end at the shoulders
    // whatever the length; the 7 degree tilt swings the hem back from the legs.
    const float len = c.th() + c.f.hipHeight * 0.55f;
    c.kit.Part(spine, "Cape", P::Box(), MP::Solid(c.l.cape),
               {0, c.th() - len / 2, -c.d() / 2 - 0.05f}, {0.44f * c.w(), len, 0.03f}, {7, 0, 0});
    // Being inside Cape, the trim appears only together with kCape.
    if (c.l.extras & kErmineTrim)
        c.kit.Part(spine, "Collar", P::Box(), Ermine(), {0, c.th() + 0.01f, -0.02f},
                   {0.5f * c.w(), 0.09f, c.d() + 0.08f});
}

void Shoulders(const Ctx& c) {
    Transform& spine = *c.f.spine;
    const float x = c.shoulderX(), y = c.th() - 0.02f;
    if (c.l.extras & kFurMantle)
        // Torus(0.3) spans 1.6 across: sized to sit on the shoulders around the neck.
        c.kit.Part(spine, "FurMantle", P::Torus(0.3f), MP::Solid(kFur), {0, c.th() + 0.01f, 0},
                   {0.3f * c.w() + 0.08f, 0.45f, (c.d() + 0.1f) / 1.1f});
    if (c.l.extras & kPauldrons) {
        // Zero means unset and falls back to the top's colour, so pure black cannot be chosen for
        // the pauldrons.
        const std::uint32_t col = c.l.pauldrons ? c.l.pauldrons : c.l.top;
        // s mirrors the pair: it flips both the X offset and the roll, so each plate slopes down
        // and outwards.
        for (float s : {-1.f, 1.f}) {
            c.kit.Part(spine, "Pauldron", P::Sphere(), MP::Metal(col), {s * x, y, 0},
                       {0.2f * c.l.limbs + 0.04f, 0.14f, 0.22f}, {0, 0, -s * 15});
            c.kit.Part(spine, "PauldronEdge", P::Box(), MP::Metal(c.l.trim),
                       {s * (x + 0.03f), y - 0.06f, 0}, {0.14f, 0.02f, 0.2f}, {0, 0, -s * 25});
        }
    }
    if (c.l.extras & kEpaulettes)
        for (float s : {-1.f, 1.f}) {
            c.kit.Part(spine, "Epaulette", P::Box(), MP::Metal(kGold), {s * x, y + 0.03f, 0},
                       {0.15f, 0.04f, 0.15f});
            c.kit.Part(spine, "Fringe", P::Cylinder(), MP::Solid(kGold),
                       {s * (x + 0.06f), y - 0.01f, 0}, {0.05f, 0.07f, 0.14f});
        }
}

void Front(const Ctx& c) {
    Transform& spine = *c.f.spine;
    // The usual chest box is 1.06 times the torso depth, which puts its front at 0.53 of it. The
    // extra 0.005 lifts flat pieces off that face: a depth of 0.22 gives 0.1216.
    const float z = c.d() * 0.53f + 0.005f;
    if (c.l.extras & kVest)
        for (float s : {-1.f, 1.f})
            c.kit.Part(spine, "Vest", P::Box(), MP::Solid(c.l.trim),
                       {s * 0.13f * c.w(), c.th() * 0.5f, z},
                       {0.15f * c.w(), c.th() * 0.9f, 0.02f});
    if (c.l.extras & kStarBadge)
        for (float roll : {0.f, 45.f})
            c.kit.Part(spine, "Star", P::Crystal(), MP::Metal(kGold),
                       {-0.12f * c.w(), c.th() * 0.72f, z + 0.02f}, {0.08f, 0.08f, 0.02f},
                       {90, 0, roll});
    if (c.l.extras & kTabardCross) {
        const auto cross = MP::Solid(c.l.trim);
        c.kit.Part(spine, "CrossUpright", P::Box(), cross, {0, c.th() * 0.55f, z},
                   {0.07f * c.w(), c.th() * 0.7f, 0.02f});
        c.kit.Part(spine, "CrossBar", P::Box(), cross, {0, c.th() * 0.68f, z},
                   {0.28f * c.w(), 0.07f, 0.02f});
    }
    if (c.l.extras & kNeckerchief) {
        // Turned over so that the cone's point hangs down.
        c.kit.Part(spine, "Scarf", P::Cone(), MP::Solid(c.l.trim), {0, c.th() - 0.07f, z},
                   {0.2f, 0.16f, 0.05f}, {180, 0, 0});
        c.kit.Part(spine, "ScarfKnot", P::Torus(0.3f), MP::Solid(c.l.trim),
                   {0, c.th() + 0.02f, 0.01f}, {0.16f, 0.25f, 0.16f});
    }
    if (c.l.extras & kSash)
        c.kit.Part(spine, "Sash", P::Box(), MP::Solid(c.l.trim), {0, c.th() * 0.5f, 0},
                   {0.09f, c.th() * 1.25f, c.d() + 0.03f}, {0, 0, 38});
    if (c.l.extras & kCoatButtons)
        for (float s : {-1.f, 1.f})
            for (int i = 0; i < 3; ++i)
                c.kit.Part(spine, "Button", P::LowSphere(), MP::Metal(kGold),
                           {s * 0.07f * c.w(), c.th() * (0.35f + 0.17f * static_cast<float>(i)), z},
                           Vec3{0.035f});
}

void Waist(const Ctx& c) {
    Transform& hips = *c.f.hips;
    if (c.l.extras & kBelt) {
        // The belt hangs from the spine and bends with the torso, while the kilt and tassets below
        // hang from the hips and stay with the pelvis.
        c.kit.Part(*c.f.spine, "Belt", P::Box(), MP::Solid(c.l.trim), {0, 0.02f, 0},
                   {0.4f * c.w(), 0.07f, c.d() + 0.02f});
        c.kit.Part(*c.f.spine, "Buckle", P::Box(), MP::Metal(kGold), {0, 0.02f, c.d() / 2 + 0.012f},
                   {0.07f, 0.06f, 0.02f});
    }
    if (c.l.extras & kKilt)
        c.kit.Part(hips, "Kilt", P::Cone(),
                   MP::Solid(c.l.torsoStyle == TorsoStyle::Bare ? kFur : c.l.trim), {0, -0.1f, 0},
                   {0.46f * c.w(), 0.34f, c.d() + 0.12f});
    if (c.l.extras & kSkirtArmor)
        for (int i = 0; i < 4; ++i) {
            // Four plates a quarter turn apart. The yaw that carries the offset around the hips
            // also turns the plate, so each faces outwards; the -12 degree pitch flares its lower
            // edge.
            const float yaw = 90.f * static_cast<float>(i);
            const Vec3 out = ModelKit::Euler({0, yaw, 0}) * Vec3{0, 0, 0.16f * c.w()};
            c.kit.Part(hips, "Tasset", P::Box(), MP::Metal(c.l.top), {out.x, -0.12f, out.z},
                       {0.22f * c.w(), 0.2f, 0.03f}, {-12, yaw, 0});
        }
}

void Back(const Ctx& c) {
    if (c.l.extras & kBackShield) {
        Transform& spine = *c.f.spine;
        // Shared by plate and rim to keep them concentric. The boss goes another 0.03 back, away
        // from the body, and both discs are pitched 90 degrees to stand upright.
        const Vec3 at{0, c.th() * 0.5f, -c.d() / 2 - 0.04f};
        c.kit.Part(spine, "Shield", P::Cylinder(), MP::Solid(0x8A5A2A), at, {0.5f, 0.04f, 0.5f},
                   {90, 0, 0});
        c.kit.Part(spine, "ShieldRim", P::Torus(0.08f), MP::Metal(0x8A9098), at, {0.5f, 0.5f, 0.5f},
                   {90, 0, 0});
        c.kit.Part(spine, "ShieldBoss", P::LowSphere(), MP::Metal(0xA8AEB6),
                   at + Vec3{0, 0, -0.03f}, Vec3{0.12f});
    }
    if (c.l.extras & kMoss) {
        const auto moss = MP::Solid(0x4A7A2E);
        c.kit.Part(*c.f.spine, "Moss", P::LowSphere(), moss, {-c.shoulderX(), c.th(), 0},
                   {0.22f, 0.06f, 0.2f});
        // 0.3 times the head scale is the crown of the skull, so the moss moves with the head.
        c.kit.Part(*c.f.head, "Moss", P::LowSphere(), moss, {0.03f, 0.3f * c.l.head, 0},
                   {0.2f, 0.05f, 0.18f});
    }
}

}  // namespace

// Cape is tested here, while the other helpers test their own bits. The frame's spine, hips, head
// and right arm must be set, as they are read without a check.
void BodyExtras::Build(const ModelKit& kit, const BodyFrame& body, const CharacterLook& l) {
    const Ctx c{kit, body, l};
    if (l.extras & kCape) Cape(c);
    Shoulders(c);
    Front(c);
    Waist(c);
    Back(c);
}

}  // namespace ab
