/*
 * Builds the one headgear a look names, as a set of simple meshes placed under the head joint.
 * HeadgearBuilder::Build packs the kit, head, look and scale into a Ctx and picks the matching
 * function, which adds its parts through Ctx::Part. Flat details such as visors and eyes sit only
 * slightly in front of the surface behind them, so changing a helmet's depth means moving them
 * too. In the mirrored loops s is -1 or 1, and a roll of -s times an angle leans an upright piece
 * outwards.
 */
#include "art/models/Headgear.h"

#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"

namespace ab {

namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;

// Sizes below are in head units: h = the look's head scale; the skull spans y 0..0.3h.
struct Ctx {
    // Held by reference, so a Ctx must not outlive the Build call that fills it.
    const ModelKit& kit;
    Transform& head;
    const CharacterLook& l;
    float h;
    float face;  // z of the face

    GameObject* Part(const char* name, const std::shared_ptr<const Mesh>& m,
                     const std::shared_ptr<Material>& mat, Vec3 pos, Vec3 size,
                     Vec3 euler = Vec3{0}) const {
        return kit.Part(head, name, m, mat, pos * h, size * h, euler);
    }
};

// The vertical scale stays 0.5 whatever the width, so a wider rim does not become taller.
void Rim(const Ctx& c, float y, float width, const std::shared_ptr<Material>& mat) {
    c.Part("Rim", P::Torus(0.12f), mat, {0, y, 0}, {width, 0.5f, width});
}

void NasalHelm(const Ctx& c) {
    const auto steel = MP::Metal(c.l.hat);
    c.Part("HelmDome", P::Sphere(), steel, {0, 0.2f, 0}, {0.31f, 0.2f, 0.3f});
    // The cone starts at 0.33 - 0.07 = 0.26, below the top of the dome at 0.3, so no gap shows
    // between them.
    c.Part("HelmPoint", P::Cone(), steel, {0, 0.33f, 0}, {0.24f, 0.14f, 0.24f});
    Rim(c, 0.2f, 0.26f, MP::Metal(c.l.hatTrim));
    c.Part("Nasal", P::Box(), MP::Metal(c.l.hatTrim), {0, 0.14f, 0.15f}, {0.03f, 0.11f, 0.02f});
}

// Serves two hats: ranch widens the brim, lowers the crown and leaves out the side pieces and the
// dent.
void CowboyHat(const Ctx& c, bool ranch) {
    const auto felt = MP::Solid(c.l.hat);
    const float brim = ranch ? 0.64f : 0.52f;
    c.Part("Brim", P::Cylinder(), felt, {0, 0.26f, 0}, {brim, 0.02f, brim * 0.95f});
    // Centre and height change together to keep the crown standing on the brim: 0.31 - 0.05 and
    // 0.34 - 0.08 both give 0.26, the height of the brim.
    c.Part("Crown", P::Cylinder(), felt, {0, ranch ? 0.31f : 0.34f, 0},
           {0.25f, ranch ? 0.1f : 0.16f, 0.27f});
    c.Part("Band", P::Cylinder(), MP::Solid(c.l.hatTrim), {0, 0.285f, 0}, {0.26f, 0.035f, 0.28f});
    if (!ranch) {
        for (float s : {-1.f, 1.f})
            c.Part("BrimSide", P::Box(), felt, {s * 0.25f, 0.3f, 0}, {0.1f, 0.02f, 0.42f},
                   {0, 0, -s * 40});
        // Lies on the top of the tall crown, 0.34 + 0.08 = 0.42, so it has to move if the crown's
        // height changes.
        c.Part("Dent", P::Box(), MP::Solid(c.l.hatTrim), {0, 0.42f, 0}, {0.05f, 0.01f, 0.2f});
    }
}

void HornedHelm(const Ctx& c) {
    const auto steel = MP::Metal(c.l.hat), horn = MP::Solid(c.l.hatTrim);
    c.Part("HelmDome", P::Sphere(), steel, {0, 0.21f, 0}, {0.31f, 0.25f, 0.3f});
    // Takes the main colour, because here hatTrim is the colour of the horns.
    Rim(c, 0.19f, 0.26f, MP::Metal(c.l.hat));
    for (float s : {-1.f, 1.f}) {
        // Two cones make one bent horn. The base leans out by 65 degrees and ends near x 0.27, y
        // 0.31; the steeper tip starts near x 0.26, y 0.29, inside that end, so the horn seems to
        // curve upwards.
        c.Part("HornBase", P::Cone(), horn, {s * 0.19f, 0.27f, 0}, {0.08f, 0.18f, 0.08f},
               {0, 0, -s * 65});
        c.Part("HornTip", P::Cone(), horn, {s * 0.29f, 0.37f, 0}, {0.055f, 0.16f, 0.055f},
               {0, 0, -s * 20});
    }
}

void PlumedHat(const Ctx& c) {
    const auto felt = MP::Solid(c.l.hat);
    c.Part("Brim", P::Cylinder(), felt, {0, 0.27f, 0}, {0.6f, 0.02f, 0.54f}, {-8, 0, 6});
    c.Part("Crown", P::Cylinder(), felt, {0, 0.33f, 0}, {0.25f, 0.12f, 0.26f});
    c.Part("Plume", P::LowCapsule(), MP::Solid(c.l.hatTrim), {0.09f, 0.42f, -0.08f},
           {0.06f, 0.2f, 0.025f}, {-55, 0, -25});
    // The red of the tip is fixed, while the rest of the plume follows hatTrim.
    c.Part("PlumeTip", P::LowCapsule(), MP::Solid(0xD02828), {0.12f, 0.46f, -0.25f},
           {0.04f, 0.08f, 0.02f}, {-75, 0, -25});
    c.Part("Hair", P::Box(), MP::Solid(c.l.hair), {0, 0.1f, -0.1f}, {0.27f, 0.2f, 0.1f});
}

void GreatHelm(const Ctx& c) {
    const auto steel = MP::Metal(c.l.hat);
    c.Part("Bucket", P::Cylinder(), steel, {0, 0.16f, 0}, {0.32f, 0.36f, 0.32f});
    c.Part("Top", P::Sphere(), steel, {0, 0.34f, 0}, {0.32f, 0.08f, 0.32f});
    const auto slit = MP::Solid(0x101014);
    // The bucket is 0.32 deep, so its front is at 0.16; at 0.161 the thin slit still shows. A
    // smaller z would sink it into the steel.
    c.Part("Visor", P::Box(), slit, {0, 0.19f, 0.161f}, {0.22f, 0.03f, 0.01f});
    c.Part("Breath", P::Box(), MP::Metal(c.l.hatTrim), {0, 0.1f, 0.162f}, {0.03f, 0.13f, 0.01f});
    c.Part("Crest", P::Box(), MP::Solid(c.l.hatTrim), {0, 0.42f, -0.02f}, {0.04f, 0.12f, 0.3f});
}

void NinjaHood(const Ctx& c) {
    c.Part("Hood", P::Sphere(), MP::Solid(c.l.hat), {0, 0.15f, -0.005f}, {0.31f, 0.33f, 0.3f});
    // The hood reaches about z 0.145 and covers the face, so a skin-coloured strip and a new pair
    // of eyes are laid over it. The eyes are centred at 0.152, ahead of the strip at 0.148, to
    // stay visible.
    c.Part("Slit", P::Box(), MP::Solid(c.l.skin), {0, 0.17f, 0.148f}, {0.19f, 0.06f, 0.01f});
    for (float s : {-1.f, 1.f})
        c.Part("Eye", P::Box(), MP::Solid(c.l.eyes), {s * 0.05f, 0.17f, 0.152f},
               {0.04f, 0.035f, 0.01f});
    const auto band = MP::Solid(c.l.hatTrim);
    Rim(c, 0.21f, 0.3f, band);
    for (float s : {-1.f, 1.f})
        c.Part("BandTail", P::Box(), band, {s * 0.04f, 0.16f, -0.2f}, {0.035f, 0.18f, 0.015f},
               {35, 0, s * 15});
}

void DeathHelm(const Ctx& c) {
    c.Part("HelmDome", P::Sphere(), MP::Metal(c.l.hat), {0, 0.17f, 0}, {0.32f, 0.32f, 0.31f});
    const auto bone = MP::Solid(c.l.hatTrim);
    // The plate's front is at 0.145 + 0.02 = 0.165, and the eye holes and teeth at 0.166 stand out
    // just beyond it.
    c.Part("SkullPlate", P::Box(), bone, {0, 0.14f, 0.145f}, {0.2f, 0.17f, 0.04f});
    for (float s : {-1.f, 1.f}) {
        // These glow whether or not the look has kGlowEyes, since the extras are not read here.
        c.Part("EyeHole", P::Box(), MP::Glow(c.l.eyes, 1.4f), {s * 0.05f, 0.17f, 0.166f},
               {0.05f, 0.04f, 0.01f});
        c.Part("Horn", P::Cone(), bone, {s * 0.12f, 0.31f, -0.03f}, {0.05f, 0.16f, 0.05f},
               {-35, 0, -s * 30});
    }
    c.Part("Teeth", P::Box(), MP::Solid(0x181818), {0, 0.08f, 0.166f}, {0.1f, 0.015f, 0.01f});
}

void SpikedHelm(const Ctx& c) {
    const auto iron = MP::Metal(c.l.hat);
    c.Part("Bucket", P::Cylinder(), iron, {0, 0.17f, 0}, {0.31f, 0.36f, 0.31f});
    c.Part("Top", P::Sphere(), iron, {0, 0.35f, 0}, {0.31f, 0.1f, 0.31f});
    c.Part("VisorT", P::Box(), MP::Solid(0x0C0A10), {0, 0.18f, 0.156f}, {0.22f, 0.035f, 0.01f});
    // Together with the bar above it forms the T: this piece reaches up to 0.17 and the bar comes
    // down to 0.1625, so they join without a gap.
    c.Part("VisorI", P::Box(), MP::Solid(0x0C0A10), {0, 0.11f, 0.156f}, {0.04f, 0.12f, 0.01f});
    for (float s : {-1.f, 1.f})
        c.Part("Eye", P::Box(), MP::Glow(c.l.eyes, 1.4f), {s * 0.055f, 0.18f, 0.16f},
               {0.04f, 0.02f, 0.01f});
    const auto spike = MP::Metal(c.l.hatTrim);
    // Five spikes in an arc, tallest in the middle and leaning further out towards the sides. For
    // i = 2, x is 0.12, y is 0.36, the height is 0.08 and the lean is 24 degrees. At i = 3 the
    // height would be 0.16 - 0.18, below zero, so a longer row needs a gentler falloff.
    for (int i = -2; i <= 2; ++i) {
        const float x = static_cast<float>(i) * 0.06f;
        c.Part("Spike", P::Cone(), spike, {x, 0.44f - 0.02f * static_cast<float>(i * i), 0},
               {0.05f, 0.16f - 0.02f * static_cast<float>(i * i), 0.05f},
               {0, 0, -static_cast<float>(i) * 12});
    }
}

void RoundHelm(const Ctx& c) {
    const auto steel = MP::Metal(c.l.hat);
    c.Part("HelmDome", P::Sphere(), steel, {0, 0.22f, 0}, {0.31f, 0.24f, 0.3f});
    Rim(c, 0.2f, 0.26f, MP::Solid(c.l.hatTrim));
    c.Part("Knob", P::LowSphere(), steel, {0, 0.35f, 0}, Vec3{0.05f});
    c.Part("Nasal", P::Box(), steel, {0, 0.14f, 0.15f}, {0.03f, 0.1f, 0.02f});
    // Side braids in the hair colour. A braided beard adds parts with the same name under the same
    // joint, so the name does not identify a single part.
    for (float s : {-1.f, 1.f})
        c.Part("Braid", P::LowCapsule(), MP::Solid(c.l.hair), {s * 0.13f, 0.06f, -0.02f},
               {0.05f, 0.1f, 0.05f});
}

void Tricorn(const Ctx& c) {
    const auto felt = MP::Solid(c.l.hat), gold = MP::Metal(c.l.hatTrim);
    c.Part("Crown", P::Cylinder(), felt, {0, 0.32f, 0}, {0.27f, 0.11f, 0.27f});
    for (int i = 0; i < 3; ++i) {
        // Yaws of 60, 180 and 300 put one brim panel at the back and two at the front sides, which
        // leaves a corner pointing forward at yaw 0. For 60 degrees the panel's centre is at about
        // x 0.139, z 0.08.
        const float yaw = 60.f + 120.f * static_cast<float>(i);
        const Quat q = ModelKit::Euler({0, yaw, 0});
        const Vec3 out = q * Vec3{0, 0, 0.16f};
        c.Part("Brim", P::Box(), felt, {out.x, 0.31f, out.z}, {0.42f, 0.1f, 0.03f}, {-25, yaw, 0});
        // The factor 1.08 moves the edging from 0.16 to about 0.173 from the centre, to follow the
        // outward slope of the panel.
        c.Part("BrimEdge", P::Box(), gold, {out.x * 1.08f, 0.36f, out.z * 1.08f},
               {0.42f, 0.015f, 0.035f}, {-25, yaw, 0});
    }
    c.Part("Skull", P::Box(), MP::Solid(0xF0F0F0), {0, 0.33f, 0.14f}, {0.06f, 0.05f, 0.01f});
}

void Crown(const Ctx& c) {
    const auto gold = MP::Metal(c.l.hat);
    c.Part("Hair", P::Sphere(), MP::Solid(c.l.hair), {0, 0.2f, -0.015f}, {0.3f, 0.24f, 0.3f});
    c.Part("Band", P::Cylinder(), gold, {0, 0.3f, 0}, {0.29f, 0.08f, 0.29f});
    for (int i = 0; i < 6; ++i) {
        const Quat q = ModelKit::Euler({0, 60.f * static_cast<float>(i), 0});
        // Six points, 60 degrees apart, on a circle of 0.135, just inside the band's radius of
        // 0.145 so that they stand on it. Only the position is turned; the pyramids all keep the
        // same orientation.
        const Vec3 p = q * Vec3{0, 0, 0.135f};
        c.Part("Point", P::Pyramid(), gold, {p.x, 0.38f, p.z}, {0.06f, 0.09f, 0.06f});
    }
    c.Part("Gem", P::Crystal(), MP::Glow(c.l.hatTrim, 0.6f), {0, 0.3f, 0.148f},
           {0.05f, 0.06f, 0.02f});
}

void Kabuto(const Ctx& c) {
    const auto lacquer = MP::Metal(c.l.hat), gold = MP::Metal(c.l.hatTrim);
    c.Part("HelmDome", P::Sphere(), lacquer, {0, 0.22f, -0.005f}, {0.32f, 0.25f, 0.31f});
    c.Part("NeckGuard", P::Cone(), lacquer, {0, 0.15f, -0.04f}, {0.44f, 0.14f, 0.42f});
    // Uses the colour of the armour rather than a hat colour, which ties the helmet to the body.
    c.Part("GuardLace", P::Torus(0.1f), MP::Solid(c.l.top), {0, 0.11f, -0.04f},
           {0.36f, 0.4f, 0.34f});
    c.Part("Brow", P::Box(), lacquer, {0, 0.23f, 0.145f}, {0.24f, 0.03f, 0.05f}, {-15, 0, 0});
    // The two blades form a V: with a lean of 28 degrees their lower ends come to about x 0.02, y
    // 0.27 on each side, where the disc added next covers the join.
    for (float s : {-1.f, 1.f})
        c.Part("Horn", P::Box(), gold, {s * 0.07f, 0.37f, 0.14f}, {0.025f, 0.22f, 0.015f},
               {0, 0, -s * 28});
    // The pitch of 90 turns the flat face of the disc forward.
    c.Part("Crest", P::Cylinder(), gold, {0, 0.28f, 0.16f}, {0.07f, 0.015f, 0.07f}, {90, 0, 0});
}

void BoneHeaddress(const Ctx& c) {
    const auto bone = MP::Solid(c.l.hat);
    c.Part("Cap", P::Sphere(), bone, {0, 0.23f, -0.01f}, {0.3f, 0.22f, 0.3f});
    c.Part("SkullFace", P::Box(), bone, {0, 0.34f, 0.11f}, {0.16f, 0.12f, 0.08f});
    for (float s : {-1.f, 1.f}) {
        c.Part("Socket", P::Box(), MP::Solid(0x1A1410), {s * 0.04f, 0.36f, 0.152f},
               {0.04f, 0.035f, 0.01f});
        c.Part("Horn", P::Cone(), bone, {s * 0.2f, 0.33f, 0}, {0.06f, 0.2f, 0.06f},
               {0, 0, -s * 55});
    }
    // One colour for each pass of the loop below, so the array and the loop count must change
    // together. The middle feather has a fixed colour.
    const std::uint32_t feathers[3] = {c.l.hatTrim, 0x2A6AC0, c.l.hatTrim};
    for (int i = 0; i < 3; ++i) {
        // Gives -25, 0 and 25, negated when used so that the outer feathers lean away from the
        // middle one.
        const float roll = (static_cast<float>(i) - 1.f) * 25.f;
        c.Part("Feather", P::LowCapsule(), MP::Solid(feathers[i]),
               {(static_cast<float>(i) - 1.f) * 0.08f, 0.46f, -0.1f}, {0.05f, 0.14f, 0.02f},
               {-20, 0, -roll});
    }
}

void Bicorne(const Ctx& c) {
    const auto felt = MP::Solid(c.l.hat), gold = MP::Metal(c.l.hatTrim);
    c.Part("Wig", P::Sphere(), MP::Solid(c.l.hair), {0, 0.19f, -0.02f}, {0.3f, 0.26f, 0.3f});
    c.Part("Ponytail", P::LowCapsule(), MP::Solid(c.l.hair), {0, 0.05f, -0.16f},
           {0.06f, 0.08f, 0.06f});
    c.Part("Hat", P::Sphere(), felt, {0, 0.34f, 0}, {0.64f, 0.22f, 0.17f});
    // The flattened hat tops out at 0.34 + 0.11 = 0.45, so this strip at 0.44 runs along its
    // crest.
    c.Part("Edge", P::Box(), gold, {0, 0.44f, 0}, {0.4f, 0.02f, 0.04f});
    c.Part("Cockade", P::Cylinder(), gold, {0.12f, 0.35f, 0.085f}, {0.07f, 0.01f, 0.07f},
           {90, 0, 0});
}

}  // namespace

