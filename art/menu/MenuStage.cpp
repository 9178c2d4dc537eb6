/*
 * Builds the menu's 3D scenery from primitive meshes: a sun, an outdoor backdrop and an indoor
 * showroom. The two sets each create a root object and hang their parts under it through Part, so
 * moving the returned root moves the whole set. Parts that look alike mostly share one material
 * made by their builder, so recolouring that material changes them together. Coordinates are
 * relative to the root, and the meadow is laid out around the podium's centre at z = 1.
 */
#include "art/menu/MenuStage.h"

#include <cmath>
#include <numbers>

#include "platform/core/Mathf.h"
#include "platform/render/DirectionalLight.h"
#include "platform/render/Material.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// Must be at least 2, because BuildRing divides by kPillars - 1 to spread the pillars from end to
// end.
constexpr int kPillars = 9;
constexpr float kPillarRing = 9.f;  // world units from the podium

// Takes degrees; a positive angle turns +Z towards +X.
Quat Yaw(float degrees) {
    return Mathf::AngleAxis(glm::radians(degrees), Vec3{0, 1, 0});
}

MeshRenderer* Part(Engine& e, Transform* parent, const char* name,
                   const std::shared_ptr<const Mesh>& mesh, const std::shared_ptr<Material>& mat,
                   Vec3 position, Vec3 scale, Quat rotation = Quat{1, 0, 0, 0}) {
    GameObject* o = e.CreateObject(name, parent);
    o->transform().SetLocalPosition(position);
    o->transform().SetLocalScale(scale);
    o->transform().SetLocalRotation(rotation);
    return o->AddComponent<MeshRenderer>(mesh, mat);
}

std::shared_ptr<Material> Patterned(const char* name, Color c, SurfacePattern pattern,
                                    Color patternColor, float scale) {
    auto m = Material::Create(name, c);
    m->pattern = pattern;
    m->patternColor = patternColor;
    m->patternScale = scale;
    return m;
}

void BuildPodium(Engine& e, Transform* root) {
    auto stone = Patterned("Podium", Color::FromBytes(150, 146, 158), SurfacePattern::Checker,
                           Color::FromBytes(132, 128, 142), 0.6f);
    auto gold = Material::Create("Podium trim", Color::FromBytes(232, 180, 60));
    gold->specular = 0.8f;
    auto glow = Material::CreateEmissive("Podium glow", Color::FromBytes(90, 170, 255),
                                         Color::FromBytes(60, 140, 255));
    glow->unlit = true;
    // The centre lies half the height below zero, -0.16 for 0.32, which puts the top of a
    // unit-high cylinder at y = 0, level with the trim.
    Part(e, root, "Podium", MeshPrimitives::Cylinder(), stone, Vec3{0, -0.16f, 1.f},
         Vec3{2.8f, 0.32f, 2.8f});
    Part(e, root, "Step", MeshPrimitives::Cylinder(), stone, Vec3{0, -0.36f, 1.f},
         Vec3{3.6f, 0.2f, 3.6f});
    Part(e, root, "Trim", MeshPrimitives::Torus(0.04f), gold, Vec3{0, 0.0f, 1.f},
         Vec3{2.82f, 1.f, 2.82f});
    Part(e, root, "Glow", MeshPrimitives::Ring(0.9f), glow, Vec3{0, -0.25f, 1.f},
         Vec3{3.9f, 1.f, 3.9f});
}

void BuildRing(Engine& e, Transform* root) {
    auto pillar = Patterned("Pillar", Color::FromBytes(176, 170, 160), SurfacePattern::Stripes,
                            Color::FromBytes(156, 150, 142), 0.5f);
    auto wood = Material::Create("Post", Color::FromBytes(110, 74, 44));
    auto flame = Material::CreateEmissive("Torch", Color::FromBytes(255, 170, 60),
                                          Color::FromBytes(255, 140, 30));
    flame->unlit = true;
    const Color banners[] = {Color::FromBytes(40, 90, 200), Color::FromBytes(200, 50, 50),
                             Color::FromBytes(230, 170, 40)};
    for (int i = 0; i < kPillars; ++i) {
        // A half ring behind the podium, open towards the camera.
        const float a = std::numbers::pi_v<float> *
                        (0.1f + 0.8f * static_cast<float>(i) / static_cast<float>(kPillars - 1));
        // Angles run from 18 to 162 degrees in steps of 18, and depth is squashed to 0.8. The
        // middle pillar (i = 4, 90 degrees) lands at about (0, 0, 8.2), the first at about (8.6,
        // 0, 3.2).
        const Vec3 at{Mathf::Cos(a) * kPillarRing, 0.f, 1.f + Mathf::Sin(a) * kPillarRing * 0.8f};
        Part(e, root, "Pillar", MeshPrimitives::Cylinder(), pillar, at + Vec3{0, 2.2f, 0},
             Vec3{0.9f, 4.4f, 0.9f});
        Part(e, root, "Capital", MeshPrimitives::Box(), pillar, at + Vec3{0, 4.5f, 0},
             Vec3{1.3f, 0.3f, 1.3f});
        // Made inside the loop because the colour changes from pillar to pillar, cycling through
        // the three banner colours.
        auto cloth = Material::Create("Banner", banners[i % 3]);
        // The yaw that turns the banner's +Z towards the podium at (0, 0, 1): from the middle
        // pillar the way there is -7.2 along z, which gives a half turn.
        const Quat face = Yaw(glm::degrees(Mathf::Atan2(-at.x, 1.f - at.z)));
        Part(e, root, "Banner", MeshPrimitives::Box(), cloth,
             at + Vec3{0, 3.1f, 0} - Vec3{0, 0, 0.5f}, Vec3{0.8f, 1.9f, 0.06f}, face);
        // Odd indices give four torches, at pillars 1, 3, 5 and 7, so none stands straight behind
        // the podium.
        if (i % 2 == 1) {
            // Adding 0.2 to z makes this a shrink about the podium instead of the origin: a z of
            // 8.2 becomes 6.76, and its distance from z = 1 goes from 7.2 to 5.76, which is 0.8 of
            // it.
            const Vec3 torch = at * 0.8f + Vec3{0, 0, 0.2f};
            Part(e, root, "TorchPost", MeshPrimitives::Cylinder(), wood, torch + Vec3{0, 0.9f, 0},
                 Vec3{0.12f, 1.8f, 0.12f});
            Part(e, root, "Torch", MeshPrimitives::LowSphere(), flame, torch + Vec3{0, 1.9f, 0},
                 Vec3{0.32f, 0.42f, 0.32f});
        }
    }
}

