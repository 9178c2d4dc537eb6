/*
 * Builds a jointed figure from primitive meshes and returns the joints and measurements as a
 * BodyFrame. Joints form a tree: the hips carry the legs and spine, and the spine carries the arms
 * and head, so turning one joint carries everything below it. Measurements are computed first
 * because the torso and head helpers read them from the frame. Limbs hang along -Y from their
 * joints, +Z is the front and +X the figure's right.
 */
#include "art/models/CharacterBody.h"

#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/scene/GameObject.h"

namespace ab {

namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;

// Lengths for a look with legs = 1. Thigh and shin stretch with that factor; the foot's height
// does not.
constexpr float kThigh = 0.42f, kShin = 0.40f, kFoot = 0.08f;
constexpr float kLegDrop = 0.04f;  // hip sockets below the hips joint
// Arm lengths are fixed: the look's limbs value changes thickness alone.
constexpr float kUpperArm = 0.28f, kForearm = 0.25f;

// Scales each colour channel and drops the fraction: 0xFF at 0.85 is 216.75 and becomes 216. Keep
// k between 0 and 1, because a channel above 255 would spill into its neighbour.
std::uint32_t Darker(std::uint32_t rgb, float k) {
    const auto ch = [&](int shift) {
        return static_cast<std::uint32_t>(static_cast<float>((rgb >> shift) & 0xFF) * k) << shift;
    };
    return ch(16) | ch(8) | ch(0);
}

std::shared_ptr<Material> TopMaterial(const CharacterLook& l) {
    return l.metalTop ? MP::Metal(l.top) : MP::Solid(l.top);
}

// Fills shinOut with the knee joint. The leg joint is the hip socket, so the thigh is centred half
// its length below it and the knee sits at its end.
void BuildLeg(const ModelKit& kit, Transform& leg, Transform*& shinOut, const CharacterLook& l,
              float thigh, float shin) {
    const float a = l.limbs;
    const bool robe = l.torsoStyle == TorsoStyle::Robe;
    // Under a robe the thighs take the robe's colour, so they blend in when a leg swings out of
    // the skirt.
    kit.Part(leg, "Thigh", P::LowCapsule(), MP::Solid(robe ? l.top : l.pants), {0, -thigh / 2, 0},
             {0.15f * a, thigh / 2 + 0.02f, 0.15f * a});
    if (l.extras & kChaps)
        kit.Part(leg, "Chaps", P::Box(), MP::Solid(l.boots), {0, -thigh * 0.55f, 0.02f},
                 {0.17f * a, thigh * 0.8f, 0.15f * a});
    Transform& shinJoint = kit.Joint(leg, "Shin", {0, -thigh, 0});
    shinOut = &shinJoint;
    kit.Part(shinJoint, "Calf", P::LowCapsule(), MP::Solid(l.boots), {0, -shin / 2, 0},
             {0.13f * a, shin / 2 + 0.01f, 0.13f * a});
    // The foot starts where the shin ends, which puts the sole at -shin - kFoot. It is pushed 0.05
    // forward so that the toes stick out further than the heel.
    kit.Part(shinJoint, "Foot", P::Box(), MP::Solid(Darker(l.boots, 0.85f)),
             {0, -shin - kFoot / 2, 0.05f}, {0.14f * a, kFoot, 0.27f});
}

void BuildArm(const ModelKit& kit, Transform& arm, Transform*& foreOut, Transform*& handOut,
              const CharacterLook& l, const char* side) {
    const float a = l.limbs;
    // Zero means no separate sleeve colour, and the arm then matches the top, including its metal
    // finish. Setting a sleeve colour makes the arm plain even under a metal top.
    const std::uint32_t sleeve = l.sleeves ? l.sleeves : l.top;
    const bool metal = l.metalTop && !l.sleeves;
    const auto sleeveMat = metal ? MP::Metal(sleeve) : MP::Solid(sleeve);
    kit.Part(arm, "UpperArm", P::LowCapsule(), sleeveMat, {0, -kUpperArm / 2, 0},
             {0.12f * a, kUpperArm / 2 + 0.03f, 0.12f * a});
    Transform& fore = kit.Joint(arm, std::string(side) + "Forearm", {0, -kUpperArm, 0});
    foreOut = &fore;
    // Gloves cover the whole forearm as well as the fist. Without them the forearm keeps the
    // sleeve material and the fist shows skin.
    kit.Part(fore, "Lower", P::LowCapsule(), l.gloves ? MP::Solid(l.gloves) : sleeveMat,
             {0, -kForearm / 2, 0}, {0.11f * a, kForearm / 2 + 0.02f, 0.11f * a});
    if (l.extras & kWristbands)
        kit.Part(fore, "Wristband", P::Cylinder(), MP::Solid(l.trim), {0, -kForearm * 0.8f, 0},
                 {0.13f * a, 0.06f, 0.13f * a});
    // Lies 0.05 beyond the end of the forearm, so the fist is centred on the hand joint and
    // anything attached there starts in the grip.
    Transform& hand = kit.Joint(fore, std::string(side) + "Hand", {0, -kForearm - 0.05f, 0});
    handOut = &hand;
    kit.Part(hand, "Fist", P::Box(), MP::Solid(l.gloves ? l.gloves : l.skin), {0, 0, 0},
             {0.1f * a, 0.11f * a, 0.11f * a});
}

// Needs the torso measurements and f.hips to be set already, since the skirt and coat tails hang
// from the hips and not from the spine. The switch picks the base shape; the tests after it add
// details on top.
void BuildTorso(const ModelKit& kit, Transform& spine, const CharacterLook& l, BodyFrame& f) {
    const float w = l.bulk, th = f.torsoHeight, d = f.torsoDepth;
    const auto top = TopMaterial(l);
    switch (l.torsoStyle) {
        case TorsoStyle::Ribs:
            kit.Part(spine, "Backbone", P::Cylinder(), MP::Solid(l.top), {0, th / 2, -d * 0.3f},
                     {0.07f, th, 0.07f});
            // Four rings at 0.45, 0.58, 0.71 and 0.84 of the torso height. Their width factor
            // grows from 0.8 to 0.98, so the cage widens upwards.
            for (int i = 0; i < 4; ++i)
                kit.Part(spine, "Rib", P::Torus(0.12f), MP::Solid(l.top),
                         {0, th * (0.45f + 0.13f * static_cast<float>(i)), 0},
                         {0.34f * w * (0.8f + 0.06f * static_cast<float>(i)), 0.4f, d * 1.1f});
            break;
        case TorsoStyle::Stone:
            kit.Part(spine, "Belly", P::Box(), MP::Solid(l.top), {0, th * 0.3f, 0},
                     {0.36f * w, th * 0.55f, d}, {0, 8, 3});
            kit.Part(spine, "Chest", P::Box(), MP::Solid(Darker(l.top, 0.9f)),
                     {0, th * 0.75f, 0.01f}, {0.5f * w, th * 0.5f, d * 1.1f}, {0, -6, -4});
            for (float s : {-1.f, 1.f})
                kit.Part(spine, "Boulder", P::Crystal(), MP::Solid(Darker(l.top, 0.8f)),
                         {s * 0.2f * w, th * 1.02f, -0.02f}, {0.22f * w, 0.2f, 0.2f},
                         {0, 30, s * 20});
            // The glowing core takes the eye colour and pokes out through the front of the chest.
            kit.Part(spine, "Core", P::Crystal(), MP::Glow(l.eyes, 0.9f), {0, th * 0.7f, d * 0.56f},
                     {0.12f, 0.16f, 0.05f});
            break;
        // Plate, Bare, Robe and Coat all start from these two boxes. The lower spans 0 to 0.64 of
        // the height and the upper 0.52 to 0.96, overlapping so that no gap shows. The upper one's
        // depth of 1.06 d puts the chest front at 0.53 d, the figure that the ridge, lapels and
        // BodyExtras rely on.
        default:
            kit.Part(spine, "Torso", P::Box(), top, {0, th * 0.32f, 0}, {0.38f * w, th * 0.64f, d});
            kit.Part(spine, "Chest", P::Box(), top, {0, th * 0.74f, 0},
                     {0.46f * w, th * 0.44f, d * 1.06f});
            break;
    }
    if (l.torsoStyle == TorsoStyle::Plate)
        kit.Part(spine, "Ridge", P::Wedge(), MP::Metal(Darker(l.top, 0.8f)),
                 {0, th * 0.6f, d * 0.53f}, {0.26f * w, 0.06f, th * 0.7f}, {90, 0, 0});
    if (l.torsoStyle == TorsoStyle::Bare) {
        // Shaded from the skin colour, while the boxes behind use the top colour; the two blend
        // only if the look gives them similar values.
        for (float s : {-1.f, 1.f})
            kit.Part(spine, "Pec", P::LowSphere(), MP::Solid(Darker(l.skin, 0.92f)),
                     {s * 0.1f * w, th * 0.72f, d * 0.48f}, {0.17f * w, 0.12f, 0.06f});
    }
    if (l.torsoStyle == TorsoStyle::Robe)
        kit.Part(*f.hips, "Skirt", P::Cone(), MP::Solid(l.top), {0, -0.22f, 0},
                 {0.52f * w, 0.56f, 0.4f * (0.6f + 0.4f * w)});
    if (l.torsoStyle == TorsoStyle::Coat) {
        kit.Part(*f.hips, "CoatTails", P::Box(), top, {0, -0.22f, -d * 0.45f},
                 {0.4f * w, 0.5f, 0.05f}, {-8, 0, 0});
        for (float s : {-1.f, 1.f})
            kit.Part(spine, "Lapel", P::Box(), MP::Solid(l.pants),
                     {s * 0.07f * w, th * 0.7f, d * 0.53f}, {0.08f * w, th * 0.5f, 0.02f},
                     {0, 0, s * 12});
    }
    // Separate from the torso style, so a belly can be added to any of them.
    if (l.extras & kBelly)
        kit.Part(spine, "Belly", P::Sphere(), MP::Solid(Darker(l.skin, 0.95f)),
                 {0, th * 0.3f, d * 0.25f}, {0.42f * w, th * 0.6f, d * 1.2f});
}

// Nearly every size is multiplied by the head scale, which keeps the features in place on large
// and small heads. The skull is centred at 0.15 hs with a height of 0.3 hs, so it rests on the
// head joint.
void BuildHead(const ModelKit& kit, Transform& head, const CharacterLook& l, BodyFrame& f) {
    const float hs = l.head;
    const bool golem = l.torsoStyle == TorsoStyle::Stone;
    kit.Part(head, "Skull", golem ? P::Box() : P::Sphere(), MP::Solid(l.skin), {0, 0.15f * hs, 0},
             {0.28f * hs, 0.3f * hs, 0.27f * hs}, golem ? Vec3{0, 0, 4} : Vec3{0});
    if (l.torsoStyle == TorsoStyle::Ribs)
        kit.Part(head, "Jaw", P::Box(), MP::Solid(l.skin), {0, 0.02f * hs, 0.05f * hs},
                 {0.16f * hs, 0.07f * hs, 0.15f * hs});
    const bool glow = (l.extras & kGlowEyes) != 0;
    const auto eyeMat = glow ? MP::Glow(l.eyes, 1.2f) : MP::Solid(l.eyes);
    for (float s : {-1.f, 1.f}) {
        // Leaves out the eye on the +X side, along with its socket on a Ribs head.
        if (s > 0 && (l.extras & kEyePatch)) continue;
        if (l.torsoStyle == TorsoStyle::Ribs)
            kit.Part(head, "Socket", P::LowSphere(), MP::Solid(0x1A1410),
                     {s * 0.055f * hs, 0.17f * hs, f.faceZ - 0.015f}, Vec3{0.07f * hs});
        // Glowing eyes are flatter, 0.03 against 0.05, and read as slits.
        kit.Part(head, "Eye", P::Box(), eyeMat, {s * 0.055f * hs, 0.17f * hs, f.faceZ},
                 {0.045f * hs, glow ? 0.03f * hs : 0.05f * hs, 0.02f});
    }
    if (l.torsoStyle != TorsoStyle::Ribs && !golem) {
        const bool big = (l.extras & kBigNose) != 0;
        // The big nose is a cone pitched 80 degrees, so its point aims forwards and slightly up;
        // the usual one is a small upright box.
        kit.Part(
            head, "Nose", big ? P::Cone() : P::Box(), MP::Solid(Darker(l.skin, 0.9f)),
            {0, 0.12f * hs, f.faceZ + (big ? 0.03f : 0.0f)},
            big ? Vec3{0.06f * hs, 0.1f * hs, 0.06f * hs} : Vec3{0.04f * hs, 0.06f * hs, 0.04f},
            big ? Vec3{80, 0, 0} : Vec3{0});
    }
}

}  // namespace