// Each look gets exactly one case, and None adds nothing. The switch has no default, so a new
// enumerator without a case would build no headgear; compilers can warn about it.
void HeadgearBuilder::Build(const ModelKit& kit, const BodyFrame& body, const CharacterLook& l) {
    const Ctx c{kit, *body.head, l, l.head, body.faceZ};
    switch (l.headgear) {
        case Headgear::None:
            break;
        case Headgear::NasalHelm:
            NasalHelm(c);
            break;
        case Headgear::CowboyHat:
            CowboyHat(c, false);
            break;
        case Headgear::RanchHat:
            CowboyHat(c, true);
            break;
        case Headgear::HornedHelm:
            HornedHelm(c);
            break;
        case Headgear::PlumedHat:
            PlumedHat(c);
            break;
        case Headgear::GreatHelm:
            GreatHelm(c);
            break;
        case Headgear::NinjaHood:
            NinjaHood(c);
            break;
        case Headgear::DeathHelm:
            DeathHelm(c);
            break;
        case Headgear::SpikedHelm:
            SpikedHelm(c);
            break;
        case Headgear::RoundHelm:
            RoundHelm(c);
            break;
        case Headgear::Tricorn:
            Tricorn(c);
            break;
        case Headgear::Crown:
            Crown(c);
            break;
        case Headgear::Kabuto:
            Kabuto(c);
            break;
        case Headgear::BoneHeaddress:
            BoneHeaddress(c);
            break;
        case Headgear::Bicorne:
            Bicorne(c);
            break;
        case Headgear::TopKnot:
            // The bun and its tie take the hair and trim colours; the look's hat colours play no
            // part in this style or in LongHair.
            c.Part("Bun", P::LowSphere(), MP::Solid(l.hair), {0, 0.33f, -0.04f}, Vec3{0.1f});
            c.Part("Knot", P::Cylinder(), MP::Solid(l.trim), {0, 0.29f, -0.03f},
                   {0.06f, 0.03f, 0.06f});
            break;
        case Headgear::LongHair:
            c.Part("Hair", P::Sphere(), MP::Solid(l.hair), {0, 0.21f, -0.015f},
                   {0.3f, 0.22f, 0.3f});
            // Reaches from 0.23 down to about -0.11, below the base of the skull at 0, so the hair
            // falls behind the neck.
            c.Part("Mane", P::Box(), MP::Solid(l.hair), {0, 0.06f, -0.12f}, {0.27f, 0.34f, 0.09f},
                   {-8, 0, 0});
            break;
    }
}

}  // namespace ab
