/*
 * Makes an arena's floor, walls and obstacles from one helper, Box, which stretches a unit cube to
 * the wanted size through its transform. Obstacles then get theme parts as children of that cube.
 * Children inherit the stretch, so Dress takes positions as fractions of the box but divides sizes
 * by its scale to keep them in world units. Code that adds children by another route, as Torch
 * does for its embers, has to undo the scale itself.
 */
#include "art/arena/ArenaProps.h"

#include "art/models/ModelKit.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

using P = MeshPrimitives;
using MP = MaterialPalette;

// The size lives in the transform's scale, so no component may be zero on a box that gets dressed:
// Dress divides by it. Shadows are on unless the caller switches them off.
GameObject* Box(Engine& engine, Transform* parent, const char* name,
                const std::shared_ptr<Material>& mat, const Vec3& center, const Vec3& size,
                float yaw) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform().SetLocalPosition(center);
    o->transform().SetLocalRotation(Mathf::YawDegrees(yaw));
    o->transform().SetLocalScale(size);
    auto* r = o->AddComponent<MeshRenderer>(P::Box(), mat);
    r->castShadow = true;
    return o;
}

// A dressing part under a scaled box: `at` in the box's unit space (-0.5..0.5), `size` in
// world units (the box's scale is divided out).
void Dress(const ModelKit& kit, GameObject* box, const char* name,
           const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<Material>& mat,
           const Vec3& at, const Vec3& size, const Vec3& euler = Vec3{0}) {
    // For a box scaled {2, 1, 2}, a 0.12 flower gets {0.06, 0.12, 0.06}, which the box stretches
    // back to 0.12 each way. The division comes before `euler` turns the part, so sizes are exact
    // when the part's axes line up with the box's.
    const Vec3 s = box->transform().localScale();
    kit.Part(box->transform(), name, mesh, mat, at, size / s, euler);
}

void Torch(const ModelKit& kit, GameObject* box, const ArenaTheme& theme, const Vec3& at) {
    Dress(kit, box, "TorchHolder", P::Box(), theme.trim, at, {0.08f, 0.3f, 0.08f});
    // Raises the flame 0.22 world units, converted to box units: 0.11 on a box 2 high. Its lower
    // 0.05 stays inside the holder, so no gap shows.
    const Vec3 flameAt = at + Vec3{0, 0.22f / box->transform().localScale().y, 0};
    Dress(kit, box, "Flame", P::Crystal(), theme.accent, flameAt, {0.14f, 0.24f, 0.14f});
    GameObject* embers = kit.engine().CreateObject("Embers", &box->transform());
    embers->transform().SetLocalPosition(flameAt);
    // Cancels the box's scale, so the emitter isn't stretched with the box.
    embers->transform().SetLocalScale(Vec3{1} / box->transform().localScale());
    ParticleEmitter::Settings s;
    // About 6 * 0.8 = 5 embers live at once, under the cap of 8.
    s.burstCount = 0, s.ratePerSecond = 6, s.lifetimeSeconds = 0.8f, s.speed = 0.6f;
    s.gravity = 0.6f, s.startSize = 0.06f, s.startColor = MP::Hex(0xFFC040);
    s.endColor = MP::Hex(0xFF4010), s.maxParticles = 8;
    embers->AddComponent<ParticleEmitter>(s);
}

