/*
 * Looks weapons up by name in one constant table that pairs each name with a family and a recipe
 * function. Building creates a root and passes its transform, wrapped in a kit, to the recipe,
 * which adds the parts beneath it.
 */
#include "art/models/WeaponModels.h"

#include "art/models/WeaponBuilders.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {

namespace {

// The same name serves for lookup and for the built root, which lets PoseDriver recover the family
// from a weapon object in the hand; renaming that object breaks the match.
struct WeaponEntry {
    const char* name;
    WeaponKind kind;
    void (*build)(const WeaponKit&);
};

namespace wb = weapon_builders;

// Catalogue order.
constexpr WeaponEntry kWeapons[] = {
    {"Sword1", WeaponKind::Sword, &wb::Sword1},
    {"Sword2", WeaponKind::Rapier, &wb::Sword2},
    {"Club", WeaponKind::Club, &wb::Club},
    {"Axe", WeaponKind::Axe, &wb::Axe},
    {"Sword3", WeaponKind::Sword, &wb::Sword3},
    {"Hammer", WeaponKind::Hammer, &wb::Hammer},
    {"Axe1", WeaponKind::GreatAxe, &wb::Axe1},
    {"Katana", WeaponKind::Katana, &wb::Katana},
    {"Naginata", WeaponKind::Polearm, &wb::Naginata},
    {"BoneAxe", WeaponKind::GreatAxe, &wb::BoneAxe},
    {"Spear1", WeaponKind::Spear, &wb::Spear1},
    {"CrystalSword", WeaponKind::Sword, &wb::CrystalSword},
    {"CrystalHalberd", WeaponKind::Polearm, &wb::CrystalHalberd},
    {"CrystalSwordDouble", WeaponKind::TwinBlade, &wb::CrystalSwordDouble},
    {"Spear5", WeaponKind::Spear, &wb::Spear5},
};

// Exact, case-sensitive match; the result points into the static table, so it stays valid for the
// whole run.
const WeaponEntry* Find(std::string_view name) {
    for (const WeaponEntry& e : kWeapons)
        if (name == e.name) return &e;
    return nullptr;
}

}  // namespace

GameObject* WeaponModels::Build(Engine& engine, Transform* parent, std::string_view name) {
    const WeaponEntry* e = Find(name);
    if (!e) {
        Log::Warn("No weapon model named \"{}\"", name);
        return nullptr;
    }
    // Opened after the name check, so an unknown name creates nothing, and held until return so
    // that the root and its parts are made within it.
    Engine::BuildScope scope(engine);
    GameObject* root = engine.CreateObject(e->name, parent);
    const ModelKit kit(engine);
    e->build(WeaponKit(kit, root->transform()));
    return root;
}

std::optional<WeaponKind> WeaponModels::KindOf(std::string_view name) {
    if (const WeaponEntry* e = Find(name)) return e->kind;
    return std::nullopt;
}

std::vector<std::string> WeaponModels::Names() {
    std::vector<std::string> out;
    for (const WeaponEntry& e : kWeapons)
        out.emplace_back(e.name);
    return out;
}

}  // namespace ab
