/*
 * Finds the cell's character by its object's name on each call, keeping no record pointer of its
 * own.
 */
#include "menus/CharacterCell.h"

#include "platform/scene/GameObject.h"
#include "profile/ArmoryManager.h"

namespace ab {

CharacterData* CharacterCell::Data() const {
    return ArmoryManager::Instance().GetCharacterData(gameObject().name());
}

ItemRecord CharacterCell::Record() const {
    return ItemRecord::From(Data(), gameObject().name());
}

}  // namespace ab
