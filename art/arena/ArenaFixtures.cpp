/*
 * Assembles arena props from primitive meshes. Each builder opens a build scope, creates a root
 * under `parent`, hangs its parts in the root's local space through ModelKit and returns the root.
 * Surfaces come from the theme's shared materials or from colours fixed here, so a builder makes a
 * new material for a tint and leaves the theme's alone. The chest also hands pointers to its
 * moving parts to a ChestMotion, which poses them from then on; the pedestal and portal attach
 * EffectMotion to single parts instead.
 */
#include "art/arena/ArenaFixtures.h"

#include "art/arena/ChestMotion.h"

#include "art/effects/EffectMotion.h"
#include "art/models/BodyExtras.h"
#include "art/models/CharacterBody.h"
#include "art/models/FaceFeatures.h"
#include "art/models/Headgear.h"
#include "platform/render/BlobShadow.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/render/ParticleEmitter.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {
using P = MeshPrimitives;
using MP = MaterialPalette;
constexpr std::uint32_t kGold = 0xE0B030;
// ChestMotion spaces the coins by the joint's child count, so this number can change on its own:
// five coins fly out 72 degrees apart.
constexpr int kChestCoins = 5;

// Both vendors share one bearded, robed body; the look changes just the name, robe colour and
// trim. A look other than Healer gets the Trader values. BuildVendor also uses the name for the
// root object.
CharacterLook VendorFigure(ArenaFixtures::VendorLook look) {
    CharacterLook l;
    l.name = look == ArenaFixtures::VendorLook::Healer ? "Healer" : "Trader";
    l.torsoStyle = TorsoStyle::Robe;
    l.bulk = 1.1f;
    l.extras = kBelt | kBelly;
    l.beard = Beard::Full;
    l.hair = 0xB0A898;
    l.headgear = Headgear::LongHair;
    l.top = look == ArenaFixtures::VendorLook::Healer ? 0x3A8A4A : 0x2A4A9A;
    // Copies the robe colour, so `top` has to be set first.
    l.pants = l.top;
    l.trim = look == ArenaFixtures::VendorLook::Healer ? 0xD8C070 : 0xD0A030;
    return l;
}
}  // namespace