void BuildLand(Engine& e, Transform* root) {
    auto grass = Patterned("Meadow", Color::FromBytes(92, 158, 70), SurfacePattern::Speckle,
                           Color::FromBytes(120, 186, 84), 0.35f);
    auto hill = Material::Create("Hill", Color::FromBytes(70, 128, 66));
    Part(e, root, "Ground", MeshPrimitives::Plane(), grass, Vec3{0, -0.45f, 10.f},
         Vec3{80.f, 1.f, 60.f});
    // The centres lie below the ground's -0.45, so just the rounded tops show: with y = -3 and a
    // height of 10, the top reaches y = 2.
    const Vec3 hills[] = {{-16, -3, 30}, {4, -4, 36}, {22, -3, 28}, {-30, -2, 22}, {34, -2, 18}};
    for (const Vec3& h : hills)
        Part(e, root, "Hill", MeshPrimitives::Sphere(), hill, h, Vec3{22.f, 10.f, 14.f});
}

void BuildShowroomParts(Engine& e, Transform* root) {
    auto floor = Material::Create("Stage", Color::FromBytes(30, 36, 70));
    auto wall = Patterned("Showroom wall", Color::FromBytes(24, 30, 62), SurfacePattern::Grid,
                          Color::FromBytes(44, 56, 110), 1.2f);
    auto glow = Material::CreateEmissive("Stage glow", Color::FromBytes(90, 150, 255),
                                         Color::FromBytes(70, 120, 255));
    glow->unlit = true;
    Part(e, root, "Wall", MeshPrimitives::Box(), wall, Vec3{0, 2.f, 9.f}, Vec3{40.f, 16.f, 0.5f});
    // The top face is at -1.25 + 0.25 = -1, the height at which the character stands.
    Part(e, root, "Floor", MeshPrimitives::Box(), floor, Vec3{0, -1.25f, 5.f},
         Vec3{40.f, 0.5f, 12.f});
    Part(e, root, "Stage", MeshPrimitives::Cylinder(), floor, Vec3{-1.f, -1.08f, 2.f},
         Vec3{3.4f, 0.16f, 3.4f});
    Part(e, root, "StageGlow", MeshPrimitives::Ring(0.92f), glow, Vec3{-1.f, -0.99f, 2.f},
         Vec3{3.5f, 1.f, 3.5f});
}

}  // namespace

GameObject* MenuStage::BuildSun(Engine& e) {
    GameObject* sun = e.CreateObject("Sun");
    // The right-hand factor applies first: the pitch tips +Z 45 degrees downwards, then the yaw
    // swings it 25 degrees towards +X. Swapping the two would give another direction.
    sun->transform().SetRotation(Yaw(25.f) * Mathf::AngleAxis(glm::radians(45.f), Vec3{1, 0, 0}));
    auto* light = sun->AddComponent<DirectionalLight>();
    light->color = Color{1.f, 0.95f, 0.85f, 1.f};
    light->intensity = 1.1f;
    light->skyAmbient = Color{0.52f, 0.58f, 0.70f, 1.f};
    light->groundAmbient = Color{0.30f, 0.28f, 0.26f, 1.f};
    light->fogColor = kSky;
    light->fogStart = 30.f;
    light->fogEnd = 70.f;
    return sun;
}

GameObject* MenuStage::BuildMeadow(Engine& e) {
    GameObject* root = e.CreateObject("Backdrop");
    BuildLand(e, &root->transform());
    BuildPodium(e, &root->transform());
    BuildRing(e, &root->transform());
    return root;
}

GameObject* MenuStage::BuildShowroom(Engine& e) {
    GameObject* root = e.CreateObject("SelectionBox");
    BuildShowroomParts(e, &root->transform());
    return root;
}

}  // namespace ab
