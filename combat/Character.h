#pragma once

#include <string_view>

#include "platform/core/Mathf.h"
#include "platform/scene/Component.h"
#include "platform/scene/Ref.h"

namespace ab {

class Animator;
class GameObject;
class Template;
class Transform;
class Weapon;

// The model and weapon rig of a combatant. `models` holds one child per catalogue character,
// named exactly as the record; one of them is shown. The weapon hangs at `rightHand`, which
// follows the shown model's "RightHand" joint when the model has one. Attaching a weapon hands
// its move set to the combatant's animator.
//
// With `buildModelsOnDemand` the children of `models` are empty placeholders: a model's geometry
// (CharacterModels::Build, under its placeholder) is built when it is shown and put aside when
// another model takes its place (ModelShelf: the next combatant shown as it takes it back), so a
// pooled combatant carries one model's objects, not twenty.
class Character : public Component {
public:
    Transform* models = nullptr;       // set in the template
    Transform* rightHand = nullptr;    // set in the template
    bool buildModelsOnDemand = false;  // set in the template (see above)

    // Shows the child of `models` with exactly that name (the first one); with no such child the
    // previous model stays shown.
    void SetActiveModel(std::string_view modelName);
    // Replaces the held weapon by a copy of `weaponTemplate` and plays its controller. A null
    // template leaves the current weapon in place (logged).
    void SetWeapon(const Template* weaponTemplate);

    GameObject* activeModel() const { return activeModel_.get(); }
    Animator* animator() const { return animator_; }
    Weapon* weapon() const { return weapon_.get(); }

    void Awake() override;

private:
    static Transform* LiveGeometry(const GameObject& placeholder);
    void DropGeometry(GameObject& model);

    Ref<GameObject> activeModel_;
    Ref<GameObject> weaponObject_;
    Ref<Weapon> weapon_;
    Animator* animator_ = nullptr;
    Transform* rightHandHome_ = nullptr;  // where `rightHand` hangs without a model joint
    Vec3 rightHandHomePosition_{0};
};

}  // namespace ab
