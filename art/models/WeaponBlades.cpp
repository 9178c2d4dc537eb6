/*
 * Assembles each bladed weapon from primitives laid along Z: a grip around the origin, a guard, a
 * blade, and a tip starting where the blade ends. A recipe shares its main materials between
 * pieces and finishes with a marker near the striking end. The numbers depend on one another, so a
 * change of blade length must be carried to the tip, the inlays and the marker.
 */
#include <cmath>

#include "art/models/WeaponBuilders.h"
#include "platform/core/Mathf.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"

namespace ab::weapon_builders {

namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;

constexpr std::uint32_t kSteel = 0xC8CED6, kGold = 0xE0B030;

}  // namespace

void Sword1(const WeaponKit& k) {
    const auto steel = MP::Metal(kSteel);
    k.Rod("Grip", MP::Solid(0x6A4020), -0.1f, 0.09f, 0.04f);
    k.Piece("Pommel", P::LowSphere(), steel, {0, 0, -0.12f}, Vec3{0.06f});
    k.Piece("Guard", P::Box(), steel, {0, 0, 0.11f}, {0.22f, 0.04f, 0.04f});
    k.Blade("Blade", steel, 0.13f, 0.8f, 0.075f, 0.018f);
    // Narrower than the blade but thicker, 0.022 against 0.018, so it shows 0.002 proud on both
    // faces instead of being buried inside.
    k.Blade("Fuller", MP::Metal(0x9AA2AC), 0.16f, 0.72f, 0.02f, 0.022f);
    k.Tip("BladeTip", steel, 0.8f, 0.12f, 0.075f, 0.018f);
    // The tip runs from 0.8 to 0.92, and the marker sits 0.02 short of the point. Sword2 and
    // Sword3 keep the same margin.
    k.TipMarker(0.9f);
}

void Sword2(const WeaponKit& k) {
    const auto steel = MP::Metal(0xE4E8EE), gold = MP::Metal(kGold);
    k.Rod("Grip", MP::Solid(0x1E1E22), -0.1f, 0.09f, 0.035f);
    k.Piece("Pommel", P::LowSphere(), gold, {0, 0, -0.12f}, Vec3{0.05f});
    k.Piece("CupGuard", P::Sphere(), gold, {0, 0, 0.11f}, {0.15f, 0.15f, 0.06f});
    k.Piece("Quillon", P::Box(), gold, {0, 0, 0.13f}, {0.2f, 0.02f, 0.02f});
    k.Blade("Blade", steel, 0.13f, 0.98f, 0.028f, 0.014f);
    k.Tip("BladeTip", steel, 0.98f, 0.08f, 0.028f, 0.014f);
    k.TipMarker(1.04f);
}

void Sword3(const WeaponKit& k) {
    const auto steel = MP::Metal(0xB8C0CA), gold = MP::Metal(kGold);
    k.Rod("Grip", MP::Solid(0x6A1A1A), -0.12f, 0.1f, 0.045f);
    k.Piece("Pommel", P::Crystal(), MP::Glow(0xD02030, 0.7f), {0, 0, -0.15f},
            {0.07f, 0.07f, 0.07f});
    k.Piece("Guard", P::Box(), gold, {0, 0, 0.12f}, {0.3f, 0.05f, 0.05f});
    // The guard is 0.3 wide and ends at x = 0.15, so balls of 0.06 centred at 0.16 overlap its
    // ends.
    for (float s : {-1.f, 1.f})
        k.Piece("GuardEnd", P::LowSphere(), gold, {s * 0.16f, 0, 0.13f}, Vec3{0.06f});
    // Size applies before rotation, so the 90 degree pitch turns the thin 0.03 side to face out of
    // the flat of the blade.
    k.Piece("Gem", P::Crystal(), MP::Glow(0xD02030, 0.9f), {0, 0.03f, 0.12f}, {0.05f, 0.05f, 0.03f},
            {90, 0, 0});
    k.Blade("Blade", steel, 0.14f, 0.86f, 0.1f, 0.02f);
    k.Blade("Edge", MP::Metal(0x8A1A20), 0.2f, 0.78f, 0.025f, 0.024f);
    k.Tip("BladeTip", steel, 0.86f, 0.14f, 0.1f, 0.02f);
    k.TipMarker(0.98f);
}

