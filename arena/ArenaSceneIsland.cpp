/*
 * Creates the safe zone and the bonus island under an arena's root and links their components by
 * pointer. The zone is a chain of objects, Zoning over a scaled child over the visible ring, so
 * one scale change resizes the bounds and the ring together. The island's component is made first,
 * because the vendors and the portal each keep a pointer back to it.
 */
#include <memory>

#include "arena/ArenaContent.h"
#include "arena/ArenaDimensions.h"
#include "arena/ArenaSceneParts.h"
#include "art/arena/ArenaFixtures.h"
#include "art/arena/ArenaProps.h"
#include "league/BonusIsland.h"
#include "league/Portal.h"
#include "league/Vendor.h"
#include "league/Zoning.h"
#include "platform/animation/Animator.h"
#include "platform/physics/BoxCollider.h"
#include "platform/render/MaterialPalette.h"
#include "platform/render/MeshPrimitives.h"
#include "platform/render/MeshRenderer.h"
#include "platform/scene/Engine.h"

// The safe zone and the bonus island of an arena (ArenaSceneParts).

namespace ab {
namespace {

constexpr float kZoneRingHeight = 0.03f;  // just above the floor, so it never flickers into it
constexpr float kZoneRingInner = 0.97f;   // the ring's inner radius, as a share of the outer
constexpr float kZoneRingAlpha = 0.55f;

// Sets a world pose after parenting, so layout positions pass through unchanged even under a
// parent away from the origin, such as the island's object.
GameObject* Placed(Engine& engine, Transform* parent, const char* name, const Vec3& position,
                   float yawDegrees = 0.f) {
    GameObject* o = engine.CreateObject(name, parent);
    o->transform().SetPositionAndRotation(position, Mathf::YawDegrees(yawDegrees));
    return o;
}

}  // namespace

Zoning* ArenaSceneParts::BuildZoning(Engine& engine, Transform& root, const ArenaLayout& layout,
                                     const ArenaTheme& theme) {
    GameObject* object = Placed(engine, &root, "Zoning", layout.safeZone.center);
    auto* zoning = object->AddComponent<Zoning>();
    // Zoning scales this child by (scale, 1, scale); its box's x-extent is the radius. The box is
    // a trigger kept out of the physics world (disabled): only its bounds are read.
    GameObject* area = engine.CreateObject("SafeZone", &object->transform());
    area->SetLayer(Layers::kZone);
    // The box takes full extents: a radius of 20 gives a width of 40, whose bounds reach 20 from
    // the centre, or 10 at a zone scale of 0.5.
    const float diameter = layout.safeZone.radius * 2.f;
    auto* box =
        area->AddComponent<BoxCollider>(Vec3{diameter, ArenaDimensions::kSafeZoneHeight, diameter});
    box->isTrigger = true;
    box->SetEnabled(false);
    GameObject* ring = engine.CreateObject("ZoneRing", &area->transform());
    // Zoning leaves the y scale at 1, so this lift stays the same at every zone size.
    ring->transform().SetLocalPosition(Vec3{0, kZoneRingHeight, 0});
    ring->transform().SetLocalScale(Vec3{diameter, 1.f, diameter});
    // A theme without an accent falls back to orange-red. The colour is a copy, so changing its
    // alpha leaves the shared accent material as it was.
    Color tint = theme.accent ? theme.accent->color : Color{1, 0.3f, 0.2f, 1};
    tint.a = kZoneRingAlpha;
    ring->AddComponent<MeshRenderer>(MeshPrimitives::Ring(kZoneRingInner),
                                     MaterialPalette::Clear(tint));
    zoning->safeZone = &area->transform();
    zoning->safeCollider = box;
    return zoning;
}

BonusIsland* ArenaSceneParts::BuildBonusIsland(Engine& engine, Transform& root,
                                               const ArenaLayout& layout,
                                               const ArenaContent& content,
                                               const ArenaTheme& theme) {
    const ArenaLayout::BonusIsland& data = layout.bonusIsland;
    const Vec3 centre{data.floor.center.x, 0.f, data.floor.center.y};
    GameObject* object = Placed(engine, &root, "BonusIsland", centre);
    auto* island = object->AddComponent<BonusIsland>();
    Transform* t = &object->transform();

    // The parent already stands at the rectangle's centre, so the floor goes at zero; the layout's
    // centre here would offset it twice.
    GameObject* floor = ArenaProps::BuildFloor(
        engine, t, theme, Vec3{0.f},
        Vec3{data.floor.size.x, ArenaDimensions::kFloorThickness, data.floor.size.y});
    floor->SetLayer(Layers::kGround);
    floor->AddComponent<BoxCollider>(Vec3{1.f});
    island->spawn = &Placed(engine, t, "Arrival", data.arrival)->transform();

    for (const ArenaLayout::Vendor& v : data.vendors) {
        // Any type other than Perk gets the healer's name and look, so a further vendor type needs
        // its own case here.
        const bool perk = v.type == VendorType::Perk;
        GameObject* o =
            Placed(engine, t, perk ? "PerkVendor" : "HealVendor", v.position, v.yawDegrees);
        const Vec3 trigger = ArenaDimensions::kVendorTriggerSize;
        // Raised by half its height to stand on the vendor's position: a box 2 high is centred at
        // 1 and spans 0 to 2.
        o->AddComponent<BoxCollider>(trigger, Vec3{0, trigger.y * 0.5f, 0})->isTrigger = true;
        ArenaFixtures::BuildVendor(
            engine, &o->transform(), theme,
            perk ? ArenaFixtures::VendorLook::Trader : ArenaFixtures::VendorLook::Healer);
        o->AddComponent<Animator>(content.vendorAnimator);
        auto* vendor = o->AddComponent<Vendor>();
        vendor->type = v.type;
        vendor->bonusIsland = island;
    }

    GameObject* portal = Placed(engine, t, "Portal", data.portal.position, data.portal.yawDegrees);
    const Vec3 trigger = ArenaDimensions::kPortalTriggerSize;
    portal->AddComponent<BoxCollider>(trigger, Vec3{0, trigger.y * 0.5f, 0})->isTrigger = true;
    ArenaFixtures::BuildPortal(engine, &portal->transform(), theme);
    portal->AddComponent<Portal>()->bonusIsland = island;
    return island;
}

}  // namespace ab