GameObject* ArenaFixtures::BuildChest(Engine& engine, Transform* parent, const ArenaTheme& theme) {
    Engine::BuildScope scope(engine);
    const ModelKit kit(engine);
    GameObject* root = engine.CreateObject("Chest", parent);
    Transform& t = root->transform();
    // Centred at half its height, so it spans y 0 to 0.5: it rests on the ground and its top meets
    // the lid's hinge.
    kit.Part(t, "Body", P::Box(), theme.prop, {0, 0.25f, 0}, {0.9f, 0.5f, 0.6f})
        ->GetComponent<MeshRenderer>()
        ->castShadow = true;
    const auto band = MP::Metal(kGold);
    // The bands are 0.02 taller and deeper than the body, so they stand 0.01 proud of its faces
    // instead of flickering against them.
    for (float x : {-0.32f, 0.32f})
        kit.Part(t, "Band", P::Box(), band, {x, 0.25f, 0}, {0.06f, 0.52f, 0.62f});
    kit.Part(t, "Lock", P::Box(), band, {0, 0.42f, 0.31f}, {0.12f, 0.14f, 0.04f});
    // The lock's front face is at z 0.31 + 0.02 = 0.33, and this 0.01 deep part centred at 0.335
    // starts exactly there.
    kit.Part(t, "Keyhole", P::Box(), MP::Solid(0x1A1410), {0, 0.41f, 0.335f},
             {0.03f, 0.06f, 0.01f});
    // The gold heaped inside, seen once the lid is up.
    Transform& glow =
        kit.Part(t, "Gold", P::Box(), MP::Glow(0xFFD040, 1.f), {0, 0.48f, 0}, {0.8f, 0.05f, 0.5f})
            ->transform();

    // The lid turns about its back edge.
    Transform& hinge = kit.Joint(t, "LidHinge", {0, 0.5f, -0.3f});
    // The 0.3 offset cancels the hinge's -0.3, which centres the closed lid over the body. The 90
    // degree roll lays the cylinder along X, so its 0.9 length becomes the chest's width; the
    // lower half is sunk in the body.
    kit.Part(hinge, "Lid", P::Cylinder(), theme.prop, {0, 0, 0.3f}, {0.6f, 0.9f, 0.4f}, {0, 0, 90});
    for (float x : {-0.32f, 0.32f})
        kit.Part(hinge, "LidBand", P::Cylinder(), band, {x, 0, 0.3f}, {0.62f, 0.06f, 0.42f},
                 {0, 0, 90});

    // Coins that spring out when it opens, and a burst of golden sparks.
    Transform& coins = kit.Joint(t, "Coins", {0, 0.5f, 0});
    // All coins start on the joint's origin; ChestMotion::Apply gives them their positions and
    // turns during the flight.
    for (int i = 0; i < kChestCoins; ++i)
        kit.Part(coins, "Coin", P::Cylinder(), band, {0, 0, 0}, {0.16f, 0.03f, 0.16f});
    GameObject* sparks = engine.CreateObject("Sparks", &t);
    sparks->transform().SetLocalPosition({0, 0.55f, 0});
    ParticleEmitter::Settings burst;
    burst.burstCount = 24;
    burst.lifetimeSeconds = 0.7f;
    burst.speed = 3.f;
    burst.spreadDegrees = 35.f;
    burst.emitRadius = 0.25f;
    burst.startSize = 0.09f;
    burst.startColor = Color{1.f, 0.85f, 0.3f, 1};
    burst.endColor = Color{1.f, 0.6f, 0.1f, 0};
    sparks->AddComponent<ParticleEmitter>(burst);
    // Starts switched off; ChestMotion switches the object on while the Open state plays.
    sparks->SetActive(false);

    // Sits on the root because it rocks, squashes and sinks the whole chest. The pointers must be
    // set before its Start runs, which records the gold's full scale and applies the resting pose.
    auto* motion = root->AddComponent<ChestMotion>();
    motion->lidHinge = &hinge;
    // The gold's top is at 0.505, just over the body's 0.5, so it shows above the body once scaled
    // up.
    motion->glow = &glow;
    motion->coins = &coins;
    motion->sparks = sparks;
    return root;
}

// The parts stack with no gaps: base 0 to 0.16, column 0.15 to 0.65, top 0.65 to 0.75. The ring
// floats at 0.76, clear of the top face.
GameObject* ArenaFixtures::BuildRunePedestal(Engine& engine, Transform* parent,
                                             const ArenaTheme& theme) {
    Engine::BuildScope scope(engine);
    const ModelKit kit(engine);
    GameObject* root = engine.CreateObject("RunePedestal", parent);
    Transform& t = root->transform();
    const auto stone = theme.wall;
    kit.Part(t, "Base", P::Cylinder(), stone, {0, 0.08f, 0}, {0.9f, 0.16f, 0.9f})
        ->GetComponent<MeshRenderer>()
        ->castShadow = true;
    // The column gets its own material at 80% of the stone's brightness; darkening `stone` itself
    // would change everything that shares the theme's wall material.
    const Color& c = stone->color;
    kit.Part(t, "Column", P::Cylinder(), MP::Solid(Color{c.r * 0.8f, c.g * 0.8f, c.b * 0.8f, 1}),
             {0, 0.4f, 0}, {0.5f, 0.5f, 0.5f});
    kit.Part(t, "Top", P::Cylinder(), stone, {0, 0.7f, 0}, {0.8f, 0.1f, 0.8f});
    GameObject* ring =
        kit.Part(t, "RuneRing", P::Ring(0.75f), theme.accent, {0, 0.76f, 0}, {0.72f, 1.f, 0.72f});
    // At 40 degrees per second a full turn takes 9 seconds.
    ring->AddComponent<EffectMotion>()->spinDegreesPerSecond = 40;
    // The same yaw (45, 135, 225, 315) places each glyph and turns it, so it faces outward. The
    // first lands at x and z of about 0.18. The 0.26 distance puts it just outside the column's
    // 0.25 radius.
    for (int i = 0; i < 4; ++i) {
        const Vec3 at =
            ModelKit::Euler({0, 45.f + 90.f * static_cast<float>(i), 0}) * Vec3{0, 0.4f, 0.26f};
        kit.Part(t, "Glyph", P::Crystal(), theme.accent, at, {0.08f, 0.14f, 0.02f},
                 {0, 45.f + 90.f * static_cast<float>(i), 0});
    }
    return root;
}