void Katana(const WeaponKit& k) {
    k.Rod("Grip", MP::Solid(0x141418), -0.16f, 0.12f, 0.036f);
    for (float z : {-0.1f, -0.02f, 0.06f})
        k.Band("Wrap", MP::Solid(0xEDEDED), z, 0.036f);
    k.Piece("Tsuba", P::Cylinder(), MP::Metal(0x3A3026), {0, 0, 0.13f}, {0.09f, 0.015f, 0.07f},
            {90, 0, 0});
    const auto steel = MP::Metal(0xDCE2EA);
    // The curve is a chain of four straight pieces, each 0.18 long. x and z hold the start of the
    // next piece and angle its yaw: 0, 3.5, 7, then 10.5 degrees.
    float x = 0, z = 0.14f, angle = 0;
    constexpr int kSegments = 4;
    constexpr float kLength = 0.72f, kBend = 14.f;
    const float seg = kLength / kSegments;
    for (int i = 0; i < kSegments; ++i) {
        const float a = glm::radians(angle);
        const float cx = x + Mathf::Sin(a) * seg / 2, cz = z + Mathf::Cos(a) * seg / 2;
        // The extra 0.005 at both ends makes neighbouring pieces overlap, which covers the gaps
        // where the angle changes.
        k.Blade("Blade", steel, cz - seg / 2 - 0.005f, cz + seg / 2 + 0.005f, 0.038f, 0.014f, cx,
                angle);
        // Advance along the piece just built before turning. After the loop x and z are the
        // blade's end and angle is the full 14 degrees, which the tip continues.
        x += Mathf::Sin(a) * seg;
        z += Mathf::Cos(a) * seg;
        angle += kBend / kSegments;
    }
    // Pitch lays the pyramid's height along the blade, and the 0.04 shift is half its 0.08 length,
    // so its base meets the last piece.
    k.Piece("BladeTip", P::Pyramid(), steel,
            {x + Mathf::Sin(glm::radians(angle)) * 0.04f, 0,
             z + Mathf::Cos(glm::radians(angle)) * 0.04f},
            {0.038f, 0.08f, 0.014f}, {90, angle, 0});
    k.TipMarker(z + 0.06f);
}

void CrystalSword(const WeaponKit& k) {
    const auto silver = MP::Metal(0xD8DEE6), crystal = MP::Glow(0x50E0FF, 0.9f);
    k.Rod("Grip", MP::Solid(0x20304A), -0.1f, 0.1f, 0.04f);
    k.Piece("Pommel", P::Crystal(), crystal, {0, 0, -0.14f}, {0.06f, 0.08f, 0.06f}, {90, 0, 0});
    // The roll changes sign with the side, so the wings mirror each other; each outer end dips
    // towards -Y.
    for (float s : {-1.f, 1.f})
        k.Piece("GuardWing", P::Crystal(), crystal, {s * 0.1f, 0, 0.12f}, {0.05f, 0.16f, 0.03f},
                {0, 0, s * 60});
    k.Piece("Guard", P::Box(), silver, {0, 0, 0.12f}, {0.1f, 0.05f, 0.05f});
    k.Blade("Blade", crystal, 0.14f, 0.78f, 0.09f, 0.03f);
    k.Blade("Core", MP::Glow(0xE0FAFF, 1.2f), 0.16f, 0.74f, 0.03f, 0.034f);
    k.Tip("BladeTip", crystal, 0.78f, 0.18f, 0.09f, 0.03f);
    k.TipMarker(0.94f);
}

void CrystalSwordDouble(const WeaponKit& k) {
    const auto silver = MP::Metal(0xD8DEE6), crystal = MP::Glow(0xC060FF, 0.9f);
    k.Rod("Grip", MP::Solid(0x2A1A3A), -0.16f, 0.16f, 0.042f);
    for (float s : {-1.f, 1.f}) {
        k.Piece("Guard", P::Box(), silver, {0, 0, s * 0.18f}, {0.2f, 0.05f, 0.05f});
        k.Piece("GuardGem", P::Crystal(), MP::Glow(0xFFFFFF, 1.f), {0, 0.03f, s * 0.18f},
                Vec3{0.04f});
        // z0 stays below z1 on both sides, so the same inset shortens the core at both ends: 0.23
        // to 0.82 in front, -0.82 to -0.23 behind.
        const float z0 = s > 0 ? 0.2f : -0.85f, z1 = s > 0 ? 0.85f : -0.2f;
        k.Blade("Blade", crystal, z0, z1, 0.08f, 0.028f);
        k.Blade("Core", MP::Glow(0xF4E0FF, 1.2f), z0 + 0.03f, z1 - 0.03f, 0.025f, 0.032f);
    }
    k.Tip("BladeTip", crystal, 0.85f, 0.16f, 0.08f, 0.028f);
    // The 0 is the x offset; the half turn points this tip towards -Z.
    k.Tip("BladeTipBack", crystal, -0.85f, 0.16f, 0.08f, 0.028f, 0, 180);
    k.TipMarker(1.0f);
}

}  // namespace ab::weapon_builders
