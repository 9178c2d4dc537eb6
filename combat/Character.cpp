#include "combat/Character.h"

#include "art/models/CharacterModels.h"
#include "combat/ModelShelf.h"
#include "combat/Weapon.h"
#include "platform/animation/Animator.h"
#include "platform/core/Log.h"
#include "platform/scene/Engine.h"

namespace ab {

void Character::Awake() {
    animator_ = GetComponent<Animator>();
    if (rightHand) {
        rightHandHome_ = rightHand->parent();
        rightHandHomePosition_ = rightHand->localPosition();
    }
}

void Character::SetActiveModel(std::string_view modelName) {
    GameObject* previous = activeModel_.get();
    if (previous) previous->SetActive(false);
    GameObject* found = nullptr;
    if (models)
        for (Transform* child : models->children())
            if (child->gameObject().name() == modelName) {
                found = &child->gameObject();
                break;
            }
    if (!found) {
        Log::Warn("combatant '{}': no character model named \"{}\"", gameObject().name(),
                  modelName);
        if (previous) previous->SetActive(true);
        return;
    }
    Transform* geometry = &found->transform();
    if (buildModelsOnDemand) {
        geometry = LiveGeometry(*found);
        if (!geometry) {
            GameObject* built = ModelShelf::Of(engine()).Take(modelName, found->transform());
            if (!built) built = CharacterModels::Build(engine(), &found->transform(), modelName);
            geometry = built ? &built->transform() : &found->transform();
        }
    }
    activeModel_ = found;
    found->SetActive(true);
    // The weapon follows the posed hand of the model in view (never a hand about to go).
    if (rightHand) {
        if (Transform* joint = CharacterModels::FindJoint(*geometry, "RightHand")) {
            rightHand->SetParent(joint, false);
            rightHand->SetLocalPosition(Vec3{0});
        } else if (rightHandHome_) {
            rightHand->SetParent(rightHandHome_, false);
            rightHand->SetLocalPosition(rightHandHomePosition_);
        }
    }
    // Only now that the hand has left it may the hidden model's geometry go.
    if (buildModelsOnDemand && previous && previous != found) DropGeometry(*previous);
}

// Geometry dropped earlier in this frame is still there until the frame ends: it does not count.
Transform* Character::LiveGeometry(const GameObject& placeholder) {
    for (Transform* child : placeholder.transform().children())
        if (!child->gameObject().destroyRequested()) return child;
    return nullptr;
}

void Character::DropGeometry(GameObject& model) {
    ModelShelf& shelf = ModelShelf::Of(engine());
    // From the last child: putting one aside takes it out of the list, leaving the earlier ones.
    const auto& children = model.transform().children();
    for (std::size_t i = children.size(); i-- > 0;) {
        GameObject& geometry = children[i]->gameObject();
        if (!geometry.destroyRequested()) shelf.Put(model.name(), geometry);
    }
}

void Character::SetWeapon(const Template* weaponTemplate) {
    if (!weaponTemplate) {
        Log::Error("combatant '{}': no weapon template to attach", gameObject().name());
        return;
    }
    if (GameObject* old = weaponObject_.get()) {
        old->SetActive(false);  // out of sight now; removed at the end of the frame
        engine().Destroy(old);
    }
    GameObject* copy = weaponTemplate->Instantiate(engine(), rightHand ? rightHand : &transform());
    weaponObject_ = copy;
    weapon_ = copy->GetComponent<Weapon>();
    if (!weapon_) {
        Log::Error("weapon template '{}' has no Weapon component", weaponTemplate->name());
        return;
    }
    if (!animator_) animator_ = GetComponent<Animator>();
    if (animator_) animator_->SetController(weapon_->controller());
}

}  // namespace ab