GameObject* ArenaFixtures::BuildVendor(Engine& engine, Transform* parent, const ArenaTheme& theme,
                                       VendorLook look) {
    Engine::BuildScope scope(engine);
    const ModelKit kit(engine);
    const CharacterLook figure = VendorFigure(look);
    GameObject* root = engine.CreateObject(figure.name, parent);
    Transform& t = root->transform();
    // The figure has its own object, so the stall parts hang from the root and don't follow the
    // body.
    GameObject* body = engine.CreateObject("Figure", &t);
    // Must come first: the headgear, face and extras builders all attach to the frame it returns,
    // and the pose below turns that frame's joints.
    const BodyFrame frame = CharacterBody::Build(kit, body->transform(), figure);
    HeadgearBuilder::Build(kit, frame, figure);
    FaceFeatures::Build(kit, frame, figure);
    BodyExtras::Build(kit, frame, figure);
    body->AddComponent<BlobShadow>(0.5f);
    // Leaning on the counter: forearms forward, arms relaxed.
    for (float side : {-1.f, 1.f}) {
        (side < 0 ? frame.leftArm : frame.rightArm)
            ->SetLocalRotation(ModelKit::Euler({-20, 0, side * 6}));
        (side < 0 ? frame.leftForearm : frame.rightForearm)
            ->SetLocalRotation(ModelKit::Euler({-65, 0, 0}));
    }
    // Leans the vendor forward. The sign is opposite to the arms' because the spine points up and
    // the arms hang down.
    frame.spine->SetLocalRotation(ModelKit::Euler({8, 0, 0}));
    // The stall in front of the vendor.
    kit.Part(t, "Counter", P::Box(), theme.prop, {0, 0.45f, 0.75f}, {1.8f, 0.9f, 0.6f})
        ->GetComponent<MeshRenderer>()
        ->castShadow = true;
    // At 2.4 long and centred on 1.2, the posts stand on the ground and pass through the counter's
    // front corners up to the awning.
    for (float x : {-0.85f, 0.85f})
        kit.Part(t, "Post", P::Cylinder(), theme.prop, {x, 1.2f, 0.95f}, {0.08f, 2.4f, 0.08f});
    const std::uint32_t stripe = look == VendorLook::Healer ? 0x3A9A4A : 0x3A5AB0;
    // Five strips 0.36 wide, centred from -0.72 to 0.72, join edge to edge and cover the counter's
    // 1.8 width. Even strips take the vendor's colour, so both outer ones are coloured. The -15
    // pitch lifts the front edge.
    for (int i = 0; i < 5; ++i)
        kit.Part(t, "Awning", P::Box(), MP::Solid(i % 2 ? 0xF0ECE0 : stripe),
                 {-0.72f + 0.36f * static_cast<float>(i), 2.35f, 0.7f}, {0.36f, 0.05f, 0.9f},
                 {-15, 0, 0});
    // The counter's top is at y 0.9, and goods of both kinds are placed to rest about 0.01 above
    // it.
    if (look == VendorLook::Healer) {
        const std::uint32_t potions[3] = {0xE02030, 0x30D060, 0x3080F0};
        for (int i = 0; i < 3; ++i) {
            const float x = -0.5f + 0.5f * static_cast<float>(i);
            kit.Part(t, "Potion", P::Sphere(), MP::Glow(potions[i], 0.5f), {x, 1.0f, 0.7f},
                     Vec3{0.18f});
            kit.Part(t, "Cork", P::Cylinder(), MP::Solid(0x9A7048), {x, 1.12f, 0.7f},
                     {0.06f, 0.08f, 0.06f});
        }
    } else {
        kit.Part(t, "CoinChest", P::Box(), MP::Solid(0x6A4424), {0.45f, 1.02f, 0.7f},
                 {0.4f, 0.22f, 0.3f});
        // Each coin is raised by its own thickness of 0.02, so it lies on the one before; `i % 2`
        // shifts every second coin by 0.06 for an untidy pile.
        for (int i = 0; i < 4; ++i)
            kit.Part(t, "Coin", P::Cylinder(), MP::Metal(kGold),
                     {0.45f + 0.06f * static_cast<float>(i % 2),
                      1.15f + 0.02f * static_cast<float>(i), 0.7f},
                     {0.1f, 0.02f, 0.1f});
        kit.Part(t, "Scroll", P::Cylinder(), MP::Solid(0xEDE0C0), {-0.4f, 0.97f, 0.7f},
                 {0.12f, 0.5f, 0.12f}, {0, 0, 90});
    }
    return root;
}

