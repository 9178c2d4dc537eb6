/*
 * Finds its weapon record by the object's name on each call, so that name must match the
 * catalogue's.
 */
#include "menus/WeaponCell.h"

#include "platform/scene/GameObject.h"
#include "profile/ArmoryManager.h"

namespace ab {

WeaponData* WeaponCell::Data() const {
    return ArmoryManager::Instance().GetWeaponData(gameObject().name());
}

ItemRecord WeaponCell::Record() const {
    return ItemRecord::From(Data(), gameObject().name());
}

}  // namespace ab
