#pragma once

#include "art/models/WeaponKit.h"

namespace ab {

// The recipes behind WeaponModels, one per catalogue weapon (internal to the render library).
namespace weapon_builders {

// Blades: WeaponBlades.cpp
void Sword1(const WeaponKit& k);
void Sword2(const WeaponKit& k);
void Sword3(const WeaponKit& k);
void Katana(const WeaponKit& k);
void CrystalSword(const WeaponKit& k);
void CrystalSwordDouble(const WeaponKit& k);
// Hafted weapons: WeaponHafted.cpp
void Club(const WeaponKit& k);
void Axe(const WeaponKit& k);
void Axe1(const WeaponKit& k);
void Hammer(const WeaponKit& k);
void BoneAxe(const WeaponKit& k);
void Naginata(const WeaponKit& k);
void CrystalHalberd(const WeaponKit& k);
void Spear1(const WeaponKit& k);
void Spear5(const WeaponKit& k);

}  // namespace weapon_builders
}  // namespace ab
