/*
 * Builds each catalogue weapon and checks the layout that holding and swinging it depend on: the
 * origin lies in the grip, the weapon points along +Z and a child named Tip marks the striking
 * end. The table supplies the expected name, family and shortest reach, and its order is compared
 * with the library's own list. The last test puts a weapon into a character's hand and checks how
 * a name outside the catalogue is refused.
 */
#include <gtest/gtest.h>

#include "art/LooksTestSupport.h"
#include "art/models/CharacterModels.h"
#include "art/models/WeaponModels.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {
namespace {

// One row per weapon. A new weapon needs a row at its catalogue position, because the names are
// compared in order.
struct WeaponCase {
    const char* name;
    WeaponKind kind;
    float minReach;  // the striking end is at least this far along +Z
};

// Catalogue order.
const WeaponCase kWeapons[] = {
    {"Sword1", WeaponKind::Sword, 0.8f},
    {"Sword2", WeaponKind::Rapier, 0.9f},
    {"Club", WeaponKind::Club, 0.6f},
    {"Axe", WeaponKind::Axe, 0.5f},
    {"Sword3", WeaponKind::Sword, 0.8f},
    {"Hammer", WeaponKind::Hammer, 0.8f},
    {"Axe1", WeaponKind::GreatAxe, 0.8f},
    {"Katana", WeaponKind::Katana, 0.8f},
    {"Naginata", WeaponKind::Polearm, 1.3f},
    {"BoneAxe", WeaponKind::GreatAxe, 0.6f},
    {"Spear1", WeaponKind::Spear, 1.2f},
    {"CrystalSword", WeaponKind::Sword, 0.8f},
    {"CrystalHalberd", WeaponKind::Polearm, 1.2f},
    {"CrystalSwordDouble", WeaponKind::TwinBlade, 0.9f},
    {"Spear5", WeaponKind::Spear, 1.3f},
};

TEST(WeaponModels, EveryCatalogueWeaponHasAModelAlongPlusZAndAKind) {
    std::vector<std::string> names;
    for (const auto& w : kWeapons)
        names.emplace_back(w.name);
    EXPECT_EQ(WeaponModels::Names(), names);
    Engine engine;
    for (const auto& w : kWeapons) {
        SCOPED_TRACE(w.name);
        GameObject* model = WeaponModels::Build(engine, nullptr, w.name);
        ASSERT_NE(model, nullptr);
        EXPECT_EQ(model->name(), w.name);
        EXPECT_EQ(WeaponModels::KindOf(w.name), w.kind);
        Transform* tip = model->transform().Find("Tip");
        ASSERT_NE(tip, nullptr);
        // The weapon has no parent, so the world z of the marker is its distance from the grip.
        EXPECT_GE(tip->position().z, w.minReach);
        const RenderBounds b = test::WorldBounds(*model);
        // The visible mesh must get that far too; a marker floating ahead of a short blade would
        // pass the check above but not this one.
        EXPECT_GE(b.max.z, w.minReach);
        EXPECT_LT(std::max(b.size().x, b.size().y), 0.8f) << "long and slim";
        // The hand holds the origin, so some of the weapon must lie behind it.
        EXPECT_LT(b.min.z, 0.f) << "the grip is held, not the blade's end";
    }
}

// Families repeat, with Sword1, Sword3 and CrystalSword all of kind Sword, so the models
// themselves have to differ.
TEST(WeaponModels, NoTwoWeaponsLookTheSame) {
    Engine engine;
    std::vector<GameObject*> models;
    for (const auto& w : kWeapons)
        models.push_back(WeaponModels::Build(engine, nullptr, w.name));
    for (size_t i = 0; i < models.size(); ++i)
        for (size_t j = i + 1; j < models.size(); ++j)
            EXPECT_NE(test::Signature(*models[i]), test::Signature(*models[j]))
                << kWeapons[i].name << " vs " << kWeapons[j].name;
}

TEST(WeaponModels, AttachesToTheHandAndRefusesUnknownNames) {
    Engine engine;
    GameObject* model = CharacterModels::Build(engine, nullptr, "Knight");
    Transform* hand = CharacterModels::FindJoint(model->transform(), "RightHand");
    GameObject* sword = WeaponModels::Build(engine, hand, "Katana");
    EXPECT_EQ(sword->transform().parent(), hand);
    // The grip must land exactly on the joint; any offset would make the weapon float beside the
    // hand.
    EXPECT_NEAR(glm::length(sword->transform().position() - hand->position()), 0.f, 1e-5);
    LogCapture log;
    EXPECT_EQ(WeaponModels::Build(engine, hand, "Sword9"), nullptr);
    // An unknown name gives an empty result, not a default family that would pass for a real one.
    EXPECT_FALSE(WeaponModels::KindOf("Sword9").has_value());
    EXPECT_TRUE(log.Contains("Sword9"));
}

}  // namespace
}  // namespace ab