// Expects root at ground level. The returned frame holds plain pointers into the scene, valid only
// as long as those joints exist.
BodyFrame CharacterBody::Build(const ModelKit& kit, Transform& root, const CharacterLook& l) {
    BodyFrame f;
    const float thigh = kThigh * l.legs, shin = kShin * l.legs;
    // The sum of everything below the hips, so the soles land at y = 0: with legs = 1 it is 0.42 +
    // 0.40 + 0.08 + 0.04 = 0.94.
    f.hipHeight = thigh + shin + kFoot + kLegDrop;
    f.torsoHeight = 0.5f * l.torso;
    f.torsoWidth = 0.46f * l.bulk;
    // Depth grows more slowly than width: doubling the bulk from 1 to 2 takes it from 0.22 to
    // 0.308, while the width doubles.
    f.torsoDepth = 0.22f * (0.6f + 0.4f * l.bulk);
    f.headRadius = 0.14f * l.head;
    f.headHeight = 0.3f * l.head;
    f.faceZ = 0.13f * l.head;

    Transform& hips = kit.Joint(root, "Hips", {0, f.hipHeight, 0});
    f.hips = &hips;
    kit.Part(hips, "Pelvis", P::Box(),
             MP::Solid(l.torsoStyle == TorsoStyle::Robe ? l.top : l.pants), {0, 0, 0},
             {0.34f * l.bulk, 0.18f, f.torsoDepth * 0.95f});
    f.leftLeg = &kit.Joint(hips, "LeftLeg", {-0.1f * l.bulk, -kLegDrop, 0});
    f.rightLeg = &kit.Joint(hips, "RightLeg", {0.1f * l.bulk, -kLegDrop, 0});
    BuildLeg(kit, *f.leftLeg, f.leftShin, l, thigh, shin);
    BuildLeg(kit, *f.rightLeg, f.rightShin, l, thigh, shin);
    // BuildLeg calls both joints "Shin", so they are renamed here to tell left from right.
    f.leftShin->gameObject().SetName("LeftShin");
    f.rightShin->gameObject().SetName("RightShin");

    Transform& spine = kit.Joint(hips, "Spine", {0, 0.06f, 0});
    f.spine = &spine;
    BuildTorso(kit, spine, l, f);
    kit.Part(spine, "Neck", P::Cylinder(), MP::Solid(l.skin), {0, f.torsoHeight + 0.03f, 0},
             {0.1f * l.limbs, 0.1f, 0.1f * l.limbs});

    const float shoulderY = f.torsoHeight - 0.05f;
    // Thicker limbs push the shoulders outwards so the arms don't sink into the chest. With bulk
    // and limbs at 1 this is 0.26, against a chest half width of 0.23.
    const float shoulderX = 0.21f * l.bulk + 0.05f * l.limbs;
    f.leftArm = &kit.Joint(spine, "LeftArm", {-shoulderX, shoulderY, 0});
    f.rightArm = &kit.Joint(spine, "RightArm", {shoulderX, shoulderY, 0});
    BuildArm(kit, *f.leftArm, f.leftForearm, f.leftHand, l, "Left");
    BuildArm(kit, *f.rightArm, f.rightForearm, f.rightHand, l, "Right");

    // With all scales at 1 the crown reaches 0.94 + 0.06 + 0.5 + 0.06 + 0.3 = 1.86 above root.
    Transform& head = kit.Joint(spine, "Head", {0, f.torsoHeight + 0.06f, 0});
    f.head = &head;
    BuildHead(kit, head, l, f);
    return f;
}

}  // namespace ab
