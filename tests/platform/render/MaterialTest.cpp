/*
 * Checks who sees a change to a material. A transparent variant is a separate copy, and a renderer
 * that shares a material gets its own copy when it is first recoloured, which a later assignment
 * replaces.
 */
#include <gtest/gtest.h>

#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

TEST(Material, TransparentVariantIsAnIndependentSeeThroughCopy) {
    auto wall = Material::Create("Wall", Color{0.5f, 0.4f, 0.3f, 1});
    wall->pattern = SurfacePattern::Grid;
    auto seeThrough = wall->TransparentVariant(0.25f);
    EXPECT_TRUE(seeThrough->transparent());
    EXPECT_FALSE(wall->transparent());
    EXPECT_FLOAT_EQ(seeThrough->color.a, 0.25f);
    EXPECT_FLOAT_EQ(seeThrough->color.r, 0.5f);
    EXPECT_EQ(seeThrough->pattern, SurfacePattern::Grid) << "keeps the look";
    // Changing the original after the copy was made shows that the two don't share their colour.
    wall->color.r = 0.9f;
    EXPECT_FLOAT_EQ(seeThrough->color.r, 0.5f);
    EXPECT_FLOAT_EQ(wall->TransparentVariant(3.f)->color.a, 1.f) << "alpha clamped to 0..1";
    EXPECT_FLOAT_EQ(wall->TransparentVariant()->color.a, Material::kSeeThroughAlpha);
}

TEST(MeshRenderer, OwnMaterialIsCopiedOnFirstUseAndDroppedOnAssignment) {
    Engine engine;
    auto ring = Material::Create("Ring", Color{1, 1, 1, 1});
    // Both renderers start on the same material object, so a colour written straight into it would
    // show on both.
    auto* a = engine.CreateObject("a")->AddComponent<MeshRenderer>(MeshPrimitives::Ring(), ring);
    auto* b = engine.CreateObject("b")->AddComponent<MeshRenderer>(MeshPrimitives::Ring(), ring);
    a->SetColor(Color{1, 0, 0, 1});
    EXPECT_EQ(a->sharedMaterial()->color, (Color{1, 0, 0, 1}));
    EXPECT_EQ(b->sharedMaterial()->color, (Color{1, 1, 1, 1})) << "the other ring keeps its colour";
    EXPECT_EQ(ring->color, (Color{1, 1, 1, 1}));
    // Asking for the material and setting the colour again must both keep the existing copy, or
    // every colour change would create another material.
    Material* own = a->material();
    a->SetColor(Color{0, 0, 1, 1});
    EXPECT_EQ(a->material(), own) << "one copy, reused";

    auto transparent = ring->TransparentVariant();
    // Assigning a material ends the ownership: the renderer then points at the very object it was
    // given, not at a copy of it.
    a->SetMaterial(transparent);
    EXPECT_FALSE(a->ownsMaterial());
    EXPECT_EQ(a->sharedMaterial(), transparent);

    MeshRenderer* empty = engine.CreateObject("c")->AddComponent<MeshRenderer>();
    EXPECT_EQ(empty->material(), nullptr);
    empty->SetColor(Color{});  // nothing to colour, nothing breaks
}

}  // namespace
}  // namespace ab