// Picks parts by theme and uses `variant` just for odd or even. In box units y 0.5 is the top face
// and z 0.5 the front, while sizes built from `s` follow the box's own size plus a small overhang.
// A new theme id needs a case here, or its obstacles stay bare.
void Dressing(const ModelKit& kit, GameObject* box, const ArenaTheme& theme, int variant) {
    const Vec3 s = box->transform().localScale();
    const auto deco = MP::Solid(theme.decoration);
    switch (theme.id) {
        case ArenaThemeId::Meadow:
            for (int i = 0; i < 4; ++i) {
                // Spreads the flowers at x -0.3, -0.1, 0.1 and 0.3, alternating between back and
                // front.
                const float fx = -0.3f + 0.2f * static_cast<float>(i), fz = (i % 2 ? 0.25f : -0.2f);
                Dress(kit, box, "Flower", P::LowSphere(), i % 2 ? deco : MP::Solid(0xF4F4F4),
                      {fx, 0.5f, fz}, Vec3{0.12f});
            }
            // Lifting the centre by 0.2, half the tier's height, sets it on the top face.
            if (variant % 2)  // a second, smaller tier of hedge
                Dress(kit, box, "Tier", P::Box(), theme.obstacle, {0, 0.5f + 0.2f / s.y, 0},
                      {s.x * 0.6f, 0.4f, s.z * 0.6f});
            break;
        case ArenaThemeId::Shambles: {
            const auto band = MP::Solid(0x5A3A20);
            for (float y : {-0.42f, 0.42f})
                Dress(kit, box, "Band", P::Box(), band, {0, y, 0},
                      {s.x + 0.04f, 0.08f, s.z + 0.04f});
            Dress(kit, box, "Brace", P::Box(), band, {0, 0, 0.5f}, {0.08f, s.y * 1.2f, 0.04f},
                  {0, 0, 45});
            if (variant % 2)
                Dress(kit, box, "Sack", P::Sphere(), MP::Solid(0xC8B080), {0.2f, 0.5f, 0},
                      {0.5f, 0.3f, 0.4f});
            break;
        }
        case ArenaThemeId::Tundra:
            Dress(kit, box, "SnowCap", P::Box(), deco, {0, 0.5f, 0},
                  {s.x + 0.06f, 0.12f, s.z + 0.06f});
            // The half turn points the cones down, and dropping the centre by half their 0.3
            // length makes them hang from the top front edge.
            for (int i = 0; i < 3; ++i)
                Dress(kit, box, "Icicle", P::Cone(), MP::Solid(0xB8E0F4, 0.6f),
                      {-0.3f + 0.3f * static_cast<float>(i), 0.5f - 0.15f / s.y, 0.5f},
                      {0.08f, 0.3f, 0.08f}, {180, 0, 0});
            break;
        case ArenaThemeId::Desert:
            Dress(kit, box, "Band", P::Box(), theme.trim, {0, 0.25f, 0},
                  {s.x + 0.03f, 0.1f, s.z + 0.03f});
            // Centred on the top face, so the slab rises 0.05 above the obstacle's given height.
            Dress(kit, box, "Slab", P::Box(), theme.obstacle, {0, 0.5f, 0},
                  {s.x + 0.12f, 0.1f, s.z + 0.12f});
            if (variant % 2) {
                // The cactus stands beside the box, 0.3 world units out from its +X face; the arm
                // is 0.15 further.
                Dress(kit, box, "Cactus", P::Capsule(), deco, {0.5f + 0.3f / s.x, -0.1f, 0},
                      {0.22f, 0.5f, 0.22f});
                Dress(kit, box, "CactusArm", P::Capsule(), deco, {0.5f + 0.45f / s.x, 0.05f, 0},
                      {0.12f, 0.2f, 0.12f}, {0, 0, -40});
            }
            break;
        case ArenaThemeId::Dungeon:
            Dress(kit, box, "Cap", P::Box(), theme.wall, {0, 0.5f, 0},
                  {s.x + 0.1f, 0.1f, s.z + 0.1f});
            // Here the extra goes to even variants, so the default variant 0 has a torch. It is
            // held 0.05 in front of the face.
            if (variant % 2 == 0) Torch(kit, box, theme, {0, 0.1f, 0.5f + 0.05f / s.z});
            break;
    }
}

}  // namespace

GameObject* ArenaProps::BuildFloor(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                   const Vec3& topCenter, const Vec3& size) {
    // Box wants a centre, so half the thickness comes off: a top at y 0 with size.y 1 is centred
    // at -0.5.
    GameObject* o =
        Box(engine, parent, "Floor", theme.floor, topCenter - Vec3{0, size.y / 2, 0}, size, 0);
    o->GetComponent<MeshRenderer>()->castShadow = false;
    return o;
}

GameObject* ArenaProps::BuildWall(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                  const Vec3& center, const Vec3& size, float yawDegrees) {
    return Box(engine, parent, "Wall", theme.wall, center, size, yawDegrees);
}

GameObject* ArenaProps::BuildObstacle(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                      const Vec3& center, const Vec3& size, float yawDegrees,
                                      int variant) {
    Engine::BuildScope scope(engine);
    GameObject* o = Box(engine, parent, "Obstacle", theme.obstacle, center, size, yawDegrees);
    // Runs after Box because it reads the size back from the object's scale.
    Dressing(ModelKit(engine), o, theme, variant);
    return o;
}

}  // namespace ab
