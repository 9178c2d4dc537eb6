/*
 * Assembles the hafted weapons: a rod through the fist along +Z, a head near its far end, and
 * rings or wraps on the way. Side pieces use x for their reach from the haft. The last call marks
 * the striking height, which for the axes and the hammer lies level with the head, below the very
 * top.
 */
#include "art/models/WeaponBuilders.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"

namespace ab::weapon_builders {

namespace {
using P = MeshPrimitives;
using MP = MaterialPalette;
constexpr std::uint32_t kWood = 0x8A5A30, kDarkWood = 0x5A3A20, kSteel = 0xC0C6CE;
constexpr std::uint32_t kDarkSteel = 0x5A6068, kGold = 0xE0B030, kBone = 0xE8E0C8;
}  // namespace

void Club(const WeaponKit& k) {
    const auto wood = MP::Solid(kWood);
    k.Rod("Handle", MP::Solid(kDarkWood), -0.14f, 0.2f, 0.05f);
    k.Band("Wrap", MP::Solid(0x4A2A18), -0.05f, 0.06f);
    k.Piece("Head", P::Cone(), wood, {0, 0, 0.44f}, {0.17f, 0.5f, 0.17f}, {-90, 0, 0});
    k.Ball("Knob", wood, 0.68f, 0.19f);
    const auto nail = MP::Metal(0x9098A0);
    // Five nails at 72 degree steps. The offset 0.085 is half the head's 0.17 width, and rolling
    // by yaw - 90 turns the pyramid's +Y apex to the same outward direction: at yaw 0 both point
    // along +X. The i % 2 term staggers them between z 0.6 and 0.63.
    for (int i = 0; i < 5; ++i) {
        const float yaw = 72.f * static_cast<float>(i);
        const Vec3 out = ModelKit::Euler({0, 0, yaw}) * Vec3{0.085f, 0, 0};
        k.Piece("Nail", P::Pyramid(), nail,
                {out.x, out.y, 0.6f + 0.03f * static_cast<float>(i % 2)}, {0.03f, 0.06f, 0.03f},
                {0, 0, yaw - 90});
    }
    k.TipMarker(0.75f);
}

void Axe(const WeaponKit& k) {
    k.Rod("Haft", MP::Solid(kWood), -0.16f, 0.66f, 0.045f);
    k.Band("Wrap", MP::Solid(0x4A2A18), -0.06f, 0.055f);
    const auto steel = MP::Metal(kSteel);
    // The cheek spans x -0.02 to 0.1 and the bit 0.03 to 0.23, so they overlap, and the cheek is
    // thicker, 0.05 against the bit's default 0.03. That overlap is what ties the blade to the
    // haft.
    k.Piece("Cheek", P::Box(), MP::Metal(kDarkSteel), {0.04f, 0, 0.56f}, {0.12f, 0.05f, 0.1f});
    k.Bit("Bit", steel, 0.13f, 0.56f, 0.2f, 0.24f);
    k.Piece("Poll", P::Box(), MP::Metal(kDarkSteel), {-0.04f, 0, 0.56f}, {0.06f, 0.05f, 0.07f});
    k.TipMarker(0.6f);
}

void Axe1(const WeaponKit& k) {
    k.Rod("Haft", MP::Solid(kDarkWood), -0.32f, 0.92f, 0.05f);
    const auto gold = MP::Metal(kGold);
    for (float z : {-0.3f, 0.2f, 0.62f})
        k.Band("Ring", gold, z, 0.06f);
    const auto steel = MP::Metal(kDarkSteel);
    for (float s : {-1.f, 1.f}) {
        k.Bit("Bit", steel, s * 0.17f, 0.76f, 0.3f, 0.36f);
        // The bright edge reaches 0.28 + 0.05 = 0.33, just past the bit's 0.32, and is 0.034 thick
        // against the bit's default 0.03, so it shows on the rim and on both faces.
        k.Bit("Edge", MP::Metal(0xD8DEE6), s * 0.28f, 0.76f, 0.1f, 0.32f, 0.034f);
    }
    k.Piece("Core", P::Box(), gold, {0, 0, 0.76f}, {0.12f, 0.06f, 0.16f});
    k.Tip("Spike", MP::Metal(kSteel), 0.86f, 0.16f, 0.05f, 0.05f);
    k.TipMarker(0.8f);
}

void Hammer(const WeaponKit& k) {
    k.Rod("Haft", MP::Solid(kWood), -0.32f, 0.78f, 0.05f);
    k.Band("Grip", MP::Solid(0x3A2414), -0.2f, 0.06f);
    k.Band("Grip", MP::Solid(0x3A2414), -0.1f, 0.06f);
    const auto steel = MP::Metal(0x9AA2AC);
    k.Piece("Head", P::Box(), steel, {0, 0, 0.82f}, {0.38f, 0.2f, 0.2f});
    // Faces, bands and head are 0.22, 0.21 and 0.2 across; these steps keep their surfaces from
    // coinciding, which would flicker.
    for (float s : {-1.f, 1.f}) {
        k.Piece("Face", P::Box(), MP::Metal(kSteel), {s * 0.2f, 0, 0.82f}, {0.04f, 0.22f, 0.22f});
        k.Piece("Band", P::Box(), MP::Metal(kGold), {s * 0.1f, 0, 0.82f}, {0.03f, 0.21f, 0.21f});
    }
    k.Tip("Spike", steel, 0.92f, 0.12f, 0.06f, 0.06f);
    k.TipMarker(0.85f);
}

void BoneAxe(const WeaponKit& k) {
    const auto bone = MP::Solid(kBone);
    k.Rod("Haft", bone, -0.3f, 0.72f, 0.05f);
    for (float z : {-0.3f, 0.2f})
        k.Ball("Knuckle", bone, z, 0.08f);
    k.Band("Wrap", MP::Solid(0x8A1A1A), -0.1f, 0.06f);
    k.Bit("Blade", MP::Solid(0xD8CEB0), 0.15f, 0.6f, 0.28f, 0.34f, 0.035f);
    for (int i = 0; i < 4; ++i) {
        const float z = 0.48f + 0.08f * static_cast<float>(i);
        k.Piece("Tooth", P::Pyramid(), bone, {0.3f, 0, z}, {0.05f, 0.08f, 0.03f}, {0, 0, -90});
    }
    k.Piece("Skull", P::Sphere(), bone, {0, 0, 0.74f}, {0.12f, 0.1f, 0.12f});
    for (float s : {-1.f, 1.f})
        k.Piece("Socket", P::Box(), MP::Solid(0x1A1410), {s * 0.025f, 0.04f, 0.76f},
                {0.03f, 0.02f, 0.03f});
    k.TipMarker(0.62f);
}

void Naginata(const WeaponKit& k) {
    k.Rod("Pole", MP::Solid(0x7A1A1A), -0.6f, 1.05f, 0.042f);
    k.Band("Collar", MP::Metal(kGold), 1.05f, 0.055f);
    k.Band("Butt", MP::Metal(0x3A3026), -0.6f, 0.05f);
    const auto steel = MP::Metal(0xDCE2EA);
    // The curve is set by hand: yaw grows through 6, 16 and 24 while x shifts outward to follow,
    // and the z ranges overlap by 0.02 so the joins stay closed.
    k.Blade("Blade", steel, 1.06f, 1.3f, 0.05f, 0.016f, 0.005f, 6);
    k.Blade("Blade", steel, 1.28f, 1.48f, 0.05f, 0.016f, 0.035f, 16);
    k.Tip("BladeTip", steel, 1.46f, 0.1f, 0.05f, 0.016f, 0.06f, 24);
    k.TipMarker(1.45f);
}

void CrystalHalberd(const WeaponKit& k) {
    const auto silver = MP::Metal(0xD8DEE6), crystal = MP::Glow(0xA050FF, 0.9f);
    k.Rod("Pole", silver, -0.6f, 1.1f, 0.045f);
    for (float z : {-0.4f, 0.3f, 0.9f})
        k.Band("Ring", MP::Glow(0xA050FF, 0.6f), z, 0.06f);
    k.Bit("AxeHead", crystal, 0.15f, 1.0f, 0.26f, 0.32f, 0.035f);
    k.Piece("Spike", P::Pyramid(), crystal, {-0.1f, 0, 1.0f}, {0.05f, 0.14f, 0.04f}, {0, 0, 90});
    k.Piece("Tip", P::Crystal(), crystal, {0, 0, 1.26f}, {0.09f, 0.34f, 0.04f}, {90, 0, 0});
    k.Piece("Socket", P::Box(), silver, {0, 0, 1.05f}, {0.07f, 0.06f, 0.16f});
    k.TipMarker(1.3f);
}

void Spear1(const WeaponKit& k) {
    k.Rod("Shaft", MP::Solid(kWood), -0.7f, 1.0f, 0.04f);
    k.Piece("Tassel", P::Cone(), MP::Solid(0xC02020), {0, 0, 0.96f}, {0.08f, 0.12f, 0.08f},
            {90, 0, 0});
    k.Band("Socket", MP::Metal(kDarkSteel), 1.0f, 0.05f);
    // Pitch 90 lays the crystal along the shaft and turns its 0.025 depth to Y, so the head is
    // flat in the XZ plane like a blade.
    k.Piece("Head", P::Crystal(), MP::Metal(kSteel), {0, 0, 1.15f}, {0.09f, 0.3f, 0.025f},
            {90, 0, 0});
    k.Band("Butt", MP::Metal(kDarkSteel), -0.7f, 0.05f);
    k.TipMarker(1.28f);
}

void Spear5(const WeaponKit& k) {
    const auto gold = MP::Metal(kGold), crimson = MP::Glow(0xFF2040, 1.f);
    k.Rod("Shaft", gold, -0.8f, 1.08f, 0.045f);
    k.Rod("Grip", MP::Solid(0x5A1020), -0.2f, 0.2f, 0.05f);
    k.Band("Ring", MP::Glow(0xFF2040, 0.7f), 1.06f, 0.08f);
    k.Piece("Head", P::Crystal(), crimson, {0, 0, 1.3f}, {0.11f, 0.38f, 0.035f}, {90, 0, 0});
    // Roll acts before pitch, so for s = 1 the apex leans 35 degrees to +X and is then laid
    // forward, giving a wing that points ahead and outward.
    for (float s : {-1.f, 1.f})
        k.Piece("Wing", P::Pyramid(), gold, {s * 0.08f, 0, 1.14f}, {0.04f, 0.16f, 0.02f},
                {90, 0, -s * 35});
    k.Tip("ButtSpike", gold, -0.8f, 0.12f, 0.05f, 0.05f, 0, 180);
    k.TipMarker(1.46f);
}

}  // namespace ab::weapon_builders
