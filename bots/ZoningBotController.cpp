/*
 * Builds the border sensor for a bot and passes its contacts with the void border up to the
 * BotController on the parent object.
 */
#include "bots/ZoningBotController.h"

#include "bots/BotController.h"
#include "platform/physics/SphereCollider.h"
#include "platform/scene/Engine.h"

namespace ab {

std::shared_ptr<const Template> ZoningBotController::CreateTemplate() {
    return std::make_shared<RecipeTemplate>(kObjectName, [](Engine& e, Transform* parent) {
        GameObject* o = e.CreateObject(kObjectName, parent);
        o->SetLayer(Layers::kSensor);
        o->transform().SetLocalPosition(Vec3{0, kHeight, 0});
        // A trigger reports contacts without pushing bodies, so the sensor can't disturb the bot's
        // movement.
        o->AddComponent<SphereCollider>(kRadius)->isTrigger = true;
        o->AddComponent<ZoningBotController>();
        return o;
    });
}

// Does nothing if the sensor has no parent or the parent has no BotController.
void ZoningBotController::Touch(Collider& other) {
    if (!other.gameObject().CompareTag(kVoidBorderTag)) return;
    if (Transform* parent = transform().parent())
        if (BotController* bot = parent->gameObject().GetComponent<BotController>())
            bot->NearVoidZone();
}

}  // namespace ab