GameObject* ArenaFixtures::BuildPortal(Engine& engine, Transform* parent, const ArenaTheme& theme) {
    Engine::BuildScope scope(engine);
    const ModelKit kit(engine);
    GameObject* root = engine.CreateObject("Portal", parent);
    Transform& t = root->transform();
    // The pillars' inner faces are at 1.1 - 0.25 = 0.85 on either side, leaving the 1.7 wide
    // opening that the swirl fills.
    for (float x : {-1.1f, 1.1f}) {
        kit.Part(t, "Pillar", P::Box(), theme.wall, {x, 1.4f, 0}, {0.5f, 2.8f, 0.5f})
            ->GetComponent<MeshRenderer>()
            ->castShadow = true;
        kit.Part(t, "PillarCap", P::Box(), theme.obstacle, {x, 2.85f, 0}, {0.62f, 0.15f, 0.62f});
        kit.Part(t, "PillarGem", P::Crystal(), theme.accent, {x, 1.9f, 0.26f},
                 {0.14f, 0.22f, 0.04f});
    }
    kit.Part(t, "Lintel", P::Box(), theme.wall, {0, 3.05f, 0}, {2.9f, 0.4f, 0.55f});
    kit.Part(t, "Keystone", P::Pyramid(), theme.accent, {0, 3.35f, 0}, {0.3f, 0.3f, 0.3f});
    // The portal's tint follows the accent's emission, so swirl and sparks match the theme's glow.
    const Color glow = theme.accent->emission;
    // The 90 degree pitch stands the flat disc upright: its Z scale of 2.7 becomes the height,
    // from y 0.1 to 2.8, and 0.04 stays as thickness.
    GameObject* swirl =
        kit.Part(t, "Swirl", P::Cylinder(), MP::Clear(Color{glow.r, glow.g, glow.b, 0.55f}),
                 {0, 1.45f, 0}, {1.7f, 0.04f, 2.7f}, {90, 0, 0});
    auto* motion = swirl->AddComponent<EffectMotion>();
    motion->pulseAmount = 0.04f;
    motion->pulseHz = 0.7f;
    GameObject* core = kit.Part(t, "SwirlCore", P::Torus(0.08f), MP::Unlit(Color{1, 1, 1, 1}),
                                {0, 1.45f, 0}, {1.2f, 1.2f, 1.9f}, {90, 0, 0});
    core->AddComponent<EffectMotion>()->spinDegreesPerSecond = 90;
    GameObject* sparks = engine.CreateObject("Sparks", &t);
    sparks->transform().SetLocalPosition({0, 0.2f, 0});
    ParticleEmitter::Settings s;
    // No burst, just a steady stream. About 14 * 1.6 = 22 sparks are alive at once, which fits
    // under the cap of 28; raise the cap along with the rate or lifetime.
    s.burstCount = 0, s.ratePerSecond = 14, s.lifetimeSeconds = 1.6f, s.speed = 1.2f;
    s.spreadDegrees = 15, s.emitRadius = 0.8f, s.gravity = 0.3f, s.startSize = 0.08f;
    s.startColor = Color{glow.r, glow.g, glow.b, 1}, s.endColor = Color{1, 1, 1, 1};
    s.maxParticles = 28;
    sparks->AddComponent<ParticleEmitter>(s);
    return root;
}

}  // namespace ab
