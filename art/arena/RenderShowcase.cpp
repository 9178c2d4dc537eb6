/*
 * Assembles a whole arena in one call, from the sun and floor down to the camera. Every position,
 * size and heading is computed from an index or written as a constant, so the same theme and
 * combatant count give the same layout each time, which keeps measurements comparable. BuildArena
 * creates the arena root and passes its transform to the helpers, which place their pieces in that
 * root's space. The camera is created outside that root, and the returned Scene points to it and
 * to the combatants' roots.
 */
#include "art/arena/RenderShowcase.h"

#include <algorithm>
#include <cmath>

#include "art/arena/ArenaFixtures.h"
#include "art/arena/ArenaProps.h"
#include "art/arena/ArenaThemes.h"
#include "art/effects/EffectLooks.h"
#include "art/models/CharacterModels.h"
#include "art/models/WeaponModels.h"
#include "platform/core/Mathf.h"
#include "platform/render/Camera.h"
#include "platform/render/MaterialPalette.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

constexpr float kWallHeight = 2.5f, kWallThickness = 1.f;
constexpr Vec3 kCameraOffset{0, 13, -9};

// Ring colours of the combatants, like the game's nickname colours.
constexpr std::uint32_t kRingColors[] = {0x40C0FF, 0xFF4040, 0x40FF60, 0xFFD040,
                                         0xC060FF, 0xFF8020, 0x40FFE0, 0xFF60C0};

void Walls(Engine& engine, Transform* parent, const ArenaTheme& theme) {
    const float h = RenderShowcase::kArenaSize / 2;
    for (int side = 0; side < 4; ++side) {
        // Sides 0 and 1 run along X at z = +18 and -18; sides 2 and 3 run along Z at x = +18 and
        // -18.
        const bool alongX = side < 2;
        const float sign = side % 2 ? -1.f : 1.f;
        const Vec3 center =
            alongX ? Vec3{0, kWallHeight / 2, sign * h} : Vec3{sign * h, kWallHeight / 2, 0};
        // The X walls are one thickness longer, 37 against 36, so they reach x = 18.5 and close
        // the outer corners that the Z walls leave open.
        const Vec3 size = alongX ? Vec3{2 * h + kWallThickness, kWallHeight, kWallThickness}
                                 : Vec3{kWallThickness, kWallHeight, 2 * h};
        ArenaProps::BuildWall(engine, parent, theme, center, size);
    }
}

void Obstacles(Engine& engine, Transform* parent, const ArenaTheme& theme) {
    for (int i = 0; i < RenderShowcase::kObstacles; ++i) {
        // Two rings of blocks, evenly spread, sizes varying.
        const bool inner = i % 3 == 0;
        const float angle = static_cast<float>(i) * 2.39996f;  // golden angle
        const float radius =
            inner ? 5.f + static_cast<float>(i % 4) : 9.f + static_cast<float>(i % 6);
        const Vec3 at{radius * Mathf::Cos(angle), 0, radius * Mathf::Sin(angle)};
        const Vec3 size{1.2f + static_cast<float>(i % 3) * 0.6f,
                        1.f + static_cast<float>(i % 2) * 0.8f,
                        1.2f + static_cast<float>((i + 1) % 3) * 0.5f};
        // Obstacles are centred on their position, so half the height is added to stand them on y
        // = 0. The yaw stays below 90 degrees: i = 5 gives 185 % 90 = 5.
        ArenaProps::BuildObstacle(engine, parent, theme, at + Vec3{0, size.y / 2, 0}, size,
                                  static_cast<float>(i * 37 % 90), i);
    }
}

