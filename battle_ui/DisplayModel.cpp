/*
 * Builds the character model named by its object once, on first enable.
 */
#include "battle_ui/DisplayModel.h"

#include "art/models/CharacterModels.h"
#include "platform/scene/GameObject.h"

namespace ab {

void DisplayModel::OnEnable() {
    if (built_) return;
    built_ = true;
    CharacterModels::Build(engine(), &transform(), gameObject().name());
}

}  // namespace ab