void Fixtures(Engine& engine, Transform* parent, const ArenaTheme& theme) {
    const Vec3 chests[] = {{-12, 0, 12}, {12, 0, -12}, {3, 0, 6}, {-7, 0, -3}};
    for (const Vec3& p : chests)
        ArenaFixtures::BuildChest(engine, parent, theme)->transform().SetLocalPosition(p);
    const EffectKind runes[] = {EffectKind::RuneDamage, EffectKind::RuneHaste,
                                EffectKind::RuneMajorHeal};
    const Vec3 pedestals[] = {{-4, 0, 8}, {6, 0, -6}, {-11, 0, -8}};
    // Runes and pedestals pair up by index, so both arrays must hold at least as many entries as
    // this loop visits. Each rune is a child of its pedestal and moves with it.
    for (int i = 0; i < 3; ++i) {
        GameObject* p = ArenaFixtures::BuildRunePedestal(engine, parent, theme);
        p->transform().SetLocalPosition(pedestals[i]);
        EffectLooks::Build(engine, &p->transform(), runes[i]);
    }
    GameObject* portal = ArenaFixtures::BuildPortal(engine, parent, theme);
    portal->transform().SetLocalPosition({0, 0, 15});
    ArenaFixtures::BuildVendor(engine, parent, theme, ArenaFixtures::VendorLook::Healer)
        ->transform()
        .SetLocalPosition({-6, 0, 15});
    ArenaFixtures::BuildVendor(engine, parent, theme, ArenaFixtures::VendorLook::Trader)
        ->transform()
        .SetLocalPosition({6, 0, 15});
}

// Builds one fighter as a root with a "Models" child for the character, while the ring and any
// effect hang directly on the root. That keeps "Models" down to the single model that Scene
// promises. Catalogue names wrap round by modulo, so more fighters than names is fine, but both
// catalogues must be non-empty.
GameObject* Combatant(Engine& engine, Transform* parent, int index, const Vec3& at) {
    const auto names = CharacterModels::Names();
    const auto weapons = WeaponModels::Names();
    GameObject* root = engine.CreateObject("Combatant", parent);
    root->transform().SetLocalPosition(at);
    root->transform().SetLocalRotation(Mathf::YawDegrees(static_cast<float>(index * 47)));
    GameObject* models = engine.CreateObject("Models", &root->transform());
    GameObject* model = CharacterModels::Build(engine, &models->transform(),
                                               names[static_cast<size_t>(index) % names.size()]);
    Transform* hand = CharacterModels::FindJoint(model->transform(), "RightHand");
    WeaponModels::Build(engine, hand, weapons[static_cast<size_t>(index) % weapons.size()]);
    EffectLooks::BuildGroundRing(engine, &root->transform(),
                                 MaterialPalette::Hex(kRingColors[index % 8]));
    // A few buffs and hits running, as in a busy fight.
    const EffectKind running[] = {EffectKind::DamageAura, EffectKind::HasteAura,
                                  EffectKind::Stunned, EffectKind::Blood};
    // Indices 0, 3, 6 and 9 get the damage aura, haste aura, stun and blood in turn, and 12 starts
    // over with the damage aura.
    if (index % 3 == 0) EffectLooks::Build(engine, &root->transform(), running[(index / 3) % 4]);
    return root;
}

}  // namespace

RenderShowcase::Scene RenderShowcase::BuildArena(Engine& engine, const ArenaTheme& theme,
                                                 int combatants) {
    Scene scene;
    Engine::BuildScope scope(engine);
    GameObject* arena = engine.CreateObject(theme.name + " Arena");
    Transform* at = &arena->transform();
    ArenaThemes::BuildSun(engine, at, theme);
    ArenaProps::BuildFloor(engine, at, theme, {0, 0, 0}, {kArenaSize, 0.5f, kArenaSize});
    Walls(engine, at, theme);
    Obstacles(engine, at, theme);
    Fixtures(engine, at, theme);
    const int n = std::clamp(combatants, 0, 20);
    for (int i = 0; i < n; ++i) {
        // A loose crowd around the middle, where the camera looks.
        const float angle = static_cast<float>(i) * 0.9f;
        const float radius = 1.5f + 0.45f * static_cast<float>(i);
        // The spiral is flattened into an ellipse, wider in X than in Z: fighter 0 stands at x =
        // 1.35, and the last possible one, 19, has a radius of 10.05 before the scaling.
        const Vec3 p{radius * Mathf::Cos(angle) * 0.9f, 0, radius * Mathf::Sin(angle) * 0.6f};
        scene.combatants.push_back(Combatant(engine, at, i, p));
    }
    GameObject* cam = engine.CreateObject("Main Camera");
    cam->SetTag(std::string(Camera::kMainCameraTag));
    // The position must be set before LookAt, which derives the rotation from it; the view then
    // points about 55 degrees down.
    cam->transform().SetPosition(kCameraOffset);
    cam->transform().LookAt({0, 0, 0});
    scene.camera = cam->AddComponent<Camera>();
    scene.camera->fieldOfView = 55;
    ArenaThemes::ApplySky(*scene.camera, theme);
    return scene;
}

}  // namespace ab
